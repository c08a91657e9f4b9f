#include "grid/customlistbox.h"

#include "grid/celldelegate.h"
#include "grid/columndragger.h"
#include "grid/columnfit.h"
#include "grid/customcell.h"
#include "grid/gridmodel.h"
#include "platform/debuglog.h"
#include "session/globals.h"
#include "session/tvqsession.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cstdio>

namespace {

struct LaidOutColumn
{
    const char *heading;
    int width;
};

const LaidOutColumn Layout[CustomListBox::LaidOutColumns] = {
    {" ", 35}, {"Time", 65}, {"Beat", 54}, {"L Ptch", 54}, {"R Ptch", 54}, {"L Phse", 54}, {"S Phse", 54},
    {"L AMDpth", 70}, {"S AMDpth", 70}, {"Bright", 54}, {"Vol", 54}, {"SndWF", 78}, {"SndModWF", 78},
    {"LgtModWF", 78}, {"LgtModPW", 68}, {"SndPW", 68}, {"SndModPW", 68}, {"SegCS", 95}, {"Red", 40},
    {"Grn", 40}, {"Blue", 40},
};

bool isNameColumn(int column)
{
    return column == 11 || column == 12 || column == 13 || column == 17;
}

int fieldsPerSeg()
{
    return Globals::CurSession ? Globals::CurSession->FieldsPerSeg() : 0;
}

} // namespace

CustomListBox::CustomListBox(QWidget *parent)
    : QTableView(parent)
    , m_model(new GridModel(this))
{
    setObjectName(QStringLiteral("SessionTable"));
    setAccessibleName(QStringLiteral("Session segments"));
    setModel(m_model);
    setItemDelegate(new CellDelegate(this));
    // The headings keep the system's font whatever the cells' size.
    QFont headingFont = QApplication::font(horizontalHeader());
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
    verticalHeader()->setDefaultSectionSize(DefaultRowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(0);
    // The grid never sorts: a press on a heading starts a column drag.
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    new ColumnDragger(this);

    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &CustomListBox::Change);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CustomListBox::followEditedCell);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &CustomListBox::followEditedCell);
    DragReorderTimer.setSingleShot(true);
    DragReorderTimer.setInterval(1);
    connect(&DragReorderTimer, &QTimer::timeout, this, &CustomListBox::DragReorderRowsComplete);

    setUpColumns();
    fitShownColumns();
    CC = new CustomCell(this);
}

CustomListBox::~CustomListBox() = default;

void CustomListBox::setUpColumns()
{
    for (int column = 0; column < LaidOutColumns; ++column) {
        setHeading(column, QString::fromLatin1(Layout[column].heading));
        setWidthActual(column, Layout[column].width);
        int type = ColumnSetting::NumericEditor;
        if (isNameColumn(column)) {
            setColumnAlignment(column, GridModel::Left);
            setColumnAlignmentOffset(column, -1);
            type = ColumnSetting::NameEditor;
        } else if (column >= 1 && column <= 4) {
            setColumnAlignment(column, GridModel::Right);
        } else {
            setColumnAlignment(column, GridModel::Centre);
            if (column == 0)
                type = ColumnSetting::NoEditor;
        }
        ColumnSetting setting = captureColumn(column);
        setting.Type = type;
        m_columnSettings.append(setting);
    }
}

ColumnSetting CustomListBox::captureColumn(int column) const
{
    ColumnSetting setting;
    setting.Field = column - 1;
    setting.Heading = Heading(column);
    setting.Width = WidthActual(column);
    setting.Alignment = ColumnAlignment(column);
    setting.AlignmentOffset = ColumnAlignmentOffset(column);
    return setting;
}

void CustomListBox::UpdateColumn(int column)
{
    const ColumnSetting &setting = m_columnSettings[column];
    setHeading(column, setting.Heading);
    setWidthActual(column, fittedWidth(setting));
    setColumnAlignment(column, setting.Alignment);
    setColumnAlignmentOffset(column, setting.AlignmentOffset);
}

