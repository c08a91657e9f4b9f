/*
 * Passes the navigator's row count and row choice through to the grid; once the grid is deleted
 * the guarded pointer is null, so it reads as zero rows and ignores choices.
 */
#include "windows/sessiontablerows.h"

#include "grid/customlistbox.h"

SessionTableRows::SessionTableRows(CustomListBox *grid, QObject *parent)
    : QObject(parent)
    , m_grid(grid)
{}

CustomListBox *SessionTableRows::grid() const
{
    return m_grid;
}

int SessionTableRows::ListCount() const
{
    return m_grid ? m_grid->ListCount() : 0;
}

void SessionTableRows::setListIndex(int row)
{
    if (m_grid)
        m_grid->setListIndex(row);
}
