/*
 * Tests for dropSelectedRows, which moves the selected rows to just above a given row or, with the
 * copy flag, leaves them in place and inserts copies there. Each case makes a single undo step.
 * One table loads nine segments, drops them and checks the segment order, the row numbers in the
 * first column, the diff marks and the undo. A second table checks that the current index and a
 * persistent index follow rows that did not move. Further tests cover an edit left open out of
 * sight, and a copy at tvqSession::MaxSegments.
 */
#include "tests/grid/gridfixture.h"
#include "tests/support/testnames.h"

#include "grid/customcell.h"

#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QTest>

namespace {

// One dragged selection: the rows to select, where to drop them, whether copies stay, and the
// order of segments that must result.
struct RowDragCase
{
    const char *name;
    QList<int> rows;
    int dropBefore; // the row the drop lands above
    bool leaveCopies;
    // For MoveBelowRow7, rows 2 and 3 dropped before row 8 give 0, 1, 4, 5, 6, 7, 2, 3, 8, so the
    // pair lands just above segment 8. With copies, the originals also stay, giving eleven
    // segments.
    QList<int> order; // the segments, by their original numbers
};

// Lets gtest name a failing case by its name field rather than by its bytes.
void PrintTo(const RowDragCase &c, std::ostream *out)
{
    *out << c.name;
}

class RowDrag : public GridFixture, public ::testing::WithParamInterface<RowDragCase>
{};

TEST_P(RowDrag, ReordersTheSegmentsAndAltLeavesCopies)
{
    const RowDragCase &c = GetParam();
    load(9);
    // Diff marks are switched on so the test can see the drop turn them off.
    grid.setShowDiffs(true);
    for (int row : c.rows)
        grid.setSelected(row, true);
    grid.dropSelectedRows(c.dropBefore, c.leaveCopies);
    ASSERT_EQ(undoCount(), 1);
    EXPECT_EQ(segmentOrder(), c.order);
    EXPECT_EQ(grid.ListCount(), c.order.size());
    QStringList numbers;
    // Row numbers follow the new row positions, not the segments, so column 0 must read 0 up to
    // the new count minus one.
    for (int row = 0; row < c.order.size(); ++row)
        numbers << QString::number(row);
    EXPECT_EQ(columnTexts(0), numbers);
    EXPECT_FALSE(grid.ShowDiffs());
    EXPECT_TRUE(document.isModified());

    // One undo step brings back the order before the drag.
    ASSERT_TRUE(document.undo());
    // A single undo restores the nine original segments, even after a copy added two.
    EXPECT_EQ(segmentOrder(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(grid.ListCount(), 9);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, RowDrag, ::testing::Values(
    RowDragCase{"MoveBelowRow7", {2, 3}, 8, false, {0, 1, 4, 5, 6, 7, 2, 3, 8}},
    RowDragCase{"CopyBelowRow7", {2, 3}, 8, true, {0, 1, 2, 3, 4, 5, 6, 7, 2, 3, 8}},
    RowDragCase{"CopyBelowRow0", {5, 6}, 1, true, {0, 5, 6, 1, 2, 5, 6, 3, 4, 7, 8}},
    // Dropped where they stood: the copies land on the moved rows' own place.
    RowDragCase{"CopyOntoItsOwnPlace", {5}, 5, true, {0, 1, 2, 3, 4, 5, 5, 6, 7, 8}},
    RowDragCase{"CopiesOntoTheirOwnPlace", {2, 3}, 4, true, {0, 1, 2, 3, 2, 3, 4, 5, 6, 7, 8}}),
    CaseName());
// clang-format on

struct KeptIndexCase
{
    const char *name;
    QList<int> rows;
    int dropBefore;
    int currentRow; // rows that do not move
    int persistentRow;
};

void PrintTo(const KeptIndexCase &c, std::ostream *out)
{
    *out << c.name;
}

class RowDragIndexes : public GridFixture, public ::testing::WithParamInterface<KeptIndexCase>
{};

TEST_P(RowDragIndexes, StayOnTheRowsThatDidNotMove)
{
    const KeptIndexCase &c = GetParam();
    load(9);
    // Both indexes sit in the column of field 1, and are checked by their text, because their rows
    // shift. In RowsMovedDownPastThem, row 4 becomes row 2 once rows 2 and 3 move below row 7.
    const int beat = grid.FindColByField(1);
    // NoUpdate makes the row current without selecting it, so only the case's rows move.
    grid.selectionModel()->setCurrentIndex(grid.model()->index(c.currentRow, beat), QItemSelectionModel::NoUpdate);
    // The model updates a persistent index as rows move, so afterwards it must still read the same
    // text.
    const QPersistentModelIndex kept(grid.model()->index(c.persistentRow, beat));
    const QString currentText = grid.Cell(c.currentRow, beat);
    const QString keptText = grid.Cell(c.persistentRow, beat);
    for (int row : c.rows)
        grid.setSelected(row, true);
    grid.dropSelectedRows(c.dropBefore, false);
    EXPECT_EQ(grid.currentIndex().data().toString(), currentText);
    EXPECT_EQ(kept.data().toString(), keptText);
}

// Each case has an unmoved row that ends right after the moved ones.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, RowDragIndexes, ::testing::Values(
    KeptIndexCase{"RowsMovedDownPastThem", {2, 3}, 8, 4, 8},
    KeptIndexCase{"RowsMovedUpPastThem", {5, 6}, 1, 1, 7},
    KeptIndexCase{"ARowMovedToTheTop", {5}, 0, 0, 8}),
    [](const ::testing::TestParamInfo<KeptIndexCase> &info) { return std::string(info.param.name); });
// clang-format on

TEST_F(RowDrag, CancelsAnEditLeftOpenOutOfSight)
{
    load(40);
    grid.StartEditingCell(2, 3);
    grid.setScrollPosition(5);
    ASSERT_FALSE(grid.editedCellInSight());
    grid.setSelected(20, true);
    // Dropping row 20 above row 2 ends the hidden edit, leaving no current row, and the order then
    // starts 0, 1, 20, 2.
    grid.dropSelectedRows(2, false);
    EXPECT_EQ(grid.CurrentRow(), -1);
    ASSERT_EQ(undoCount(), 1);
    EXPECT_EQ(segmentOrder().mid(0, 4), (QList<int>{0, 1, 20, 2}));
}

TEST_F(RowDrag, AnAltDragReachingTheLargestSegmentCountCopies)
{
    // One below the limit, a single copy brings the count to exactly MaxSegments, and the header's
    // first value follows the count.
    load(tvqSession::MaxSegments - 1);
    grid.setSelected(2, true);
    grid.dropSelectedRows(5, true);
    ASSERT_EQ(undoCount(), 1);
    EXPECT_EQ(grid.ListCount(), tvqSession::MaxSegments);
    EXPECT_EQ(current().Header().Value(0), tvqSession::MaxSegments);
    EXPECT_EQ(segmentOrder().mid(0, 7), (QList<int>{0, 1, 2, 3, 4, 2, 5}));
}

TEST_F(RowDrag, AnAltDragThatWouldPassTheLargestSegmentCountOnlyMoves)
{
    // At the limit, a copy would pass MaxSegments, so the drop only moves segment 2 to just before
    // segment 5, and the count stays the same.
    load(tvqSession::MaxSegments);
    grid.setSelected(2, true);
    grid.dropSelectedRows(5, true);
    ASSERT_EQ(undoCount(), 1);
    EXPECT_EQ(grid.ListCount(), tvqSession::MaxSegments);
    EXPECT_EQ(current().Header().Value(0), tvqSession::MaxSegments);
    EXPECT_EQ(segmentOrder().mid(0, 6), (QList<int>{0, 1, 3, 4, 2, 5}));
}

} // namespace