void CustomListBox::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    if (!m_opened) {
        m_opened = true;
        Event_Open();
    }
}

void CustomListBox::Event_Open()
{
    // The window holding the grid grows by the list's borders; the grid gives back half.
    QWidget *host = window();
    if (host != this) {
        host->setMinimumWidth(host->minimumWidth() + 4);
        host->setMaximumWidth(host->maximumWidth() + 4);
        host->resize(host->maximumWidth(), host->height());
    }
    resize(width() - 2, height());
}

// --- cells -----------------------------------------------------------------

QAnyStringView CustomListBox::cell(int row, int column) const
{
    if (row < 0 || row >= ListCount() || column < 0 || column >= CellStore::MaxColumns)
        return {};
    return m_model->cells().view(row, column);
}

void CustomListBox::setCell(int row, int column, QAnyStringView text)
{
    if (column == -1) {
        if (row >= 0 && row < ListCount())
            m_model->setRowText(row, text.toString());
        return;
    }
    m_model->setCell(row, column, text);
}

QString CustomListBox::Cell(int row, int column) const
{
    if (column == -1)
        return row >= 0 && row < ListCount() ? m_model->rowText(row) : QString();
    return cell(row, column).toString();
}

void CustomListBox::InsertRow(int row)
{
    m_model->insertBlankRow(row);
}

void CustomListBox::AddRow(const QStringList &texts)
{
    m_model->appendRow(texts);
}

void CustomListBox::RemoveRow(int row)
{
    m_model->removeRow(row);
}

int CustomListBox::FindColByField(int field) const
{
    for (int column = 0; column < ColumnCount(); ++column) {
        if (m_columnSettings[column].Field == field)
            return column;
    }
    return -1;
}

void CustomListBox::FillTable(const tvqSession &session)
{
    const int rows = session.Header().Value(0);
    const int fields = std::min(session.FieldsPerSeg(), LaidOutColumns - 1);
    std::span<const tvqSegment> segments = session.Segments();
    m_model->replaceRows([&](CellStore &cells) {
        cells.reserve(rows);
        char number[8];
        for (int row = 0; row < rows && row < int(segments.size()); ++row) {
            const tvqSegment &segment = segments[std::size_t(row)];
            cells.appendRow();
            const int size = std::snprintf(number, sizeof number, "%d", segment.SegNum());
            cells.setText(row, 0, QLatin1StringView(number, size));
            for (int column = 1; column <= fields; ++column)
                cells.setText(row, column, segment.text(quint8(m_columnSettings[column].Field)).view());
        }
    });
}

void CustomListBox::cancelCellEdit()
{
    CC->Cancel();
}

// --- the list's members ----------------------------------------------------

int CustomListBox::ListCount() const
{
    return m_model->rowCount();
}

int CustomListBox::ListIndex() const
{
    int first = -1;
    for (const QItemSelectionRange &range : selectionModel()->selection()) {
        if (first < 0 || range.top() < first)
            first = range.top();
    }
    return first;
}

