#include "grid/gridmodel.h"

#include <algorithm>

GridModel::GridModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_cells.rowCount();
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columnCount;
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return m_cells.text(index.row(), index.column());
    case Qt::TextAlignmentRole: {
        const int code = alignment(index.column());
        const Qt::Alignment horizontal = code == Right ? Qt::AlignRight : code == Centre ? Qt::AlignHCenter : Qt::AlignLeft;
        return int(horizontal | Qt::AlignVCenter);
    }
    case AlignmentOffsetRole:
        return alignmentOffset(index.column());
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= 0 && section < m_columnCount
        && (role == Qt::DisplayRole || role == Qt::AccessibleTextRole))
        return heading(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled; // drops land between rows
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

Qt::DropActions GridModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

void GridModel::setColumnCount(int count)
{
    count = std::clamp(count, 0, CellStore::MaxColumns);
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

void GridModel::setCell(int row, int column, QAnyStringView text)
{
    if (row < 0 || row >= m_cells.rowCount() || column < 0 || column >= CellStore::MaxColumns)
        return;
    // A rebuild rewrites every row number; most stay as they were.
    if (m_cells.textEquals(row, column, text))
        return;
    m_cells.setText(row, column, text);
    if (column < m_columnCount) {
        const QModelIndex changed = index(row, column);
        emit dataChanged(changed, changed, {Qt::DisplayRole});
    }
}

QString GridModel::rowText(int row) const
{
    QString text;
    for (int column = 0; column < m_columnCount; ++column) {
        if (column > 0)
            text += u'\t';
        text += m_cells.text(row, column);
    }
    return text;
}

void GridModel::setRowText(int row, QStringView text)
{
    int column = 0;
    for (QStringView field : text.tokenize(u'\t')) {
        if (column >= m_columnCount)
            break;
        m_cells.setText(row, column++, field);
    }
    if (m_columnCount > 0)
        emit dataChanged(index(row, 0), index(row, m_columnCount - 1), {Qt::DisplayRole});
}

void GridModel::insertBlankRow(int row)
{
    row = std::clamp(row, 0, m_cells.rowCount());
    beginInsertRows({}, row, row);
    m_cells.insertRows(row, 1);
    endInsertRows();
}

void GridModel::appendRow(const QStringList &texts)
{
    const int row = m_cells.rowCount();
    beginInsertRows({}, row, row);
    m_cells.appendRow();
    for (int column = 0; column < std::min<int>(int(texts.size()), CellStore::MaxColumns); ++column)
        m_cells.setText(row, column, texts[column]);
    endInsertRows();
}

void GridModel::removeRow(int row)
{
    if (row < 0 || row >= m_cells.rowCount())
        return;
    beginRemoveRows({}, row, row);
    m_cells.removeRows(row, 1);
    endRemoveRows();
}

void GridModel::replaceRows(const std::function<void(CellStore &)> &fill)
{
    beginResetModel();
    m_cells.clear();
    fill(m_cells);
    endResetModel();
}

void GridModel::swapColumns(int first, int second)
{
    m_cells.swapColumns(first, second);
    for (int column : {first, second}) {
        if (column < m_columnCount && m_cells.rowCount() > 0)
            emit dataChanged(index(0, column), index(m_cells.rowCount() - 1, column), {Qt::DisplayRole});
    }
}

void GridModel::copyRow(int from, int to)
{
    m_cells.copyRow(from, to);
    if (m_columnCount > 0)
        emit dataChanged(index(to, 0), index(to, m_columnCount - 1), {Qt::DisplayRole});
}

int GridModel::moveRows(const QList<int> &rows, int destination)
{
    if (rows.isEmpty())
        return destination;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    const int first = m_cells.moveRows(rows, destination);

    const auto newRow = [&](int row) {
        const auto moved = std::lower_bound(rows.begin(), rows.end(), row);
        if (moved != rows.end() && *moved == row)
            return first + int(moved - rows.begin());
        const int withoutMoved = row - int(moved - rows.begin());
        return withoutMoved >= first ? withoutMoved + int(rows.size()) : withoutMoved;
    };
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &old : before)
        after.append(index(newRow(old.row()), old.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    return first;
}

void GridModel::setHeading(int column, const QString &heading)
{
    m_columns[std::size_t(column)].heading = heading;
    columnChanged(column);
}

void GridModel::setAlignment(int column, int alignment)
{
    m_columns[std::size_t(column)].alignment = alignment;
    columnChanged(column);
}

void GridModel::setAlignmentOffset(int column, int offset)
{
    m_columns[std::size_t(column)].alignmentOffset = offset;
    columnChanged(column);
}

void GridModel::columnChanged(int column)
{
    if (column >= m_columnCount)
        return;
    emit headerDataChanged(Qt::Horizontal, column, column);
    if (m_cells.rowCount() > 0)
        emit dataChanged(index(0, column), index(m_cells.rowCount() - 1, column), {Qt::TextAlignmentRole});
}
