/*
 * Checks the Navigator that steps through the rows of a NavigableList. It shows the row as
 * "Segment # " with the number padded to three digits, and enables its four buttons by position.
 * FakeList writes each selection into the same log that the fixture fills from the updateRequested
 * and changed signals. This lets the tests check the order of a move: a write-back request at the
 * old row, then the change at the new row, then the list's selection. bind swaps in a fresh list
 * and clears the log. The later tests render the text field and measure its dark columns, to check
 * that long row numbers are shrunk to fit and never cut.
 */
#include "controls/navigablelist.h"
#include "controls/navigator.h"
#include "controls/navigatorpictures.h"
#include "tests/support/testnames.h"

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A list of rows that notes every selection made on it into a shared log.
class FakeList : public QObject, public NavigableList
{
public:
    // Keeps a reference to log, so the log must outlive this list.
    FakeList(int rows, QStringList &log)
        : count(rows)
        , m_log(log)
    {}

    // Returns count as it stands, so tests can change count to shrink or grow the list behind the
    // navigator's back.
    int ListCount() const override { return count; }
    void setListIndex(int row) override
    {
        selected = row;
        m_log << QStringLiteral("select %1").arg(row);
    }

    int count;
    // -1 until the navigator selects a row, so a test can tell that no selection happened.
    int selected = -1;

private:
    QStringList &m_log;
};

struct ButtonStates
{
    bool first, prev, next, last;
    // A defaulted comparison, so EXPECT_EQ can compare all four flags at once.
    bool operator==(const ButtonStates &) const = default;
};

void PrintTo(const ButtonStates &s, std::ostream *out)
{
    *out << "first " << s.first << " prev " << s.prev << " next " << s.next << " last " << s.last;
}

// Reads the enabled flags in the order first, previous, next, last.
ButtonStates buttons(const Navigator &nav)
{
    return {nav.FirstButton()->isEnabled(), nav.PrevButton()->isEnabled(), nav.NextButton()->isEnabled(),
            nav.LastButton()->isEnabled()};
}

class NavigatorTest : public ::testing::Test
{
protected:
    NavigatorTest()
    {
        clearNavigatorPictures();
        // Each connection takes nav as its context object, so Qt drops it when nav is destroyed.
        // Each log line records the row as the signal fires.
        QObject::connect(&nav, &Navigator::updateRequested, &nav,
                         [this] { log << QStringLiteral("update at %1").arg(nav.Row()); });
        QObject::connect(&nav, &Navigator::changed, &nav, [this] {
            log << QStringLiteral("change at %1, %2").arg(nav.Row()).arg(nav.NavText()->text());
        });
    }

    FakeList *bind(int rows)
    {
        // The old list is destroyed here, after setList moves the navigator on to the new one.
        list = std::make_unique<FakeList>(rows, log);
        nav.setList(list.get());
        // setList raises changed, so clearing here leaves only what the test itself causes.
        log.clear();
        return list.get();
    }

    // Members are destroyed in reverse order: nav first, then list, and log last, so the list's
    // reference to log is still valid while the list exists.
    QStringList log;
    std::unique_ptr<FakeList> list;
    Navigator nav;
};

