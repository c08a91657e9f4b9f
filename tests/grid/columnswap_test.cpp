/*
 * Drives the grid's column-heading drag with real mouse events on the horizontal header and checks
 * what a swap carries along. A dragged column trades places with its neighbour only once the
 * pointer passes that neighbour's centre, and one step happens per centre passed. Headings, cell
 * texts, widths, the column-to-field mapping and the drag's column index all follow, while the
 * session bytes and the undo stack stay untouched. The segment-number column neither moves nor can
 * be passed, a drag closes an open edit without committing it, and centres are measured after the
 * horizontal scroll.
 */
#include "tests/grid/gridfixture.h"

#include "grid/customcell.h"
#include "platform/colors.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

namespace {

class ColumnSwap : public GridFixture
{
protected:
    // Mouse events go to the header's viewport, so every x here is in that widget's coordinates.
    QWidget *headings() const { return grid.horizontalHeader()->viewport(); }
    // Half the header's height keeps each press, move and release inside the heading row.
    int headingY() const { return grid.horizontalHeader()->height() / 2; }

    // A left-button press with no modifiers; dragTo and release must follow at the same height for
    // the drag to complete.
    void press(int x) { QTest::mousePress(headings(), Qt::LeftButton, {}, QPoint(x, headingY())); }
    // Without a preceding press this only hovers, which is how the cursor test uses it.
    void dragTo(int x) { QTest::mouseMove(headings(), QPoint(x, headingY())); }
    void release(int x) { QTest::mouseRelease(headings(), Qt::LeftButton, {}, QPoint(x, headingY())); }

    // Where a column's centre lies now, as the heading drag measures it:
    // the widths follow the grid's font.
    int centreOf(int column) const { return grid.columnViewportPosition(column) + grid.WidthActual(column) / 2; }

