/*
 * Keeps each cell's text in a 16-byte Cell. Such a cell holds either a length byte and up to 15
 * one-byte characters, or the marker Overflow and a slot number into m_overflow. Every path that
 * overwrites or drops a cell calls release first, which clears the slot's string and pushes the
 * slot on m_freeSlots. storeLong takes slots from there before growing m_overflow. view hands out
 * a Latin-1 view of the inline bytes or a view of the overflow string.
 */
#include "grid/cellstore.h"

#include <algorithm>
#include <cstring>

std::uint32_t CellStore::Cell::slot() const
{
    // The slot number lives in the first four text bytes; memcpy reads them whatever their
    // alignment.
    std::uint32_t value;
    std::memcpy(&value, text, sizeof value);
    return value;
}

void CellStore::Cell::setSlot(std::uint32_t value)
{
    size = Overflow;
    std::memcpy(text, &value, sizeof value);
}

void CellStore::clear()
{
    m_rows.clear();
    m_overflow.clear();
    m_freeSlots.clear();
}

void CellStore::reserve(int rows)
{
    m_rows.reserve(std::size_t(std::max(rows, 0)));
}

void CellStore::appendRow()
{
    m_rows.emplace_back();
}

void CellStore::insertRows(int row, int count)
{
    // New rows are value-initialised cells of size 0, so they own no slot and need no release.
    m_rows.insert(m_rows.begin() + row, std::size_t(count), Row{});
}

void CellStore::removeRows(int row, int count)
{
    // Releasing before the erase returns the rows' overflow slots to the free list.
    for (int r = row; r < row + count; ++r) {
        for (Cell &cell : m_rows[std::size_t(r)])
            release(cell);
    }
    m_rows.erase(m_rows.begin() + row, m_rows.begin() + row + count);
}

QAnyStringView CellStore::view(int row, int column) const
{
    const Cell &cell = m_rows[std::size_t(row)][std::size_t(column)];
    if (cell.isOverflow())
        return m_overflow[cell.slot()];
    return QLatin1StringView(cell.text, cell.size);
}

bool CellStore::textEquals(int row, int column, QAnyStringView other) const
{
    return QAnyStringView::equal(view(row, column), other);
}

void CellStore::setText(int row, int column, QAnyStringView text)
{
    Cell &cell = m_rows[std::size_t(row)][std::size_t(column)];
    release(cell);
    // Inline storage keeps one byte per character, so only characters below 0x100 fit. Latin-1
    // always does, UTF-16 does when each unit is below 0x100, and UTF-8 only as plain ASCII. UTF-8
    // "é", for example, is two bytes of 0x80 or more, so it goes to overflow.
    const bool fitsInline = text.size() <= InlineCapacity && text.visit([](auto view) {
        using View = decltype(view);
        if constexpr (std::is_same_v<View, QLatin1StringView>)
            return true;
        else if constexpr (std::is_same_v<View, QUtf8StringView>)
            return std::all_of(view.begin(), view.end(), [](auto c) { return uchar(c) < 0x80; });
        else
            return std::all_of(view.begin(), view.end(), [](QChar c) { return c.unicode() < 0x100; });
    });
    if (!fitsInline) {
        storeLong(cell, text.toString());
        return;
    }
    text.visit([&cell](auto view) {
        using View = decltype(view);
        qsizetype i = 0;
        if constexpr (std::is_same_v<View, QStringView>) {
            for (QChar c : view)
                cell.text[i++] = char(c.unicode());
        } else {
            for (auto c : view)
                cell.text[i++] = char(c);
        }
        // At most InlineCapacity, 15, so an inline size never equals Overflow.
        cell.size = std::uint8_t(i);
    });
}

void CellStore::swapColumns(int first, int second)
{
    for (Row &row : m_rows)
        std::swap(row[std::size_t(first)], row[std::size_t(second)]);
}

void CellStore::copyRow(int from, int to)
{
    if (from == to)
        return;
    const Row &source = m_rows[std::size_t(from)];
    Row &target = m_rows[std::size_t(to)];
    // An overflow source gets a slot of its own in the target, so the two cells never share one
    // that a later release would clear under the other.
    for (std::size_t c = 0; c < target.size(); ++c) {
        release(target[c]);
        if (source[c].isOverflow())
            storeLong(target[c], m_overflow[source[c].slot()]);
        else
            target[c] = source[c];
    }
}

int CellStore::moveRows(const QList<int> &rows, int destination)
{
    std::vector<Row> moved;
    moved.reserve(std::size_t(rows.size()));
    int before = 0; // moved rows that stood above the destination
    for (int row : rows) {
        // The cell is copied with its slot number, and erase does not release it, so the slot
        // moves with the row.
        moved.push_back(m_rows[std::size_t(row)]);
        if (row < destination)
            ++before;
    }
    // Drop the moved rows from the back, so earlier indexes stay valid.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        m_rows.erase(m_rows.begin() + *it);
    // For rows {1, 3} and destination 5, before is 2. Once both are erased, the row that stood at
    // 5 is at 3, so they are inserted at 3.
    const int first = destination - before;
    m_rows.insert(m_rows.begin() + first, moved.begin(), moved.end());
    return first;
}

void CellStore::release(Cell &cell)
{
    if (cell.isOverflow()) {
        m_overflow[cell.slot()].clear();
        m_freeSlots.push_back(cell.slot());
    }
    cell.size = 0;
}

void CellStore::storeLong(Cell &cell, QString text)
{
    std::uint32_t slot;
    if (m_freeSlots.empty()) {
        slot = std::uint32_t(m_overflow.size());
        m_overflow.push_back(std::move(text));
    } else {
        slot = m_freeSlots.back();
        m_freeSlots.pop_back();
        m_overflow[slot] = std::move(text);
    }
    cell.setSlot(slot);
}
