/*
 * Matches texts to the fixed name tables and reads entries by index.
 */
#include "session/nametables.h"

namespace NameTables {

std::optional<quint16> indexOf(std::span<const QLatin1StringView> table, QAnyStringView text)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The size test is a cheap first rejection; the comparison ignores case, so "sine" finds
        // index 0 of Waveforms.
        if (table[i].size() == text.size() && QAnyStringView::compare(table[i], text, Qt::CaseInsensitive) == 0) {
            return quint16(i);
        }
    }
    return std::nullopt;
}

QLatin1StringView nameAt(std::span<const QLatin1StringView> table, quint32 index)
{
    // An out-of-range index gives an empty view rather than reading past the table.
    return index < table.size() ? table[index] : QLatin1StringView();
}

} // namespace NameTables
