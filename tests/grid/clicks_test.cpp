/*
 * Tests what mouse clicks on the grid do. A click may open the cell editor, grow a Shift or Ctrl
 * selection of extra cells, or select a whole row. Further tests cover how an open edit behaves
 * when scrolled away, what a click writes to the debug log, and how a double click asks for the
 * segment window. The fixture's click and cellCentre turn grid coordinates into mouse events on
 * the viewport.
 */
#include "tests/grid/gridfixture.h"

#include "grid/customcell.h"
#include "tests/fakes/logcapture.h"
#include "tests/support/activewindow.h"
#include "tests/support/testnames.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// One click in a sequence; with no modifiers given it is a plain click.
struct Click
{
    int row;
    int column;
    Qt::KeyboardModifiers modifiers = {};
};

// A session version, a sequence of clicks, and the expected outcome: current cell (-1 when no
// editor is open), extra selected cells in order, and selected list row.
struct ClickCase
{
    const char *name;
    int version;
    std::vector<Click> clicks;
    int currentRow;
    int currentColumn;
    QList<SelectedCell> selected;
    int listIndex;
};

void PrintTo(const ClickCase &c, std::ostream *out)
{
    *out << c.name;
}

constexpr auto Shift = Qt::ShiftModifier;
constexpr auto Ctrl = Qt::ControlModifier;

class ClickRules : public GridFixture, public ::testing::WithParamInterface<ClickCase>
{};

TEST_P(ClickRules, OpenTheEditorOrGrowTheSelection)
{
    const ClickCase &c = GetParam();
    load(6, c.version);
    // Twenty-one columns let a version 1 session be clicked beyond its own fields; the table
    // expects that click to select the list row.
    grid.setColumnCount(21);
    for (const Click &at : c.clicks)
        click(at.row, at.column, at.modifiers);
    EXPECT_EQ(grid.CurrentRow(), c.currentRow);
    EXPECT_EQ(grid.CurrentColumn(), c.currentColumn);
    EXPECT_EQ(grid.CC->isVisible(), c.currentRow >= 0);
    // For example, Shift from (1,3) to (4,3) selects rows 1 to 4 in column 3. Ctrl on the same
    // cell twice lists it twice, and Ctrl in another column adds nothing.
    EXPECT_EQ(grid.SelectedCells(), c.selected);
    EXPECT_EQ(grid.ListIndex(), c.listIndex);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ClickRules, ::testing::Values(
    ClickCase{"PlainOpensTheEditor", 2, {{1, 1}}, 1, 1, {}, -1},
    ClickCase{"FirstTimeCellNeverOpens", 2, {{2, 3}, {0, 1}}, -1, -1, {}, -1},
    ClickCase{"FirstRowOtherColumnOpens", 2, {{0, 2}}, 0, 2, {}, -1},
    ClickCase{"RowNumberSelectsTheRow", 2, {{2, 3}, {2, 0}}, -1, -1, {}, 2},
    ClickCase{"BeyondAVersion1SessionGoesToTheList", 1, {{1, 12}}, -1, -1, {}, 1},
    ClickCase{"ShiftSelectsTheRange", 2, {{1, 3}, {4, 3, Shift}}, 1, 3, {{1, 3}, {2, 3}, {3, 3}, {4, 3}}, -1},
    ClickCase{"ShiftAgainReplacesTheRange", 2, {{1, 3}, {4, 3, Shift}, {0, 3, Shift}}, 1, 3, {{0, 3}, {1, 3}}, -1},
    ClickCase{"CtrlAddsTheSameCellTwice", 2, {{1, 3}, {3, 3, Ctrl}, {3, 3, Ctrl}}, 1, 3, {{3, 3}, {3, 3}}, -1},
    ClickCase{"CtrlInAnotherColumnSelectsNothing", 2, {{1, 3}, {3, 4, Ctrl}}, 1, 3, {}, -1},
    ClickCase{"ShiftOnTheEditedRowSelectsNothing", 2, {{1, 3}, {1, 3, Shift}}, 1, 3, {}, -1},
    ClickCase{"CtrlWithoutAnEditorIsPlain", 2, {{2, 3, Ctrl}}, 2, 3, {}, -1}),
    CaseName());
// clang-format on

struct LastColumnCase
{
    const char *name;
    int version;
    int column;
    const char *heading;
};

void PrintTo(const LastColumnCase &c, std::ostream *out)
{
    *out << c.name;
}

class LastFieldColumn : public GridFixture, public ::testing::WithParamInterface<LastColumnCase>
{};

TEST_P(LastFieldColumn, AClickOpensTheEditor)
{
    // Clicks on the last field column of each session version: column 10, "Vol", in version 1 and
    // column 20, "Blue", in version 2.
    const LastColumnCase &c = GetParam();
    load(4, c.version);
    ASSERT_EQ(grid.ColumnCount(), c.column + 1);
    ASSERT_EQ(grid.Heading(c.column), QString::fromLatin1(c.heading));
    // The last column may lie beyond the visible width, so it is scrolled into view before the
    // click.
    grid.scrollTo(grid.model()->index(2, c.column));
    click(2, c.column);
    EXPECT_EQ(grid.CurrentRow(), 2);
    EXPECT_EQ(grid.CurrentColumn(), c.column);
    EXPECT_TRUE(grid.CC->isVisible());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Versions, LastFieldColumn, ::testing::Values(
    LastColumnCase{"VolInVersion1", 1, 10, "Vol"},
    LastColumnCase{"BlueInVersion2", 2, 20, "Blue"}),
    [](const ::testing::TestParamInfo<LastColumnCase> &info) { return std::string(info.param.name); });
// clang-format on

using Clicks = GridFixture;

