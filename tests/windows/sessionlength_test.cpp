#include "controls/timecontrol.h"
#include "grid/customcell.h"
#include "grid/customlistbox.h"
#include "tests/support/activewindow.h"
#include "tests/support/testnames.h"
#include "tests/windows/mainwindowfixture.h"

#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

enum class Field { Hours, Minutes, Seconds };

// A step of the session length that the session refuses.
struct RefusedStepCase
{
    const char *name;
    QByteArray session;
    Field field;
    Qt::Key key;
    const char *shown;
};

void PrintTo(const RefusedStepCase &c, std::ostream *out)
{
    *out << c.name;
}

QLineEdit *fieldOf(const TimeControl &control, Field field)
{
    switch (field) {
    case Field::Hours: return control.HrText();
    case Field::Minutes: return control.MinText();
    case Field::Seconds: return control.SecText();
    }
    return nullptr;
}

QString shownTime(const TimeControl &control)
{
    return control.HrText()->text() + u':' + control.MinText()->text() + u':' + control.SecText()->text();
}

class RefusedLengthStep : public MainWindowFixture, public ::testing::WithParamInterface<RefusedStepCase>
{};

// The fields go back to the length the session has, and nothing is changed.
TEST_P(RefusedLengthStep, ShowsTheSessionsLengthAgain)
{
    const RefusedStepCase &c = GetParam();
    MainWindow *window = start(c.session);
    const QByteArray image = document().session().Raw();
    const QString title = window->windowTitle();
    ASSERT_EQ(shownTime(*window->SessTime()), QLatin1StringView(c.shown));
    ASSERT_TRUE(showActive(*window));
    QLineEdit *field = fieldOf(*window->SessTime(), c.field);
    field->setFocus();

    QTest::keyClick(field, c.key);

    EXPECT_EQ(shownTime(*window->SessTime()), QLatin1StringView(c.shown));
    EXPECT_EQ(document().session().Raw(), image);
    EXPECT_EQ(document().undoCount(), 0);
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(window->windowTitle(), title);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, RefusedLengthStep, ::testing::Values(
    RefusedStepCase{"EveryTimeZeroSecondsDown", SessionImage(3), Field::Seconds, Qt::Key_Down, "00:00:00"},
    RefusedStepCase{"EveryTimeZeroHoursUp", SessionImage(3), Field::Hours, Qt::Key_Up, "00:00:00"},
    RefusedStepCase{"NoTimeColumnMinutesUp", SessionImage(3, 3).header(2, 668), Field::Minutes, Qt::Key_Up,
                    "00:11:08"},
    RefusedStepCase{"NoTimeFitsHoursUp", SessionImage(2).field(1, 0, 60000).lengthFromTimes(), Field::Hours,
                    Qt::Key_Up, "00:10:00"}),
    CaseName());
// clang-format on

// A cell edit left open when the user steps the session length.
struct OpenEditCase
{
    const char *name;
    int field;
    // The edited row, then the rows Ctrl-clicked into the edit.
    QList<int> rows;
    const char *typed;
    // After the step: every segment's time, and the edited field in the
    // edit's rows (hundredths).
    QList<quint16> times;
    quint16 edited;
};

void PrintTo(const OpenEditCase &c, std::ostream *out)
{
    *out << c.name;
}

constexpr int TimeField = 0;
constexpr int BeatField = 1;

class LengthStepWithAnOpenCellEdit : public MainWindowFixture, public ::testing::WithParamInterface<OpenEditCase>
{
protected:
    // Times 0, 30, 60 and 45.50 seconds: 00:02:15.
    static SessionImage session()
    {
        return SessionImage(4).field(1, TimeField, 3000).field(2, TimeField, 6000).field(3, TimeField, 4550);
    }
};

// The typed value is committed as Return commits it, then stretched with the
// rest to the length the step gives; nothing is left open to be committed
// later over the stretched times.
TEST_P(LengthStepWithAnOpenCellEdit, CommitsItAndStretchesItWithTheRest)
{
    const OpenEditCase &c = GetParam();
    MainWindow *window = start(session().lengthFromTimes());
    ASSERT_TRUE(showActive(*window));
    ASSERT_EQ(shownTime(*window->SessTime()), QStringLiteral("00:02:15"));
    clickCell(c.rows.first(), c.field);
    for (int row : c.rows.sliced(1))
        clickCell(row, c.field, Qt::ControlModifier);
    QTest::keyClicks(grid()->CC->SpinTextField(), QLatin1StringView(c.typed));
    ASSERT_EQ(document().undoCount(), 0);

    QLineEdit *seconds = window->SessTime()->SecText();
    QTest::mouseClick(seconds, Qt::LeftButton);
    QTest::keyClick(seconds, Qt::Key_Up);

    SessionImage expected = session();
    for (int row = 0; row < c.times.size(); ++row)
        expected.field(row, TimeField, c.times[row]);
    for (int row : c.rows)
        expected.field(row, c.field, c.edited);
    EXPECT_EQ(document().session().Raw(), expected.lengthFromTimes().bytes());
    EXPECT_EQ(shownTime(*window->SessTime()), QStringLiteral("00:02:16"));
    EXPECT_EQ(document().undoCount(), 2); // the commit, then the step
    EXPECT_EQ(grid()->CurrentRow(), -1);

    const QByteArray afterStep = document().session().Raw();
    clickCell(3, BeatField);
    EXPECT_EQ(document().session().Raw(), afterStep);
    EXPECT_EQ(document().undoCount(), 2);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Edits, LengthStepWithAnOpenCellEdit, ::testing::Values(
    // 125.50 s stretched to 136 s
    OpenEditCase{"TimeCell", TimeField, {2}, "50", {0, 3264, 5440, 4950}, 5440},
    // 135.50 s stretched to 136 s
    OpenEditCase{"BeatCell", BeatField, {2}, "12.34", {0, 3022, 6044, 4584}, 1234},
    // 130 s stretched to 136 s
    OpenEditCase{"TimeCellWithAnotherSelected", TimeField, {2, 3}, "50", {0, 3139, 5231, 5231}, 5231}),
    CaseName());
// clang-format on

} // namespace
