/*
 * Watches the grid heading's viewport and turns its mouse events into a press, drag and release on
 * the grid. A left press stores the column under the pointer in the grid's DragCol and clears the
 * list index. Moves while pressed swap columns once the pointer crosses the next column's centre.
 * A release resets the cursor and redraws. Without a press, moves only switch the cursor between
 * an open hand and the default.
 */
#include "grid/columndragger.h"

#include "grid/customcell.h"
#include "grid/customlistbox.h"

#include <QHeaderView>
#include <QMouseEvent>

ColumnDragger::ColumnDragger(CustomListBox *grid)
    : QObject(grid)
    , m_grid(grid)
{
    QWidget *headings = grid->horizontalHeader()->viewport();
    headings->installEventFilter(this);
    headings->setMouseTracking(true);
}

bool ColumnDragger::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // Taken here, so a press on a heading never sorts or selects.
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        MouseDown(mouse->position().toPoint().x());
        return true;
    }
    case QEvent::MouseMove: {
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        if (m_pressed)
            MouseDrag(at.x());
        else
            MouseMove(at.x(), at.y());
        // Moves are taken whether or not a button is down, so the heading never sees them.
        return true;
    }
    case QEvent::MouseButtonRelease:
        // A release without a press taken here goes on to the heading.
        if (!m_pressed)
            return false;
        MouseUp();
        return true;
    case QEvent::Leave: m_grid->unsetCursor(); return false;
    default: return false;
    }
}

int ColumnDragger::columnAt(int x) const
{
    return m_grid->horizontalHeader()->logicalIndexAt(x);
}

void ColumnDragger::MouseDown(int x)
{
    m_grid->DragCol = columnAt(x);
    m_pressed = true;
    m_grid->setListIndex(-1);
}

void ColumnDragger::MouseDrag(int x)
{
    m_dropCol = columnAt(x);
    int &dragCol = m_grid->DragCol;
    // Column 0 never swaps, and a position past the last column (logicalIndexAt gives -1) starts
    // nothing.
    if (m_dropCol < 1 || dragCol < 1)
        return;
    m_grid->CC->Cancel();
    m_grid->setCursor(Qt::ClosedHandCursor);
    m_grid->ReDraw();
    // If column 3 is dragged right over column 4, nothing swaps until x passes column 4's centre.
    // After the swap DragCol becomes 4, so the next crossing is measured against column 5.
    const int centre = GetColumnCenter(m_dropCol);
    const bool passedLeft = m_dropCol < dragCol && x < centre;
    const bool passedRight = m_dropCol > dragCol && x > centre;
    if (!passedLeft && !passedRight)
        return;
    m_grid->SwapColumns(dragCol, m_dropCol);
    dragCol = m_dropCol;
}

void ColumnDragger::MouseMove(int x, int y)
{
    // The open hand shows only inside the heading's height and right of column 0, the one column
    // that never moves.
    if (y > 1 && y < m_grid->horizontalHeader()->height() && x > m_grid->WidthActual(0))
        m_grid->setCursor(Qt::OpenHandCursor);
    else
        m_grid->unsetCursor();
}

void ColumnDragger::MouseUp()
{
    m_pressed = false;
    m_grid->unsetCursor();
    m_grid->ReDraw();
}

int ColumnDragger::GetColumnCenter(int column) const
{
    // Measured where the column is shown, so the column under the pointer swaps.
    return m_grid->columnViewportPosition(column) + m_grid->WidthActual(column) / 2;
}
