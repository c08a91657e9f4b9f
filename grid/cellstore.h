#pragma once

#include <QAnyStringView>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// The texts of every grid cell, row by row, in small fixed buffers: a cell of
// up to 15 Latin-1 characters lives inline; anything longer or wider goes to
// a side list. The columns always number MaxColumns, so texts in columns that
// the grid does not show right now survive until they are shown again.
class CellStore
{
public:
    static constexpr int MaxColumns = 21;
    static constexpr int InlineCapacity = 15;

    CellStore() = default;
    CellStore(const CellStore &) = delete;
    CellStore &operator=(const CellStore &) = delete;
    CellStore(CellStore &&) = default;
    CellStore &operator=(CellStore &&) = default;

    int rowCount() const { return int(m_rows.size()); }
    void clear();
    void reserve(int rows);

    void appendRow();
    // Blank rows at row; the rows from there on move down.
    void insertRows(int row, int count);
    void removeRows(int row, int count);

    // Valid until the store changes.
    QAnyStringView view(int row, int column) const;
    QString text(int row, int column) const { return view(row, column).toString(); }
    bool textEquals(int row, int column, QAnyStringView text) const;
    void setText(int row, int column, QAnyStringView text);

    void swapColumns(int first, int second);
    void copyRow(int from, int to);
    // Moves the rows listed (ascending, no repeats) to stand together before
    // the row that was at destination (rowCount() for the end); returns the
    // new index of the first moved row.
    int moveRows(const QList<int> &rows, int destination);

private:
    struct Cell
    {
        static constexpr std::uint8_t Overflow = 0xFF;
        std::uint8_t size = 0; // Overflow: the text is m_overflow[slot()]
        char text[InlineCapacity] = {};

        bool isOverflow() const { return size == Overflow; }
        std::uint32_t slot() const;
        void setSlot(std::uint32_t slot);
    };
    static_assert(sizeof(Cell) == 16);
    using Row = std::array<Cell, MaxColumns>;

    void release(Cell &cell);
    void storeLong(Cell &cell, QString text);

    std::vector<Row> m_rows;
    std::vector<QString> m_overflow;
    std::vector<std::uint32_t> m_freeSlots;
};
