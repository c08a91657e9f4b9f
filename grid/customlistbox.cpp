/*
 * A table view over a session document that owns its GridModel and wires it, in the constructor,
 * to a CellDelegate and the CustomCell object CC. A left click on an editable cell goes through
 * Event_CellClick, which opens the view's persistent editor there and records the cell in
 * m_editedCell. Ctrl or Shift clicks in that cell's column add extra cells to m_selectedCells, and
 * a commit writes those too. Row selection is whole rows and is read back from the selection
 * ranges. A row drag carries only a mark and ends in dropSelectedRows, which cancels any open edit
 * and hands the move to the document.
 */
#include "grid/customlistbox.h"

#include "grid/celldelegate.h"
#include "grid/columndragger.h"
#include "grid/columnfit.h"
#include "grid/customcell.h"
#include "grid/gridmodel.h"
#include "platform/debuglog.h"
#include "platform/modalwatch.h"
#include "session/segmentfield.h"
#include "session/sessiondocument.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

// The model is built in the initializer list, so every call in the body can already reach it;
// giving it this as parent makes the view its owner.
CustomListBox::CustomListBox(SessionDocument &document, QWidget *parent)
    : QTableView(parent)
    , m_model(new GridModel(document, this))
{
    setObjectName(QStringLiteral("SessionTable"));
    setAccessibleName(QStringLiteral("Session segments"));
    setModel(m_model);
    setItemDelegate(new CellDelegate(this));
    // The headings keep the system's font whatever the cells' size.
    QFont headingFont = QApplication::font(horizontalHeader());
    // Marking every property resolved keeps the heading font from inheriting the Courier font the
    // view takes two lines below.
    headingFont.setResolveMask(QFont::AllPropertiesResolved);
    horizontalHeader()->setFont(headingFont);
    setFont(QFont(QStringLiteral("Courier"), 11, QFont::Bold));
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(ExtendedSelection);
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setDragEnabled(true);
    setDragDropMode(InternalMove);
    setDropIndicatorShown(true);
    setTabKeyNavigation(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1); // first: it bounds the default
    // Rows start at DefaultRowHeight (20 pixels); setTextSize raises this for larger text but
    // never lowers it below 20.
    verticalHeader()->setDefaultSectionSize(DefaultRowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(0);
    // The grid never sorts: a press on a heading starts a column drag.
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    new ColumnDragger(this);

    // This runs after setFont, because fittedWidth measures the cell font.
    fitShownColumns();
    // CC must exist before the connections below, which target it.
    CC = new CustomCell(this);

    // The selection model is read only after setModel, which replaces it; a connection made
    // earlier would follow the discarded one.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &CustomListBox::Change);
    // New content (a load, an undo) and a new format end any cell edit, as
    // does the removal of the edited row.
    connect(m_model, &QAbstractItemModel::modelReset, CC, &CustomCell::Cancel);
    connect(&document, &SessionDocument::formatChanged, CC, &CustomCell::Cancel);
    // A persistent index turns invalid when its row is removed. An invalid m_editedCell while the
    // editor still shows therefore means the edited row went away.
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (!m_editedCell.isValid() && CC->isVisible())
            CC->Cancel();
    });
    // A rebuild drops the extra selected cells and repaints each of them.
    connect(&document, &SessionDocument::rebuilt, this, &CustomListBox::clearSelectedCells);
    // The newest undo step may be another file's: a file just opened holds no changes.
    connect(&document, &SessionDocument::loaded, this, [this] { setShowDiffs(false); });
}

CustomListBox::~CustomListBox() = default;

SessionDocument &CustomListBox::document() const
{
    return m_model->document();
}

void CustomListBox::UpdateColumn(int column)
{
    // A positive fitted width also unhides the column.
    setWidthActual(column, fittedWidth(column));
}

void CustomListBox::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    // showEvent comes on every show, so m_opened limits Event_Open to the first one.
    if (!m_opened) {
        m_opened = true;
        Event_Open();
    }
}

void CustomListBox::Event_Open()
{
    // The window holding the grid grows by the list's borders; the grid gives back half.
    QWidget *host = window();
    // For a top-level grid, window() is the grid itself; then only the 2-pixel shrink below
    // happens.
    if (host != this) {
        host->setMinimumWidth(host->minimumWidth() + 4);
        host->setMaximumWidth(host->maximumWidth() + 4);
        host->resize(host->maximumWidth(), host->height());
    }
    resize(width() - 2, height());
}