    // Collects the headings of the first count columns, in their shown order.
    QStringList headingTexts(int count) const
    {
        QStringList texts;
        for (int column = 0; column < count; ++column)
            texts << grid.Heading(column);
        return texts;
    }
};

TEST_F(ColumnSwap, DraggingTimePastTheCentreOfBeatSwapsThemWithTheirTexts)
{
    // Three segments, so each column holds three distinct texts to follow through the swap.
    load(3);
    const QByteArray before = current().Raw();
    // Widths are taken before the drag so the swap can be shown to carry them across.
    const int timeWidth = grid.WidthActual(1);
    const int beatWidth = grid.WidthActual(2);
    // Beat's centre is fixed before the drag, because the swap moves Beat and centreOf(2) then
    // means another column.
    const int beatCentre = centreOf(2);
    press(centreOf(1));
    dragTo(beatCentre); // not past the centre of Beat yet
    EXPECT_EQ(grid.FindColByField(0), 1);
    dragTo(beatCentre + 1);
    // One pixel past Beat's centre the swap happens at once, while the button is still held.
    EXPECT_EQ(grid.FindColByField(0), 2);
    EXPECT_EQ(grid.FindColByField(1), 1);
    // Column 0 keeps the blank heading of the segment-number column.
    EXPECT_EQ(headingTexts(3), (QStringList{" ", "Beat", "Time"}));
    EXPECT_EQ(columnTexts(1), (QStringList{"10.00", "10.01", "10.02"}));
    EXPECT_EQ(columnTexts(2), (QStringList{"0.00", "1.00", "2.00"}));
    EXPECT_EQ(grid.WidthActual(1), beatWidth);
    EXPECT_EQ(grid.WidthActual(2), timeWidth);
    EXPECT_EQ(grid.fieldOf(2), 0);
    // The drag now follows the dragged column to its new index.
    EXPECT_EQ(grid.DragCol, 2);
    // While the drag lasts the dragged column's cells are drawn with their own fill.
    EXPECT_EQ(grid.lookAt(1, 2, QStringLiteral("1.00")).fill, rgb(0xE0E0F0));
    release(beatCentre + 1);
    // Releasing ends the drag and the fill goes with it.
    EXPECT_FALSE(grid.lookAt(1, 2, QStringLiteral("1.00")).fill.has_value());

    // A rebuild from the session gives back the loaded bytes: the swap lives only in the grid.
    document.rebuild();
    EXPECT_EQ(current().Raw(), before);
    EXPECT_EQ(undoCount(), 0);
}

// At x 100 the pointer is over a movable heading, at x 20 over the segment-number heading; leaving
// the header drops the open hand even though the last hover was over a movable heading.
TEST_F(ColumnSwap, AnOpenHandOffersTheHeadingsButTheFirst)
{
    load(1);
    dragTo(100);
    EXPECT_EQ(grid.cursor().shape(), Qt::OpenHandCursor);
    dragTo(20);
    EXPECT_EQ(grid.cursor().shape(), Qt::ArrowCursor);
    dragTo(100);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(headings(), &leave);
    EXPECT_EQ(grid.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ColumnSwap, DraggingBackRestoresTheOrder)
{
    load(2);
    press(centreOf(1));
    dragTo(centreOf(2) + 1);
    // After the first swap Beat stands in column 1, so its centre is read again.
    const int beatCentre = centreOf(1); // Beat now stands first
    dragTo(beatCentre);                 // not past its centre
    EXPECT_EQ(grid.FindColByField(0), 2);
    // One pixel left of Beat's centre swaps Time back into column 1.
    dragTo(beatCentre - 1);
    release(beatCentre - 1);
    EXPECT_EQ(headingTexts(3), (QStringList{" ", "Time", "Beat"}));
    EXPECT_EQ(grid.FindColByField(0), 1);
}

TEST_F(ColumnSwap, ALongDragMovesTheColumnStepByStep)
{
    load(2);
    // Time starts in column 1; each move passes the next column's centre, so Time goes to 2, then
    // 3, then 4.
    press(centreOf(1));
    // Each step passes the centre of the column right of the dragged one.
    for (int next = 2; next <= 4; ++next)
        dragTo(centreOf(next) + 1);
    release(centreOf(4));
    EXPECT_EQ(headingTexts(5), (QStringList{" ", "Beat", "L Ptch", "R Ptch", "Time"}));
    EXPECT_EQ(grid.FindColByField(0), 4);
    // Row 1's time text now sits in column 4.
    EXPECT_EQ(grid.Cell(1, 4), QStringLiteral("1.00"));
}

TEST_F(ColumnSwap, TheSegmentNumberColumnNeverMoves)
{
    load(2);
    // x 10 lies in the segment-number column, so this drag moves nothing.
    press(10);
    dragTo(centreOf(2) + 1);
    release(centreOf(2) + 1);
    press(centreOf(1));
    // Dragging Time into the segment-number column does not swap it either.
    dragTo(5);
    release(5);
    EXPECT_EQ(headingTexts(3), (QStringList{" ", "Time", "Beat"}));
}

TEST_F(ColumnSwap, AHeadingDragCancelsAnOpenEditWithoutCommitting)
{
    load(3);
    // Opens an editor on row 1's column 5 and types into it before the heading drag starts.
    grid.StartEditingCell(1, 5);
    QTest::keyClicks(grid.CC->SpinTextField(), QStringLiteral("20"));
    press(centreOf(1));
    dragTo(centreOf(1) + 13);
    release(centreOf(1) + 13);
    // The drag leaves no current row, hides the editor, keeps the old 50% and adds no undo entry.
    EXPECT_EQ(grid.CurrentRow(), -1);
    EXPECT_FALSE(grid.CC->isVisible());
    EXPECT_EQ(grid.Cell(1, 5), QStringLiteral("50%"));
    EXPECT_EQ(undoCount(), 0);
}

TEST_F(ColumnSwap, FillingAfterASwapPutsEachFieldInItsNewColumn)
{
    load(2);
    press(centreOf(1));
    dragTo(centreOf(2) + 1);
    release(centreOf(2) + 1);
    // Reloading keeps the swapped mapping, so the new rows fill Time into column 2 and Beat into
    // column 1.
    load(3);
    EXPECT_EQ(columnTexts(2), (QStringList{"0.00", "1.00", "2.00"}));
    EXPECT_EQ(columnTexts(1), (QStringList{"10.00", "10.01", "10.02"}));
}

TEST_F(ColumnSwap, TheCentreCountsTheHorizontalScroll)
{
    load(2);
    // A narrow grid makes it scroll; Beat is scrolled to the left edge of the viewport.
    grid.resize(400, 279);
    grid.setScrollPositionX(grid.columnViewportPosition(2)); // Beat now shows from 0
    ASSERT_EQ(grid.columnViewportPosition(2), 0);
    // With the scroll, x 10 lands on Beat in column 2 rather than on the segment-number column.
    press(10);
    dragTo(centreOf(3) - 1); // over L Ptch, short of its centre
    EXPECT_EQ(grid.Heading(2), QStringLiteral("Beat"));
    // Past L Ptch's centre as the scrolled positions give it, Beat moves into column 3.
    dragTo(centreOf(3) + 1);
    release(centreOf(3) + 1);
    EXPECT_EQ(grid.Heading(3), QStringLiteral("Beat"));
    EXPECT_EQ(grid.FindColByField(1), 3);
}

} // namespace
