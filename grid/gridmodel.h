#pragma once

#include "grid/cellstore.h"

#include <QAbstractTableModel>

#include <array>
#include <functional>

// The grid's rows and the list's own column properties (heading, alignment
// and its offset) over the compact cell texts. Texts become QStrings only
// when a view asks for them.
class GridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The alignment codes of the list: 1 left, 2 centre, 3 right.
    enum Alignment { Left = 1, Centre = 2, Right = 3 };
    enum Role { AlignmentOffsetRole = Qt::UserRole };

    explicit GridModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    Qt::DropActions supportedDropActions() const override;
    // Rows dragged within the grid carry only this mark; the grid moves them.
    static constexpr QLatin1StringView RowDragFormat{"application/x-corvisa-grid-rows"};
    QStringList mimeTypes() const override { return {RowDragFormat}; }

    // Shown columns, at most CellStore::MaxColumns; texts of columns that
    // drop out are kept.
    void setColumnCount(int count);

    const CellStore &cells() const { return m_cells; }
    void setCell(int row, int column, QAnyStringView text);
    // Tab-separated texts of the shown columns.
    QString rowText(int row) const;
    void setRowText(int row, QStringView text);

    void insertBlankRow(int row);
    void appendRow(const QStringList &texts);
    void removeRow(int row);
    // Replaces every row: fill writes the new rows into the empty store.
    void replaceRows(const std::function<void(CellStore &)> &fill);

    void swapColumns(int first, int second);
    void copyRow(int from, int to);
    // See CellStore::moveRows; persistent indexes (the selection) move along.
    int moveRows(const QList<int> &rows, int destination);

    QString heading(int column) const { return m_columns[std::size_t(column)].heading; }
    void setHeading(int column, const QString &heading);
    int alignment(int column) const { return m_columns[std::size_t(column)].alignment; }
    void setAlignment(int column, int alignment);
    int alignmentOffset(int column) const { return m_columns[std::size_t(column)].alignmentOffset; }
    void setAlignmentOffset(int column, int offset);

private:
    struct ColumnLook
    {
        QString heading;
        int alignment = Left;
        int alignmentOffset = 0;
    };

    void columnChanged(int column);

    CellStore m_cells;
    int m_columnCount = CellStore::MaxColumns;
    std::array<ColumnLook, CellStore::MaxColumns> m_columns;
};