// --- cells -----------------------------------------------------------------

QString CustomListBox::Cell(int row, int column) const
{
    return m_model->text(row, column);
}

int CustomListBox::fieldOf(int column) const
{
    return m_model->fieldOf(column);
}

const ColumnSetting &CustomListBox::ColumnSettings(int column) const
{
    return m_model->settingOf(column);
}

// Scans the shown columns in order and returns the first match, so a field shown twice reports its
// leftmost column.
int CustomListBox::FindColByField(int field) const
{
    for (int column = 0; column < ColumnCount(); ++column) {
        if (fieldOf(column) == field)
            return column;
    }
    return -1;
}

void CustomListBox::cancelCellEdit()
{
    CC->Cancel();
}

void CustomListBox::commitCellEdit()
{
    // CurrentRow is -1 while no edit is open, so Deactivate is only reached with an edit to
    // commit.
    if (CurrentRow() >= 0)
        CC->Deactivate();
}

// --- the list's members ----------------------------------------------------

int CustomListBox::ListCount() const
{
    return m_model->rowCount();
}

int CustomListBox::ListIndex() const
{
    int first = -1;
    // Selection ranges come in no set order, so the smallest top is taken: ranges 5..7 and 2..3
    // give 2.
    for (const QItemSelectionRange &range : selectionModel()->selection()) {
        if (first < 0 || range.top() < first)
            first = range.top();
    }
    return first;
}

