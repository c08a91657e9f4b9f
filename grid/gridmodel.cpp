/*
 * A table model over a SessionDocument that forwards the document's reset, insert, remove, move
 * and rebuild signals as the model notifications views expect. Rows are the document's segments,
 * and columns are a count clamped to the laid-out columns. Each column maps to a field through the
 * document's column order. Texts, alignments and headings are computed when asked for. Edits pass
 * through setData or setTexts, which send only editable cells to the document's setTexts. The
 * document's rebuild signal then marks every text changed.
 */
#include "grid/gridmodel.h"

#include "session/sessiondocument.h"

#include <algorithm>

GridModel::GridModel(SessionDocument &document, QObject *parent)
    : QAbstractTableModel(parent)
    , m_document(document)
{
    // The connections are made in the constructor so that no document change goes unreported to
    // views.
    followDocument();
}

void GridModel::followDocument()
{
    // Each begin is forwarded as the document emits it, so every begin and end pair stays matched.
    connect(&m_document, &SessionDocument::aboutToReset, this, &GridModel::beginResetModel);
    connect(&m_document, &SessionDocument::reset, this, &GridModel::endResetModel);
    connect(&m_document, &SessionDocument::rowsAboutToBeInserted, this,
            [this](int first, int last) { beginInsertRows({}, first, last); });
    connect(&m_document, &SessionDocument::rowsInserted, this, &GridModel::endInsertRows);
    connect(&m_document, &SessionDocument::rowsAboutToBeRemoved, this,
            [this](int first, int last) { beginRemoveRows({}, first, last); });
    connect(&m_document, &SessionDocument::rowsRemoved, this, &GridModel::endRemoveRows);
    // Moves are reported as a layout change, which keeps rows and columns but lets persistent
    // indexes be remapped.
    connect(&m_document, &SessionDocument::rowsAboutToMove, this,
            [this] { emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint); });
    connect(&m_document, &SessionDocument::rowsMoved, this, [this](const QList<int> &newRowOf) {
        // The selection and the current row move along with their rows.
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex &old : before)
            after.append(index(newRowOf.value(old.row(), old.row()), old.column()));
        changePersistentIndexList(before, after);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    });
    connect(&m_document, &SessionDocument::rebuilt, this, &GridModel::allTextsChanged);
}

void GridModel::allTextsChanged()
{
    // With no rows or no columns there is no valid corner index to report.
    if (rowCount() > 0 && m_columnCount > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, m_columnCount - 1), {Qt::DisplayRole});
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_document.rowCount();
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columnCount;
}

int GridModel::fieldOf(int column) const
{
    // Columns past the document's column order read as -1.
    return m_document.columnFields().value(column, -1);
}

QString GridModel::text(int row, int column) const
{
    // Column -1 joins every shown column, the segment number included: for example, row 3 gives
    // "3", a tab, then the field texts.
    if (column == -1) {
        QStringList texts;
        for (int shown = 0; shown < m_columnCount; ++shown)
            texts << text(row, shown);
        return texts.join(u'\t');
    }
    // Columns past the laid-out ones have no text.
    if (row < 0 || row >= rowCount() || column < 0 || column >= ColumnSetting::LaidOutColumns)
        return {};
    return column == 0 ? QString::number(row) : m_document.text(row, fieldOf(column));
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::AccessibleTextRole: return text(index.row(), index.column());
    case Qt::TextAlignmentRole: {
        const int code = settingOf(index.column()).Alignment;
        // Unknown alignment codes fall back to left.
        const Qt::Alignment horizontal = code == ColumnSetting::Right    ? Qt::AlignRight
                                         : code == ColumnSetting::Centre ? Qt::AlignHCenter
                                                                         : Qt::AlignLeft;
        return int(horizontal | Qt::AlignVCenter);
    }
    case AlignmentOffsetRole: return settingOf(index.column()).AlignmentOffset;
    default: return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Headings exist only for shown horizontal sections; anything else goes to the base model.
    if (orientation == Qt::Horizontal && section >= 0 && section < m_columnCount
        && (role == Qt::DisplayRole || role == Qt::AccessibleTextRole))
        return settingOf(section).Heading;
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled; // drops land between rows
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    // The columns that carry the session's fields take edits.
    if (index.column() >= 1 && index.column() <= m_document.fieldsPerSegment())
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Edits in other roles, or on cells that take none, are refused with false.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    setTexts({index}, value.toString());
    return true;
}

void GridModel::setTexts(const QModelIndexList &cells, const QString &text)
{
    QList<SessionDocument::CellText> texts;
    for (const QModelIndex &cell : cells) {
        // Cells that take no edits are dropped from the batch without notice.
        if (flags(cell) & Qt::ItemIsEditable)
            texts.append({cell.row(), fieldOf(cell.column()), text});
    }
    m_document.setTexts(texts);
}

Qt::DropActions GridModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

void GridModel::setColumnCount(int count)
{
    // The count is clamped first; an equal count sends no notification.
    count = std::clamp(count, 0, int(ColumnSetting::LaidOutColumns));
    if (count > m_columnCount) {
        beginInsertColumns({}, m_columnCount, count - 1);
        m_columnCount = count;
        endInsertColumns();
    } else if (count < m_columnCount) {
        beginRemoveColumns({}, count, m_columnCount - 1);
        m_columnCount = count;
        endRemoveColumns();
    }
}

void GridModel::swapColumns(int first, int second)
{
    // The document holds the column order, so the swap is stored there, and fieldOf sees it.
    QList<int> fields = m_document.columnFields();
    fields.swapItemsAt(first, second);
    m_document.setColumnFields(fields);
    for (int column : {first, second}) {
        // Columns past the shown count have no heading or cells to refresh.
        if (column >= m_columnCount)
            continue;
        emit headerDataChanged(Qt::Horizontal, column, column);
        if (rowCount() > 0)
            emit dataChanged(index(0, column), index(rowCount() - 1, column));
    }
}
