#pragma once

#include "session/columnsetting.h"

#include <QAnyStringView>
#include <QList>

class tvqSession;

// What the session model needs of the segment grid, the only road by which
// edits reach a session. The grid keeps its texts compactly, so cells are
// read and written as views; a view from cell() stays valid until the grid
// changes.
class SessionGrid
{
public:
    virtual ~SessionGrid() = default;

    virtual int rowCount() const = 0;
    // An empty text for a cell the grid does not have.
    virtual QAnyStringView cell(int row, int column) const = 0;
    virtual void setCell(int row, int column, QAnyStringView text) = 0;
    // An empty row at index row; the rows from there move down by one.
    virtual void InsertRow(int row) = 0;

    virtual const QList<ColumnSetting> &ColumnSettings() const = 0;
    // The display column showing field, or -1.
    virtual int FindColByField(int field) const = 0;

    // Replaces every row by the segments of session.
    virtual void FillTable(const tvqSession &session) = 0;
    virtual void clearSelectedCells() = 0;
    // Marks the cells that differ from the newest undo snapshot.
    virtual void setShowDiffs(bool show) = 0;
    // Closes an open cell edit without writing it to the grid.
    virtual void cancelCellEdit() = 0;
};