TEST_F(Clicks, WriteTheCellToTheDebugLog)
{
    load(4);
    // LogCapture collects the debug lines written while it exists. Each click logs the cell and
    // its text: the row number 0, then "10.03".
    LogCapture log;
    click(0, 0);
    click(3, 2);
    EXPECT_EQ(log.lines(), (QStringList{"Cell (0,0) Clicked, Value = 0", "Cell (3,2) Clicked, Value = 10.03"}));
}

TEST_F(Clicks, OpeningAnEditorClearsTheRowSelection)
{
    load(4);
    grid.setListIndex(2);
    // Opening an editor must clear the list's row selection and report it through Change at least
    // once.
    QSignalSpy changes(&grid, &CustomListBox::Change);
    click(1, 4);
    EXPECT_EQ(grid.SelCount(), 0);
    EXPECT_GE(changes.count(), 1);
}

TEST_F(Clicks, AnEditScrolledOutOfSightLeavesItsExtraCellsBehind)
{
    load(40);
    click(5, 3);
    click(7, 3, Qt::ControlModifier);
    // Scrolling to row 8 takes the edited row 5 and its extra cell at row 7 out of sight.
    grid.setScrollPosition(8);
    ASSERT_FALSE(grid.editedCellInSight());
    click(12, 5);
    // A new edit opened while the old one is out of sight starts with no extra cells, so the
    // commit writes only (12,5) and row 7 keeps "2.00", stored as 200.
    EXPECT_TRUE(grid.SelectedCells().isEmpty());
    QTest::keyClicks(grid.CC->SpinTextField(), QStringLiteral("20"));
    QTest::keyClick(grid.CC->SpinTextField(), Qt::Key_Return);
    EXPECT_EQ(grid.Cell(12, 5), QStringLiteral("20%"));
    EXPECT_EQ(grid.Cell(7, 3), QStringLiteral("2.00"));
    EXPECT_EQ(current().segment(7).Value(2), 200);
}

TEST_F(Clicks, DoubleClickAsksForTheSegmentWindowOnTheSelectedRow)
{
    load(4);
    QSignalSpy requests(&grid, &CustomListBox::segmentWindowRequested);
    // A double click on a row number asks for the segment window on that row, row 2.
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(2, 0));
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests.at(0).at(0).toInt(), 2);

    click(1, 3); // an open editor leaves no row selected
    grid.Event_DoubleClick();
    // While an editor is open no row is selected, so the request carries -1.
    EXPECT_EQ(requests.at(1).at(0).toInt(), -1);
}

struct DoubleClickCase
{
    const char *name;
    int column;
    // When true, the first click opens the editor and the second lands inside it; otherwise both
    // land on the viewport cell.
    bool onTheEditor; // the first click opens the editor; the second lands in it
};

void PrintTo(const DoubleClickCase &c, std::ostream *out)
{
    *out << c.name;
}

class DoubleClickOnACell : public GridFixture, public ::testing::WithParamInterface<DoubleClickCase>
{};

TEST_P(DoubleClickOnACell, AsksForTheSegmentWindowOnItsRowWithTheEditCommitted)
{
    const DoubleClickCase &c = GetParam();
    load(6);
    QSignalSpy requests(&grid, &CustomListBox::segmentWindowRequested);
    if (c.onTheEditor) {
        click(3, c.column);
        ASSERT_EQ(grid.CurrentRow(), 3);
        QWidget *editor = c.column == 3 ? static_cast<QWidget *>(grid.CC->SpinTextField())
                                        : static_cast<QWidget *>(grid.CC->DropDown());
        // The press and release make the first click of the double click land on the now open
        // editor, as a user's would.
        const QPoint inside = editor->rect().center();
        QTest::mousePress(editor, Qt::LeftButton, {}, inside);
        QTest::mouseRelease(editor, Qt::LeftButton, {}, inside);
        QTest::mouseDClick(editor, Qt::LeftButton, {}, inside);
        // The double click must not leave the drop-down's list popped up.
        EXPECT_FALSE(grid.CC->DropDown()->view()->isVisible());
    } else {
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(3, c.column));
    }
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests.at(0).at(0).toInt(), 3);
    // The request names row 3 and the edit is closed afterwards.
    EXPECT_EQ(grid.CurrentRow(), -1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, DoubleClickOnACell, ::testing::Values(
    DoubleClickCase{"NumberCell", 0, false},
    DoubleClickCase{"SpinCell", 3, false},
    DoubleClickCase{"NameCell", 11, false},
    DoubleClickCase{"SpinEditor", 3, true},
    DoubleClickCase{"DropDownEditor", 11, true}),
    CaseName());
// clang-format on

TEST_F(Clicks, TheEditorShowsWhileAnyPartOfItsRowShows)
{
    load(40);
    // The geometry and focus checks need a shown, active window; the test stops if one cannot be
    // had.
    ASSERT_TRUE(showActive(grid));
    click(5, 3);
    // The view clips an edit scrolled out of sight; the edit stays open.
    for (const auto &[scroll, shown] :
         {std::pair{5, true}, std::pair{6, false}, std::pair{0, true}, std::pair{5, true}}) {
        grid.setScrollPosition(scroll);
        EXPECT_EQ(grid.editedCellInSight(), shown) << "scrolled to row " << scroll;
        // Out of sight, not a pixel of it lies over the rows that show.
        QCoreApplication::processEvents();
        EXPECT_EQ(grid.CC->geometry().intersects(grid.viewport()->rect()), shown) << "scrolled to row " << scroll;
        EXPECT_EQ(grid.CurrentRow(), 5) << "scrolled to row " << scroll;
    }
    // Scrolling the edit out of sight and back never takes the focus from its field.
    EXPECT_EQ(QApplication::focusWidget(), grid.CC->SpinTextField());
}

} // namespace
