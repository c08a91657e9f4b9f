#include "platform/modalwatch.h"
#include "tests/grid/gridfixture.h"
#include "tests/support/testnames.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

// Row drags as the user makes them, with the mouse and the keyboard. The
// offscreen platform has no drag and drop, so these run on an X server.

namespace {

// Where a row drag is let go: on the upper or the lower half of a row, or on
// the empty area of the grid below it (the last row's).
enum class Half { Upper, Lower, Below };

struct MouseDragCase
{
    const char *name;
    QList<int> rows;
    int dropRow;
    Half half;
    Qt::KeyboardModifiers atStart; // held as the drag begins
    Qt::KeyboardModifiers atDrop;  // held as the rows are let go
    QList<int> order;
};

void PrintTo(const MouseDragCase &c, std::ostream *out)
{
    *out << c.name;
}

class RowDragByMouse : public GridFixture, public ::testing::WithParamInterface<MouseDragCase>
{
protected:
    // Drags the selected rows as a user does: a press on row from's number,
    // a move past the drag distance with atStart held, then, inside the
    // drag's own event loop, a move to the drop point and the release with
    // atDrop held. whileDragging runs inside the drag, before the move.
    void dragRows(int from, QPoint dropAt, Qt::KeyboardModifiers atStart, Qt::KeyboardModifiers atDrop,
                  const std::function<void()> &whileDragging = {})
    {
        QWidget *viewport = grid.viewport();
        const QPoint pressAt = cellCentre(from, 0);
        QTest::mousePress(viewport, Qt::LeftButton, atStart, pressAt);
        bool dropped = false;
        QTimer::singleShot(0, viewport, [&] {
            if (whileDragging)
                whileDragging();
            QTest::mouseEvent(QTest::MouseMove, viewport, Qt::NoButton, atDrop, dropAt);
            QTest::mouseRelease(viewport, Qt::LeftButton, atDrop, dropAt);
            dropped = true;
        });
        // The first move makes the view ready to drag, the next one drags.
        QTest::mouseEvent(QTest::MouseMove, viewport, Qt::NoButton, atStart, pressAt + QPoint(1, 0));
        const QPoint pastDragDistance = pressAt + QPoint(QApplication::startDragDistance() + 2, 0);
        QTest::mouseEvent(QTest::MouseMove, viewport, Qt::NoButton, atStart, pastDragDistance);
        ASSERT_TRUE(dropped) << "the move started no drag";
        QCoreApplication::processEvents(); // the release the drag hands back
    }

    QPoint pointOn(int row, Half half) const
    {
        const QRect cell = grid.visualRect(grid.model()->index(row, 0));
        if (half == Half::Below)
            return {cell.center().x(), (cell.bottom() + grid.viewport()->height()) / 2};
        const int quarter = cell.height() / 4;
        return {cell.center().x(), half == Half::Upper ? cell.top() + quarter : cell.bottom() - quarter};
    }
};

TEST_P(RowDragByMouse, AltCountsAsTheDragBegins)
{
    const MouseDragCase &c = GetParam();
    load(9);
    grid.selectRows(c.rows);
    const QPoint dropAt = pointOn(c.dropRow, c.half);
    // On the row the case names, or on none: nine rows leave room below.
    ASSERT_EQ(grid.rowAt(dropAt.y()), c.half == Half::Below ? -1 : c.dropRow);
    dragRows(c.rows.first(), dropAt, c.atStart, c.atDrop);
    EXPECT_EQ(segmentOrder(), c.order);
    EXPECT_EQ(undoCount(), 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, RowDragByMouse, ::testing::Values(
    MouseDragCase{"MoveBelowRow7", {2, 3}, 7, Half::Lower, {}, {}, {0, 1, 4, 5, 6, 7, 2, 3, 8}},
    MouseDragCase{"CopyBelowRow7", {2, 3}, 7, Half::Lower, Qt::AltModifier, Qt::AltModifier, {0, 1, 2, 3, 4, 5, 6, 7, 2, 3, 8}},
    MouseDragCase{"CopyBelowRow0", {5, 6}, 0, Half::Lower, Qt::AltModifier, Qt::AltModifier, {0, 5, 6, 1, 2, 5, 6, 3, 4, 7, 8}},
    MouseDragCase{"AltLetGoMidDragStillCopies", {2, 3}, 7, Half::Lower, Qt::AltModifier, {}, {0, 1, 2, 3, 4, 5, 6, 7, 2, 3, 8}},
    MouseDragCase{"AltPressedMidDragOnlyMoves", {2, 3}, 7, Half::Lower, {}, Qt::AltModifier, {0, 1, 4, 5, 6, 7, 2, 3, 8}},
    // The half of the row under the pointer decides the side.
    MouseDragCase{"UpperHalfOfRow8LandsBeforeIt", {2, 3}, 8, Half::Upper, {}, {}, {0, 1, 4, 5, 6, 7, 2, 3, 8}},
    MouseDragCase{"LowerHalfOfRow8LandsAfterIt", {2, 3}, 8, Half::Lower, {}, {}, {0, 1, 4, 5, 6, 7, 8, 2, 3}},
    MouseDragCase{"UpperHalfOfRow1LandsBeforeIt", {5, 6}, 1, Half::Upper, {}, {}, {0, 5, 6, 1, 2, 3, 4, 7, 8}},
    MouseDragCase{"LowerHalfOfRow1LandsAfterIt", {5, 6}, 1, Half::Lower, {}, {}, {0, 1, 5, 6, 2, 3, 4, 7, 8}},
    // The empty area below the last row takes the rows to the end.
    MouseDragCase{"MoveOntoEmptyAreaBelowLastRow", {2, 3}, 8, Half::Below, {}, {}, {0, 1, 4, 5, 6, 7, 8, 2, 3}},
    MouseDragCase{"CopyOntoEmptyAreaBelowLastRow", {2, 3}, 8, Half::Below, Qt::AltModifier, Qt::AltModifier, {0, 1, 2, 3, 4, 5, 6, 7, 8, 2, 3}}),
    CaseName());
// clang-format on

class RowDragAsAModalLoop : public RowDragByMouse
{};

// Work from outside waits for the drop as it waits for a dialog: the drag
// counts as a modal loop while it runs, and its end is told.
TEST_F(RowDragAsAModalLoop, RunsUntilTheDrop)
{
    load(9);
    grid.selectRows({2, 3});
    QSignalSpy ended(&ModalWatch::instance(), &ModalWatch::allEnded);
    bool runningWhileDragging = false;
    dragRows(2, pointOn(7, Half::Lower), {}, {}, [&] { runningWhileDragging = ModalWatch::instance().anyRunning(); });
    EXPECT_TRUE(runningWhileDragging);
    EXPECT_FALSE(ModalWatch::instance().anyRunning());
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(segmentOrder(), (QList<int>{0, 1, 4, 5, 6, 7, 2, 3, 8}));
}

} // namespace