void CustomListBox::setListIndex(int row)
{
    if (row >= 0 && row < ListCount()) {
        selectionModel()->select(m_model->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        selectionModel()->setCurrentIndex(m_model->index(row, 0), QItemSelectionModel::NoUpdate);
    } else {
        selectionModel()->clearSelection();
    }
}

int CustomListBox::SelCount() const
{
    return int(selectionModel()->selectedRows().size());
}

bool CustomListBox::Selected(int row) const
{
    return selectionModel()->isRowSelected(row, {});
}

void CustomListBox::setSelected(int row, bool selected)
{
    if (row < 0 || row >= ListCount())
        return;
    selectionModel()->select(m_model->index(row, 0), (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect)
                                                         | QItemSelectionModel::Rows);
}

int CustomListBox::ColumnCount() const
{
    return m_model->columnCount();
}

void CustomListBox::setColumnCount(int count)
{
    const int before = ColumnCount();
    if (count == before)
        return;
    // A selection covers the columns it was made over: whole rows are
    // selected again over the new columns.
    const QModelIndexList selectedRows = selectionModel()->selectedRows();
    m_model->setColumnCount(count);
    // Columns that come back take their laid-out look again.
    for (int column = before; column < ColumnCount(); ++column)
        UpdateColumn(column);
    selectRows(selectedRows);
}

void CustomListBox::selectRows(const QModelIndexList &rows)
{
    QList<int> numbers;
    numbers.reserve(rows.size());
    for (const QModelIndex &row : rows)
        numbers.append(row.row());
    std::sort(numbers.begin(), numbers.end());
    QItemSelection selection;
    for (qsizetype first = 0; first < numbers.size();) {
        qsizetype last = first;
        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1)
            ++last;
        selection.select(m_model->index(numbers[first], 0), m_model->index(numbers[last], 0));
        first = last + 1;
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int CustomListBox::fittedWidth(const ColumnSetting &setting) const
{
    if (setting.Width <= 0)
        return 0;
    const QHeaderView *headings = horizontalHeader();
    const int headingMargins = 2 * headings->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, headings);
    const int headingWidth = headings->fontMetrics().horizontalAdvance(setting.Heading) + headingMargins;
    return std::max({setting.Width, headingWidth, ColumnFit::neededWidth(setting.Field, font())});
}

void CustomListBox::setColumnShown(int column, bool shown)
{
    setWidthActual(column, shown ? fittedWidth(m_columnSettings[column]) : 0);
}

void CustomListBox::fitShownColumns()
{
    for (int column = 0; column < LaidOutColumns; ++column) {
        if (!isColumnHidden(column))
            setWidthActual(column, fittedWidth(m_columnSettings[column]));
    }
}

int CustomListBox::WidthActual(int column) const
{
    return isColumnHidden(column) ? 0 : columnWidth(column);
}

void CustomListBox::setWidthActual(int column, int width)
{
    setColumnHidden(column, width <= 0);
    if (width > 0)
        setColumnWidth(column, width);
}

QString CustomListBox::Heading(int column) const
{
    return m_model->heading(column);
}

void CustomListBox::setHeading(int column, const QString &heading)
{
    m_model->setHeading(column, heading);
}

int CustomListBox::ColumnAlignment(int column) const
{
    return m_model->alignment(column);
}

void CustomListBox::setColumnAlignment(int column, int alignment)
{
    m_model->setAlignment(column, alignment);
}

int CustomListBox::ColumnAlignmentOffset(int column) const
{
    return m_model->alignmentOffset(column);
}

void CustomListBox::setColumnAlignmentOffset(int column, int offset)
{
    m_model->setAlignmentOffset(column, offset);
}

int CustomListBox::ScrollPosition() const
{
    return verticalScrollBar()->value();
}

void CustomListBox::setScrollPosition(int row)
{
    executeDelayedItemsLayout(); // rows added since the last layout can be scrolled to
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
    viewport()->repaint();
    ShowDiffs = false;
}

CellLook CustomListBox::lookAt(int row, int column, QAnyStringView text) const
{
    CellLook::State state;
    state.row = row;
    state.column = column;
    state.field = m_columnSettings[column].Field;
    state.selectedCell = IsCellSelected(row, column);
    state.draggedColumn = column == DragCol && cursor().shape() == Qt::ClosedHandCursor;
    state.text = text;
    state.showDiffs = ShowDiffs;

    if (const int waveformField = CellLook::waveformFieldOf(state.field); waveformField >= 0)
        state.waveform = storedValue(row, waveformField).value_or(0);
    FieldText snapshotText;
    if (ShowDiffs && column >= 1 && !tvqSession::UndoBuffer.empty()) {
        const tvqSession &newest = *tvqSession::UndoBuffer.back();
        if (row < int(newest.Segments().size())) {
            snapshotText = newest.Segments()[std::size_t(row)].text(quint8(state.field));
            state.snapshotText = snapshotText.view();
        }
    }
    return CellLook::of(state);
}

std::optional<quint16> CustomListBox::storedValue(int row, int field) const
{
    // Reading a field the record does not hold would reach into the next
    // segment, or past the image and into the file's repair.
    const std::shared_ptr<tvqSession> &session = Globals::CurSession;
    if (!session || field < 0 || field >= session->FieldsPerSeg() || row < 0 || row >= int(session->Segments().size()))
        return std::nullopt;
    return session->Segments()[std::size_t(row)].Value(quint8(field));
}

void CustomListBox::repaintCell(int row, int column)
{
    viewport()->update(visualRect(m_model->index(row, column)));
}

// --- clicks and selection ----------------------------------------------------

bool CustomListBox::IsCellSelected(int row, int column) const
{
    return std::any_of(SelectedCells.cbegin(), SelectedCells.cend(),
                       [&](const SelectedCell &cell) { return cell.row == row && cell.column == column; });
}

void CustomListBox::StartEditingCell(int row, int column)
{
    CurrentRow = row;
    CurrentColumn = column;
    CC->Activate();
}

void CustomListBox::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid()
        && Event_CellClick(index.row(), index.column(), event->modifiers())) {
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void CustomListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        openSegmentWindowOn(index.row());
    else
        Event_DoubleClick();
}