TEST_F(NavigatorTest, ANewNavigatorShowsNoRowAndRefusesRowsWithoutAList)
{
    // With no list, both calls are ignored and nothing is logged.
    nav.setRow(0);
    nav.setRow(3);
    EXPECT_EQ(nav.Row(), 0);
    // With no row, the text is the prefix alone.
    EXPECT_EQ(nav.NavText()->text(), QStringLiteral("Segment #"));
    EXPECT_EQ(buttons(nav), (ButtonStates{false, false, false, false}));
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(NavigatorTest, BindingAListRaisesChangeOnlyEvenForTheSameListOrNone)
{
    FakeList *rows = bind(5);
    nav.setRow(2);
    log.clear();
    // Binding the same list again, or no list at all, still raises changed.
    nav.setList(rows);
    nav.setList(nullptr);
    nav.setList(nullptr);
    EXPECT_EQ(log,
              (QStringList{"change at 2, Segment # 002", "change at 2, Segment # 002", "change at 2, Segment # 002"}));
    // Unbinding leaves the buttons as they were at row 2.
    EXPECT_EQ(buttons(nav), (ButtonStates{true, true, true, true}));
}

TEST_F(NavigatorTest, ARowChangeAsksForWriteBackThenMovesThenSelects)
{
    bind(5);
    nav.setRow(3);
    // The write-back request comes while the row is still 0, before the move.
    EXPECT_EQ(log, (QStringList{"update at 0", "change at 3, Segment # 003", "select 3"}));
}

TEST_F(NavigatorTest, TheCurrentRowSetAgainRunsTheWholeChangeAgain)
{
    bind(5);
    nav.setRow(1);
    log.clear();
    // Setting the current row is not treated as a no-op.
    nav.setRow(1);
    EXPECT_EQ(log, (QStringList{"update at 1", "change at 1, Segment # 001", "select 1"}));
}

struct Position
{
    int rows;
    qint64 row;
    const char *text;
    ButtonStates states;
};

TEST_F(NavigatorTest, ButtonsAndTextFollowTheRow)
{
    const Position cases[] = {
        {5, 0, "Segment # 000", {false, false, true, true}},
        {5, 2, "Segment # 002", {true, true, true, true}},
        {5, 4, "Segment # 004", {true, true, false, false}},
        {1, 0, "Segment # 000", {false, false, false, false}},
        {1001, 1000, "Segment # 1000", {true, true, false, false}},
    };
    for (const Position &c : cases) {
        SCOPED_TRACE(c.text);
        bind(c.rows);
        nav.setRow(c.row);
        EXPECT_EQ(nav.Row(), c.row);
        EXPECT_EQ(nav.NavText()->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(buttons(nav), c.states);
        EXPECT_EQ(list->selected, c.row);
    }
}

TEST_F(NavigatorTest, RowsOutsideTheListAreRefusedSilently)
{
    // Rows below zero, at the count, beyond the int range, and any row of an empty list.
    const std::pair<int, qint64> cases[] = {{5, -1}, {5, 5}, {5, 1'000'000'000'000}, {0, 0}};
    for (const auto &[rows, row] : cases) {
        SCOPED_TRACE(row);
        bind(rows);
        // Starts from a row that is valid, so the refused call has a state to leave unchanged.
        nav.setRow(rows > 1 ? 1 : 0);
        const QString text = nav.NavText()->text();
        const ButtonStates states = buttons(nav);
        const qint64 before = nav.Row();
        log.clear();
        nav.setRow(row);
        EXPECT_EQ(nav.Row(), before);
        EXPECT_EQ(nav.NavText()->text(), text);
        EXPECT_EQ(buttons(nav), states);
        EXPECT_TRUE(log.isEmpty());
    }
}

TEST_F(NavigatorTest, TheButtonStatesCountTheRowsAfterTheWriteBack)
{
    FakeList *rows = bind(3);
    // Runs when the navigator asks for the write-back and grows the list from 3 rows to 6. Row 2
    // is then no longer last, so next and last stay enabled.
    QObject::connect(&nav, &Navigator::updateRequested, &nav, [rows] { rows->count = 6; });
    nav.setRow(2);
    EXPECT_EQ(buttons(nav), (ButtonStates{true, true, true, true}));
}

struct Click
{
    const char *button;
    qint64 from;
    qint64 to;
};

TEST_F(NavigatorTest, ButtonClicksMoveToTheirRow)
{
    const Click cases[] = {
        {"FirstButton", 3, 0},
        {"PrevButton", 3, 2},
        {"NextButton", 3, 4},
        {"LastButton", 1, 5},
    };
    nav.show();
    for (const Click &c : cases) {
        SCOPED_TRACE(c.button);
        bind(6);
        nav.setRow(c.from);
        // Finds each button by its object name.
        QTest::mouseClick(nav.findChild<QToolButton *>(QLatin1String(c.button)), Qt::LeftButton);
        EXPECT_EQ(nav.Row(), c.to);
        EXPECT_EQ(list->selected, c.to);
    }
}

TEST_F(NavigatorTest, AfterTheListShrankOnlyFirstAndLastStillMove)
{
    const Click cases[] = {
        {"PrevButton", 3, 3},
        {"NextButton", 3, 3},
        {"LastButton", 3, 1},
        {"FirstButton", 3, 0},
    };
    nav.show();
    for (const Click &c : cases) {
        SCOPED_TRACE(c.button);
        FakeList *rows = bind(5);
        nav.setRow(c.from);
        // The list shrinks without telling the navigator. With 2 rows, row 3 is out of range, so
        // previous and next do nothing while last goes to 1 and first to 0.
        rows->count = 2;
        QTest::mouseClick(nav.findChild<QToolButton *>(QLatin1String(c.button)), Qt::LeftButton);
        EXPECT_EQ(nav.Row(), c.to);
    }
}

// The first and last columns of an image that hold dark pixels, away from a
// border of that width.
std::pair<int, int> inkedColumns(const QImage &image, int border)
{
    // Starts with first past the right edge and last before the left, so an image with no ink
    // gives a negative width.
    int first = image.width();
    int last = -1;
    for (int y = border; y < image.height() - border; ++y) {
        for (int x = border; x < image.width() - border; ++x) {
            // Any pixel darker than mid-grey counts as ink.
            if (qGray(image.pixel(x, y)) < 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

// How many columns the text covers when nothing cuts it.
int inkWidth(const QString &text, const QFont &font)
{
    // 40 pixels wider and 10 taller than the text, so centred text is never cut.
    QImage canvas(QFontMetrics(font).horizontalAdvance(text) + 40, QFontMetrics(font).height() + 10,
                  QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(canvas.rect(), Qt::AlignCenter, text);
    painter.end();
    const auto [first, last] = inkedColumns(canvas, 0);
    return last - first + 1;
}

// The field's text as it shows, away from its frame.
std::pair<int, int> shownText(QLineEdit &field)
{
    // Skips 3 pixels on each side, so the frame's lines are not taken for text.
    constexpr int Frame = 3;
    return inkedColumns(field.grab().toImage(), Frame);
}

struct LongRow
{
    const char *name;
    qint64 row;
    // The navigator's font in pixels; 0: the system's, in points.
    int pixelSize;
};

void PrintTo(const LongRow &c, std::ostream *out)
{
    *out << c.name;
}

// Shares NavigatorTest's fixture and log while taking a LongRow parameter.
class NavigatorText : public NavigatorTest, public ::testing::WithParamInterface<LongRow>
{};

// However many digits the row has, the whole text shows in the field, from
// where a short one starts, in the field's own font.
TEST_P(NavigatorText, ShowsWholeAtEveryRow)
{
    const LongRow &c = GetParam();
    // Gives a font set in pixels, whose point size Qt reports as -1, so shrinking must also work
    // there.
    if (c.pixelSize > 0) {
        QFont pixels = nav.font();
        pixels.setPixelSize(c.pixelSize);
        nav.setFont(pixels);
    }
    nav.show();
    // The field must be on screen before grab can render it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&nav));
    // 65535 rows make every row in the table valid, up to 65534.
    bind(65535);
    nav.setRow(5);
    // Where the short text "Segment # 005" begins, to compare against.
    const int shortTextStart = shownText(*nav.NavText()).first;

    nav.setRow(c.row);

    QLineEdit *field = nav.NavText();
    ASSERT_EQ(field->text(), QStringLiteral("Segment # %1").arg(c.row));
    const auto [first, last] = shownText(*field);
    EXPECT_EQ(first, shortTextStart);
    // A one-pixel tolerance on the width, against the same text drawn uncut in the field's current
    // font.
    EXPECT_NEAR(last - first + 1, inkWidth(field->text(), field->font()), 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, NavigatorText, ::testing::Values(
    LongRow{"Row999", 999, 0},
    LongRow{"Row1000", 1000, 0},
    LongRow{"Row65534", 65534, 0},
    LongRow{"Row65534InAFontSizedInPixels", 65534, 14}),
    CaseName());
// clang-format on

// A text made smaller for a long row number grows again for a short one.
TEST_F(NavigatorTest, AShorterTextIsWrittenLargerAgain)
{
    bind(65535);
    nav.setRow(65534);
    // Taken after a five-digit row has made the text smaller.
    const qreal longTextSize = nav.NavText()->font().pointSizeF();
    nav.setRow(7);
    EXPECT_GT(nav.NavText()->font().pointSizeF(), longTextSize);
}

// Nothing is made smaller than it must be: at a size where it fits, a text
// keeps the navigator's font.
TEST_F(NavigatorTest, ATextThatFitsKeepsTheNavigatorsFont)
{
    QFont small = nav.font();
    // At 8 points even row 7's text fits, so no shrinking is needed.
    small.setPointSize(8);
    nav.setFont(small);
    bind(65535);
    nav.setRow(7);
    EXPECT_EQ(nav.NavText()->font(), nav.font());
}

TEST_F(NavigatorTest, AListThatGoesAwayIsForgotten)
{
    bind(5);
    nav.setRow(2);
    // Destroys the bound list while the navigator still refers to it.
    list.reset();
    log.clear();
    nav.setRow(1);
    EXPECT_EQ(nav.List(), nullptr);
    // The row stays at 2 and nothing is logged, since there is no list to move in.
    EXPECT_EQ(nav.Row(), 2);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(NavigatorTest, AListUnboundWhileWritingBackStopsTheMove)
{
    bind(5);
    // Unbinds the list from inside the write-back request, before the move takes place.
    QObject::connect(&nav, &Navigator::updateRequested, &nav, [this] { nav.setList(nullptr); });
    nav.setRow(3);
    EXPECT_EQ(nav.Row(), 0);
    // The move stops, so the list never receives a selection.
    EXPECT_EQ(list->selected, -1);
}

} // namespace
