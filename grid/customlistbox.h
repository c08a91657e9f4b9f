#pragma once

#include "grid/celllook.h"
#include "grid/columnsetting.h"
#include "grid/selectedcell.h"

#include <QList>
#include <QPersistentModelIndex>
#include <QTableView>

#include <optional>

class CustomCell;
class GridModel;
class SessionDocument;

// The session grid: a view of a session document, one row per segment,
// column 0 the segment number and every further column the field the
// document's column order names. Cells are edited in place by the grid's
// cell editor, an editor of the view, which places and scrolls it.
class CustomListBox : public QTableView
{
    Q_OBJECT

public:
    static constexpr int DefaultRowHeight = 20;
    // Pixels a row has above and below its text.
    static constexpr int RowPadding = 3;

    explicit CustomListBox(SessionDocument &document, QWidget *parent = nullptr);
    ~CustomListBox() override;

    SessionDocument &document() const;

    // Editing state that the cell editor and the windows read and write.
    int DragCol = 0;
    CustomCell *CC = nullptr;
    // The edited cell; -1 while no edit is open.
    int CurrentRow() const;
    int CurrentColumn() const;
    // The extra selected cells of the edited column, which a commit writes too.
    const QList<SelectedCell> &SelectedCells() const { return m_selectedCells; }
    void clearSelectedCells();
    // While set, painting marks the cells whose text differs from the newest
    // undo step; ReDraw clears it after one more repaint.
    bool ShowDiffs() const { return m_showDiffs; }
    void setShowDiffs(bool show);

    // The field a display column shows (-1 for the segment numbers).
    int fieldOf(int column) const;
    // The laid-out setting of the field display column shows.
    const ColumnSetting &ColumnSettings(int column) const;
    // The display column showing field, or -1.
    int FindColByField(int field) const;
    // Closes an open cell edit without writing it.
    void cancelCellEdit();
    // Commits an open cell edit, in sight or scrolled away, as Return does.
    void commitCellEdit();

    // Repaints at once; the changed-cell marks show in this repaint only.
    void ReDraw();
    // Opens the cell editor on a cell.
    void StartEditingCell(int row, int column);
    bool IsCellSelected(int row, int column) const;
    // Whether any part of the edited cell shows in the grid.
    bool editedCellInSight() const;
    // Ends the view's edit of the edited cell, leaving no cell edited.
    void closeEditedCell();
    // The cell editor's text goes into the edited cell and every extra
    // selected cell, through the model, in one rebuild.
    void commitEditedCells();
    // Gives column the width of its setting (the heading and alignment
    // follow the field the column shows).
    void UpdateColumn(int column);
    // Exchanges two display columns: their fields, with their texts and looks.
    void SwapColumns(int first, int second);

    // The list's own members.
    int ListCount() const;
    // The first selected row, -1 when none; setting selects that row alone.
    int ListIndex() const;
    void setListIndex(int row);
    int SelCount() const;
    bool Selected(int row) const;
    void setSelected(int row, bool selected);
    // Exactly these rows selected, whole.
    void selectRows(const QList<int> &rows);
    QList<int> selectedRowNumbers() const;
    // Column -1: the shown columns' texts joined by tabs.
    QString Cell(int row, int column) const;
    int ColumnCount() const;
    void setColumnCount(int count);
    // Actual width; 0 hides the column.
    int WidthActual(int column) const;
    void setWidthActual(int column, int width);
    // The laid-out width of the column grows as far as the widest text of its
    // field needs at the grid's font, and its heading at the headings' font.
    int fittedWidth(int column) const;
    // Shows a column at its fitted width, or hides it.
    void setColumnShown(int column, bool shown);
    QString Heading(int column) const;
    int ColumnAlignment(int column) const;
    int ColumnAlignmentOffset(int column) const;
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
    CellLook lookAt(int row, int column, const QString &text) const;
    // The session's value of field in the segment of row; nothing when the
    // session has no such segment or its records hold no such field.
    std::optional<quint16> storedValue(int row, int field) const;

    // Asks for the segment window on the selected row.
    void Event_DoubleClick();
    // A double click on any cell of row: the open edit is committed and the
    // segment window asked for on that row.
    void openSegmentWindowOn(int row);

    // The list's own end of a row drag: the selected rows move to stand
    // before row before, leaving copies behind when the drag began with Alt.
    void dropSelectedRows(int before, bool leaveCopies);

signals:
    // The list's row selection changed (the main window re-evaluates its menus).
    void Change();
    // A double click asks for the segment window on this row (-1: none selected).
    void segmentWindowRequested(int row);
    // Rows are about to move under a drag, which may have begun with a
    // double click that opened the segment window.
    void rowsAboutToBeDropped();

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dropEvent(QDropEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void Event_Open();
    // Every shown column at its fitted width, after a change of font.
    void fitShownColumns();

    // True when the grid took the click; false leaves it to the list's own
    // row selection.
    bool Event_CellClick(int row, int column, Qt::KeyboardModifiers modifiers);
    // Index of the row a drop at y lands before.
    int dropRowAt(int y) const;
    // Scrolls sideways by the column's width while the editor over it, wider
    // than the column, would not show whole with some of its neighbours.
    void revealEditorSideways(int column);

    void repaintCell(int row, int column);

    GridModel *m_model;
    QPersistentModelIndex m_editedCell;
    QList<SelectedCell> m_selectedCells;
    bool m_showDiffs = false;
    // Whether Alt was held as the row drag under way began.
    bool m_dragLeavesCopies = false;
    bool m_opened = false;
};