void CustomListBox::openSegmentWindowOn(int row)
{
    if (CurrentRow >= 0)
        CC->Deactivate();
    emit segmentWindowRequested(row);
}

bool CustomListBox::event(QEvent *event)
{
    // An edit scrolled out of sight keeps the keyboard: the grid holds the
    // focus for it and hands it every key, Tab included.
    if (event->type() == QEvent::KeyPress && CurrentRow >= 0 && CC->isHidden()) {
        CC->takeKey(static_cast<QKeyEvent *>(event));
        return true;
    }
    return QTableView::event(event);
}

bool CustomListBox::Event_CellClick(int row, int column, Qt::KeyboardModifiers modifiers)
{
    debugLog(QStringLiteral("Cell (%1,%2) Clicked, Value = %3").arg(row).arg(column).arg(Cell(row, column)));

    const bool extending = column >= 1 && CurrentRow >= 0 && (modifiers & (Qt::ControlModifier | Qt::ShiftModifier));
    if (!extending) {
        if (CC->isVisible())
            CC->Deactivate();
        if (column < 1 || column > fieldsPerSeg())
            return false;
        setListIndex(-1);
        if (row < 1 && column < 2)
            return true; // the first segment's time is always 0
        // An edit scrolled out of sight is not committed; its extra cells must
        // not take the new cell's text, which may be of another column.
        SelectedCells.clear();
        StartEditingCell(row, column);
        return true;
    }

    if (column != CurrentColumn || row == CurrentRow) {
        QApplication::beep();
    } else if (modifiers & Qt::ShiftModifier) {
        const QList<SelectedCell> previous = std::exchange(SelectedCells, {});
        for (const SelectedCell &cell : previous)
            repaintCell(cell.row, cell.column);
        for (int r = std::min(CurrentRow, row); r <= std::max(CurrentRow, row); ++r) {
            SelectedCells.append({r, column});
            repaintCell(r, column);
        }
    } else {
        SelectedCells.append({row, column});
        repaintCell(row, column);
    }
    if (CC->isVisible())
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
    m_columnSettings.swapItemsAt(first, second);
    m_model->swapColumns(first, second);
    UpdateColumn(first);
    UpdateColumn(second);
}

// --- row dragging ------------------------------------------------------------

void CustomListBox::startDrag(Qt::DropActions)
{
    if (SelCount() == 0)
        return;
    auto *data = new QMimeData;
    data->setData(QString(GridModel::RowDragFormat), {});
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::MoveAction);
}

void CustomListBox::dropEvent(QDropEvent *event)
{
    if (event->source() != this || !event->mimeData()->hasFormat(QString(GridModel::RowDragFormat))) {
        event->ignore();
        return;
    }
    dropSelectedRows(dropRowAt(event->position().toPoint().y()), event->modifiers());
    // The move is done here; the drag source must not remove anything.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
}