void CustomListBox::setListIndex(int row)
{
    // Any row out of range, -1 included, leaves nothing selected.
    if (row >= 0 && row < ListCount()) {
        selectionModel()->select(m_model->index(row, 0),
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // NoUpdate moves the current index without touching the selection just made.
        selectionModel()->setCurrentIndex(m_model->index(row, 0), QItemSelectionModel::NoUpdate);
    } else {
        selectionModel()->clearSelection();
    }
}

int CustomListBox::SelCount() const
{
    return int(selectedRowNumbers().size());
}

bool CustomListBox::Selected(int row) const
{
    return selectionModel()->isRowSelected(row, {});
}

void CustomListBox::setSelected(int row, bool selected)
{
    if (row < 0 || row >= ListCount())
        return;
    selectionModel()->select(m_model->index(row, 0),
                             (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect)
                                 | QItemSelectionModel::Rows);
}

QList<int> CustomListBox::selectedRowNumbers() const
{
    // Rows are selected whole, so the ranges tell the rows; asking the
    // selection row by row costs rows times ranges.
    QList<int> rows;
    for (const QItemSelectionRange &range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.append(row);
    }
    // Ranges can overlap or come unordered; sorting and removing duplicates gives ascending
    // distinct rows, e.g. ranges 4..5 and 1..2 give 1, 2, 4, 5.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// Consecutive numbers are merged into one range each, so the selection holds few ranges. For
// example, 7, 3, 4, 5, 9 sorts into the runs 3..5, 7 and 9. An empty list clears the selection.
void CustomListBox::selectRows(const QList<int> &rows)
{
    QList<int> numbers = rows;
    std::sort(numbers.begin(), numbers.end());
    QItemSelection selection;
    for (qsizetype first = 0; first < numbers.size();) {
        qsizetype last = first;
        // The test uses <= so that a duplicate number stays in the run it repeats.
        while (last + 1 < numbers.size() && numbers[last + 1] <= numbers[last] + 1)
            ++last;
        selection.select(m_model->index(numbers[first], 0), m_model->index(numbers[last], 0));
        first = last + 1;
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int CustomListBox::ColumnCount() const
{
    return m_model->columnCount();
}

void CustomListBox::setColumnCount(int count)
{
    // Counts above the laid-out columns are clamped by the model, so ColumnCount is re-read after
    // the change rather than taken from count.
    const int before = ColumnCount();
    if (count == before)
        return;
    // A selection covers the columns it was made over: whole rows are
    // selected again over the new columns.
    const QList<int> rows = selectedRowNumbers();
    m_model->setColumnCount(count);
    // Columns that come back take their laid-out look again.
    for (int column = before; column < ColumnCount(); ++column)
        UpdateColumn(column);
    selectRows(rows);
}

// The widest of three needs wins. For example, a setting width of 40, a heading text of 52 plus
// two margins of 4 (60), and a field that needs 48 give 60.
int CustomListBox::fittedWidth(int column) const
{
    const ColumnSetting &setting = ColumnSettings(column);
    const QHeaderView *headings = horizontalHeader();
    const int headingMargins = 2 * headings->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, headings);
    const int headingWidth = headings->fontMetrics().horizontalAdvance(setting.Heading) + headingMargins;
    return std::max({setting.Width, headingWidth, ColumnFit::neededWidth(fieldOf(column), font())});
}

void CustomListBox::setColumnShown(int column, bool shown)
{
    // A shown column has its fitted width already: the fit follows the font,
    // not the cells, and measuring it again on every edit costs.
    if (shown == !isColumnHidden(column))
        return;
    setWidthActual(column, shown ? fittedWidth(column) : 0);
}

void CustomListBox::fitShownColumns()
{
    // Hidden columns keep their width of 0; setColumnShown fits them again when they come back.
    for (int column = 0; column < ColumnSetting::LaidOutColumns; ++column) {
        if (!isColumnHidden(column))
            setWidthActual(column, fittedWidth(column));
    }
}

int CustomListBox::WidthActual(int column) const
{
    return isColumnHidden(column) ? 0 : columnWidth(column);
}

void CustomListBox::setWidthActual(int column, int width)
{
    // Only a positive width is stored; hiding leaves the last width in the header untouched.
    setColumnHidden(column, width <= 0);
    if (width > 0)
        setColumnWidth(column, width);
}

QString CustomListBox::Heading(int column) const
{
    return ColumnSettings(column).Heading;
}

int CustomListBox::ColumnAlignment(int column) const
{
    return ColumnSettings(column).Alignment;
}

int CustomListBox::ColumnAlignmentOffset(int column) const
{
    return ColumnSettings(column).AlignmentOffset;
}

int CustomListBox::ScrollPosition() const
{
    return verticalScrollBar()->value();
}

void CustomListBox::setScrollPosition(int row)
{
    executeDelayedItemsLayout(); // rows added since the last layout can be scrolled to
    // With ScrollPerItem, the vertical value counts rows, so the row number goes straight in.
    verticalScrollBar()->setValue(row);
}

int CustomListBox::ScrollPositionX() const
{
    return horizontalScrollBar()->value();
}

void CustomListBox::setScrollPositionX(int x)
{
    executeDelayedItemsLayout();
    horizontalScrollBar()->setValue(x);
}

qreal CustomListBox::TextSize() const
{
    return font().pointSizeF();
}

void CustomListBox::setTextSize(qreal points)
{
    QFont bigger = font();
    bigger.setPointSizeF(points);
    setFont(bigger);
    fitShownColumns();
    // Rows grow with the text too, from their laid-out height.
    verticalHeader()->setDefaultSectionSize(std::max(DefaultRowHeight, fontMetrics().height() + RowPadding));
}

int CustomListBox::rowPitch() const
{
    return verticalHeader()->defaultSectionSize();
}

// --- painting ----------------------------------------------------------------

void CustomListBox::ReDraw()
{
    // repaint paints at once rather than queuing, so the diff marks are drawn before the flag is
    // cleared on the next line.
    viewport()->repaint();
    m_showDiffs = false;
}

void CustomListBox::setShowDiffs(bool show)
{
    // No repaint is queued when the flag does not change.
    if (show == m_showDiffs)
        return;
    m_showDiffs = show;
    viewport()->update();
}

CellLook CustomListBox::lookAt(int row, int column, const QString &text) const
{
    CellLook::State state;
    state.row = row;
    state.column = column;
    state.field = fieldOf(column);
    state.selectedCell = IsCellSelected(row, column);
    // A column counts as dragged only while the closed-hand cursor shows, not merely because
    // DragCol names it.
    state.draggedColumn = column == DragCol && cursor().shape() == Qt::ClosedHandCursor;
    state.text = text;
    state.showDiffs = m_showDiffs;

    // A pulse-width field is painted with the value of its paired waveform field, or 0 when the
    // segment holds none.
    if (const int waveformField = SegmentFields::waveformOfPulseWidth(state.field); waveformField >= 0)
        state.waveform = storedValue(row, waveformField).value_or(0);
    std::optional<QString> snapshotText;
    // Column 0 holds only segment numbers, so it is never compared with the snapshot.
    if (m_showDiffs && column >= 1) {
        snapshotText = document().snapshotText(row, state.field);
        if (snapshotText)
            state.snapshotText = *snapshotText;
    }
    return CellLook::of(state);
}

std::optional<quint16> CustomListBox::storedValue(int row, int field) const
{
    return document().storedValue(row, field);
}

void CustomListBox::repaintCell(int row, int column)
{
    viewport()->update(visualRect(m_model->index(row, column)));
}

// --- clicks and selection ----------------------------------------------------

int CustomListBox::CurrentRow() const
{
    // An invalid index, whether no edit was opened or the edited row was removed, reads as -1.
    return m_editedCell.isValid() ? m_editedCell.row() : -1;
}

int CustomListBox::CurrentColumn() const
{
    return m_editedCell.isValid() ? m_editedCell.column() : -1;
}

bool CustomListBox::IsCellSelected(int row, int column) const
{
    return std::any_of(m_selectedCells.cbegin(), m_selectedCells.cend(),
                       [&](const SelectedCell &cell) { return cell.row == row && cell.column == column; });
}

void CustomListBox::clearSelectedCells()
{
    // The list is emptied before the repaints, so each old cell is painted as no longer selected.
    for (const SelectedCell &cell : std::exchange(m_selectedCells, {}))
        repaintCell(cell.row, cell.column);
}

void CustomListBox::StartEditingCell(int row, int column)
{
    // Any earlier editor is closed first; an out-of-range cell then leaves no cell edited.
    closeEditedCell();
    const QModelIndex cell = m_model->index(row, column);
    if (!cell.isValid())
        return;
    // m_editedCell is set before the editor opens, because the editor reads CurrentRow and
    // CurrentColumn.
    m_editedCell = cell;
    scrollTo(cell);
    revealEditorSideways(column);
    // The view makes, places and scrolls the editor; opening it activates it.
    openPersistentEditor(cell);
}

void CustomListBox::revealEditorSideways(int column)
{
    // Points outside the viewport count as no column, just as the gap past the last column does.
    const auto columnUnder = [this](int x) { return x >= 0 && x < viewport()->width() ? columnAt(x) : -1; };
    const int width = WidthActual(column);
    // Both checks use this position as it was before either scroll. For a column at x 5 that is 60
    // wide, the point -5 lies off the left edge, so the view scrolls left by 60. The right check
    // then tests x 115.
    const int nearLeft = columnViewportPosition(column) - 10;
    if (columnUnder(nearLeft) < 0)
        setScrollPositionX(ScrollPositionX() - width);
    if (columnUnder(nearLeft + 2 * width) < 0)
        setScrollPositionX(ScrollPositionX() + width);
}

void CustomListBox::closeEditedCell()
{
    if (m_editedCell.isValid())
        closePersistentEditor(m_editedCell);
    m_editedCell = QPersistentModelIndex();
}

bool CustomListBox::editedCellInSight() const
{
    if (!m_editedCell.isValid())
        return false;
    // The edited cell counts as in sight when any pixel of it overlaps the viewport.
    return visualRect(m_editedCell).intersects(viewport()->rect());
}

void CustomListBox::commitEditedCells()
{
    // The view asks the delegate to hand the editor's text to the model.
    commitData(CC);
}

void CustomListBox::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // Only a left click on a cell reaches Event_CellClick; other clicks, and clicks it declines,
    // go to the base view, which handles row selection and starting a drag.
    if (event->button() == Qt::LeftButton && index.isValid()
        && Event_CellClick(index.row(), index.column(), event->modifiers())) {
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void CustomListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Only left double clicks are handled here; other buttons go to the base view.
    if (event->button() != Qt::LeftButton) {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    const QModelIndex index = indexAt(event->position().toPoint());
    // A double click on a cell names that cell's row. A double click on empty space names the
    // first selected row, or -1 when none is selected.
    if (index.isValid())
        openSegmentWindowOn(index.row());
    else
        Event_DoubleClick();
}

void CustomListBox::openSegmentWindowOn(int row)
{
    // The commit comes first, so the edit is in the document before the window is asked for.
    commitCellEdit();
    emit segmentWindowRequested(row);
}

bool CustomListBox::Event_CellClick(int row, int column, Qt::KeyboardModifiers modifiers)
{
    debugLog(QStringLiteral("Cell (%1,%2) Clicked, Value = %3").arg(row).arg(column).arg(Cell(row, column)));

    // An extending click needs an open edit, a field column and Ctrl or Shift held; anything else
    // starts over.
    const bool extending = column >= 1 && CurrentRow() >= 0 && (modifiers & (Qt::ControlModifier | Qt::ShiftModifier));
    if (!extending) {
        // An edit scrolled out of sight is not committed by a click.
        if (editedCellInSight())
            CC->Deactivate();
        // Declined cells, such as the segment numbers in column 0, fall through to the base view's
        // row selection.
        if (!(m_model->flags(m_model->index(row, column)) & Qt::ItemIsEditable))
            return false;
        // Starting a cell edit drops the row selection.
        setListIndex(-1);
        if (row < 1 && column < 2)
            return true; // the first segment's time is always 0
        // The extra cells of an edit scrolled out of sight must not take
        // the new cell's text, which may be of another column.
        clearSelectedCells();
        StartEditingCell(row, column);
        return true;
    }

    // An extending click in another column, or on the edited row itself, only beeps.
    if (column != CurrentColumn() || row == CurrentRow()) {
        QApplication::beep();
    } else if (modifiers & Qt::ShiftModifier) {
        clearSelectedCells();
        // Shift replaces the extras with every row from the edited row to the clicked one, both
        // included: edited row 3 and a click on row 6 give rows 3 to 6.
        for (int r = std::min(CurrentRow(), row); r <= std::max(CurrentRow(), row); ++r) {
            m_selectedCells.append({r, column});
            repaintCell(r, column);
        }
    } else {
        // Ctrl adds just the clicked cell to the extras already chosen.
        m_selectedCells.append({row, column});
        repaintCell(row, column);
    }
    if (editedCellInSight())
        CC->Show();
    return true;
}

void CustomListBox::Event_DoubleClick()
{
    emit segmentWindowRequested(ListIndex());
}

// --- column swapping ---------------------------------------------------------

void CustomListBox::SwapColumns(int first, int second)
{
    // Each column now shows another field with its own setting, so both are refitted.
    m_model->swapColumns(first, second);
    UpdateColumn(first);
    UpdateColumn(second);
}

// --- row dragging ------------------------------------------------------------

void CustomListBox::startDrag(Qt::DropActions)
{
    // With no rows selected there is nothing to drag.
    if (SelCount() == 0)
        return;
    // Alt decides at the start of the drag, whatever is held at the drop.
    m_dragLeavesCopies = QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier);
    auto *data = new QMimeData;
    // The data carries only the format mark; the rows moved are the current selection, read at the
    // drop.
    data->setData(QString(GridModel::RowDragFormat), {});
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    // This lives until exec returns, and exec blocks until the drop or cancel.
    const ModalWatch::Running dragging;
    drag->exec(Qt::MoveAction);
}

void CustomListBox::dropEvent(QDropEvent *event)
{
    // Only this grid's own row drags are taken here.
    if (event->source() != this || !event->mimeData()->hasFormat(QString(GridModel::RowDragFormat))) {
        event->ignore();
        return;
    }
    dropSelectedRows(dropRowAt(event->position().toPoint().y()), m_dragLeavesCopies);
    // The move is done here; the drag source must not remove anything.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The base dropEvent is not called, so its cleanup of auto-scroll and drag state is done here.
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
}

void CustomListBox::dropSelectedRows(int before, bool leaveCopies)
{
    // An edit left open would commit into whichever segment took its row.
    CC->Cancel();
    // Listeners hear of the move before it happens, and the diff marks are dropped before the rows
    // under them change.
    emit rowsAboutToBeDropped();
    setShowDiffs(false);
    // The rows go in ascending order, each at most once.
    document().moveSegments(selectedRowNumbers(), before, leaveCopies);
}

void CustomListBox::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // The view moves the editor with the rows; placed anew, the 2 pixels it
    // reaches beyond its row do not linger over the rows in sight.
    updateEditorGeometries();
}

int CustomListBox::dropRowAt(int y) const
{
    // A drop below the last row appends. Otherwise, the lower half of a row means after it: for a
    // row 4 at y 80 that is 20 high, y 89 gives 4 and y 90 gives 5.
    const int row = rowAt(y);
    if (row < 0)
        return ListCount();
    return y >= rowViewportPosition(row) + rowHeight(row) / 2 ? row + 1 : row;
}
