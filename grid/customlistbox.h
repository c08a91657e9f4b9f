#pragma once

#include "grid/celllook.h"
#include "grid/selectedcell.h"
#include "session/sessiongrid.h"

#include <QList>
#include <QTableView>
#include <QTimer>

#include <optional>

class CustomCell;
class GridModel;

// The session grid: one row per segment, column 0 the segment number and
// every further column the field its ColumnSetting names. Every edit of a
// session is written into these cells first and rebuilt from them.
class CustomListBox : public QTableView, public SessionGrid
{
    Q_OBJECT

public:
    static constexpr int LaidOutColumns = 21;
    static constexpr int DefaultRowHeight = 20;
    // Pixels a row has above and below its text.
    static constexpr int RowPadding = 3;

    explicit CustomListBox(QWidget *parent = nullptr);
    ~CustomListBox() override;

    // Editing state that the session model, the cell editor and the windows
    // read and write directly.
    int DragCol = 0;
    CustomCell *CC = nullptr;
    int CurrentRow = -1;
    int CurrentColumn = -1;
    QList<SelectedCell> SelectedCells;
    bool ShowDiffs = false;

    // SessionGrid
    int rowCount() const override { return ListCount(); }
    QAnyStringView cell(int row, int column) const override;
    void setCell(int row, int column, QAnyStringView text) override;
    void InsertRow(int row) override;
    const QList<ColumnSetting> &ColumnSettings() const override { return m_columnSettings; }
    int FindColByField(int field) const override;
    void FillTable(const tvqSession &session) override;
    void clearSelectedCells() override { SelectedCells.clear(); }
    void setShowDiffs(bool show) override { ShowDiffs = show; }
    void cancelCellEdit() override;

    // Repaints at once; the changed-cell marks show in this repaint only.
    void ReDraw();
    // Opens the cell editor on a cell.
    void StartEditingCell(int row, int column);
    bool IsCellSelected(int row, int column) const;
    // Where the edited cell lies, in this widget's coordinates: the left of
    // its column and 2 pixels above its row.
    int GetColumnLeft() const;
    int GetRowTop() const;
    // Scrolls by at most a row and a column so the edited cell has room.
    void AutoScroll();
    // Applies the setting of column to the list's column: heading, width,
    // alignment and its offset.
    void UpdateColumn(int column);
    // Exchanges two display columns: their texts in every row and their settings.
    void SwapColumns(int first, int second);

    // The list's own members.
    int ListCount() const;
    // The first selected row, -1 when none; setting selects that row alone.
    int ListIndex() const;
    void setListIndex(int row);
    int SelCount() const;
    bool Selected(int row) const;
    void setSelected(int row, bool selected);
    // Column -1: the shown columns' texts joined by tabs.
    QString Cell(int row, int column) const;
    void AddRow(const QStringList &texts = {});
    void RemoveRow(int row);
    int ColumnCount() const;
    void setColumnCount(int count);
    // Actual width; 0 hides the column.
    int WidthActual(int column) const;
    void setWidthActual(int column, int width);
    // A laid-out width grows as far as the widest text of the column's
    // field needs at the grid's font, and its heading at the headings' font;
    // a hidden setting stays 0.
    int fittedWidth(const ColumnSetting &setting) const;
    // Shows a column at its fitted width, or hides it.
    void setColumnShown(int column, bool shown);
    QString Heading(int column) const;
    void setHeading(int column, const QString &heading);
    int ColumnAlignment(int column) const;
    void setColumnAlignment(int column, int alignment);
    int ColumnAlignmentOffset(int column) const;
    void setColumnAlignmentOffset(int column, int offset);
    // The top visible row; the horizontal position counts pixels.
    int ScrollPosition() const;
    void setScrollPosition(int row);
    int ScrollPositionX() const;
    void setScrollPositionX(int x);
    void Refresh() { viewport()->update(); }
    qreal TextSize() const;
    void setTextSize(qreal points);
    // The height of every row: the laid-out 20 pixels, more for larger text.
    int rowPitch() const;

    // How the cell at row and column, holding text, is to be painted.
    CellLook lookAt(int row, int column, QAnyStringView text) const;
    // The current session's value of field in the segment of row; nothing
    // when the session has no such segment or its records hold no such field.
    std::optional<quint16> storedValue(int row, int field) const;

    // Asks for the segment window on the selected row.
    void Event_DoubleClick();
    // A double click on any cell of row: the open edit is committed and the
    // segment window asked for on that row.
    void openSegmentWindowOn(int row);

    // Whether any part of the edited row shows, and the edited column's left
    // edge lies inside the grid.
    bool editedCellInSight() const;
    // Hides the editor of an edit that stays open; the grid keeps the
    // keyboard for it, so no other control takes the keys.
    void hideEditor();

    // The list's own end of a row drag: the selected rows move to stand
    // before row before, and a drag with Alt leaves copies behind.
    void dropSelectedRows(int before, Qt::KeyboardModifiers modifiers);

signals:
    // The list's row selection changed (the main window re-evaluates its menus).
    void Change();
    // A double click asks for the segment window on this row (-1: none selected).
    void segmentWindowRequested(int row);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dropEvent(QDropEvent *event) override;

private:
    void Event_Open();
    void setUpColumns();
    ColumnSetting captureColumn(int column) const;

    // True when the grid took the click; false leaves it to the list's own
    // row selection.
    bool Event_CellClick(int row, int column, Qt::KeyboardModifiers modifiers);

    // A row drag was dropped; records the rows an Alt drag copies.
    void Event_DragReorderRows(Qt::KeyboardModifiers modifiers);
    // Index of the row a drop at y lands before.
    int dropRowAt(int y) const;
    void DragReorderRowsComplete();

    // The editor follows a scroll: moved to its cell, hidden while the cell
    // is out of sight and shown again, with the keyboard, when it returns.
    void followEditedCell();
    // Row and column under a point of the list, -1 outside its rows and
    // columns: y counts from the top of the heading row.
    int rowUnder(int y) const;
    int columnUnder(int x) const;

    void repaintCell(int row, int column);
    // Every shown column at its fitted width, after a change of font.
    void fitShownColumns();
    // Exactly these rows, whole, selected.
    void selectRows(const QModelIndexList &rows);

    GridModel *m_model;
    QList<ColumnSetting> m_columnSettings;
    QList<int> SelectedRows;
    int m_firstMovedRow = 0;
    QTimer DragReorderTimer;
    bool m_opened = false;
};