void CustomListBox::dropSelectedRows(int before, Qt::KeyboardModifiers modifiers)
{
    Event_DragReorderRows(modifiers);
    QList<int> rows;
    for (const QModelIndex &index : selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    m_firstMovedRow = m_model->moveRows(rows, before);
}

int CustomListBox::dropRowAt(int y) const
{
    const int row = rowAt(y);
    if (row < 0)
        return ListCount();
    return y >= rowViewportPosition(row) + rowHeight(row) / 2 ? row + 1 : row;
}

void CustomListBox::Event_DragReorderRows(Qt::KeyboardModifiers modifiers)
{
    // An edit left open out of sight would commit into whichever segment
    // moves to its row.
    CC->Cancel();
    SelectedRows.clear();
    // Copies that would take the session past its largest segment count are
    // not made: the drag only moves the rows then.
    if ((modifiers & Qt::AltModifier) && ListCount() + SelCount() <= tvqSession::MaxSegments) {
        for (int row = 0; row < ListCount(); ++row) {
            if (Selected(row))
                SelectedRows.append(row);
        }
    }
    DragReorderTimer.start();
}

void CustomListBox::DragReorderRowsComplete()
{
    for (int i = 0; i < SelectedRows.size(); ++i) {
        const int copyAt = SelectedRows[i];
        m_model->insertBlankRow(copyAt);
        if (copyAt <= m_firstMovedRow)
            ++m_firstMovedRow;
        m_model->copyRow(m_firstMovedRow + i, copyAt);
    }
    ShowDiffs = false;
    tvqSession::Update(*this);
}

// --- the editor and scrolling ------------------------------------------------

int CustomListBox::GetColumnLeft() const
{
    return viewport()->x() + columnViewportPosition(CurrentColumn);
}

int CustomListBox::GetRowTop() const
{
    return viewport()->y() + (CurrentRow - ScrollPosition()) * rowPitch() - 2;
}

int CustomListBox::rowUnder(int y) const
{
    const int inRows = y - horizontalHeader()->height();
    if (inRows < 0 || inRows >= viewport()->height())
        return -1;
    return rowAt(inRows);
}

int CustomListBox::columnUnder(int x) const
{
    if (x < 0 || x >= viewport()->width())
        return -1;
    return columnAt(x);
}

void CustomListBox::AutoScroll()
{
    const int y1 = GetRowTop() + 10 - viewport()->y();
    const int y2 = y1 + 2 * rowPitch();
    const int x1 = GetColumnLeft() - viewport()->x() - 10;
    const int h = WidthActual(CurrentColumn);
    if (rowUnder(y1) < 0)
        setScrollPosition(ScrollPosition() - 1);
    if (rowUnder(y2) < 0)
        setScrollPosition(ScrollPosition() + 1);
    if (columnUnder(x1) < 0)
        setScrollPositionX(ScrollPositionX() - h);
    if (columnUnder(x1 + 2 * h) < 0)
        setScrollPositionX(ScrollPositionX() + h);
}

bool CustomListBox::editedCellInSight() const
{
    if (CurrentRow < 0 || CurrentColumn < 0)
        return false;
    const int rowTop = rowViewportPosition(CurrentRow);
    const bool rowShows = rowTop + rowHeight(CurrentRow) > 0 && rowTop < viewport()->height();
    // A column scrolled in under the grid's left edge takes its editor away.
    const int columnLeft = columnViewportPosition(CurrentColumn);
    const bool columnShows = columnLeft > 0 && columnLeft < viewport()->width();
    return rowShows && columnShows;
}

void CustomListBox::hideEditor()
{
    if (CC->isAncestorOf(QApplication::focusWidget()) || CC->hasFocus())
        setFocus(Qt::OtherFocusReason);
    CC->hide();
}

void CustomListBox::followEditedCell()
{
    if (CurrentRow < 0)
        return;
    CC->move(GetColumnLeft(), GetRowTop());
    if (!editedCellInSight())
        hideEditor();
    else if (CC->isHidden())
        CC->Show();
}
