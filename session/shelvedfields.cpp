/*
 * Keeps a byte-per-field copy of a fixed run of fields for every row, so values the session's
 * records cannot hold can be read back later. shelve fills the copy, value reads one cell, and
 * rearrange moves rows along with the segments.
 */
#include "session/shelvedfields.h"

#include <algorithm>

void ShelvedFields::shelve(int rows, const std::function<quint16(int, int)> &valueOf)
{
    // Replaces any earlier copy. Each value keeps only its low byte, because char() truncates the
    // quint16.
    m_values = QByteArray(qsizetype(rows) * Count, '\0');
    for (int row = 0; row < rows; ++row) {
        for (int i = 0; i < Count; ++i)
            m_values[qsizetype(row) * Count + i] = char(valueOf(row, FirstField + i));
    }
}

std::optional<quint8> ShelvedFields::value(int row, int field) const
{
    // Row-major offset: row 3, field 12 gives 3*10 + 12 - 10 = 32.
    const qsizetype at = qsizetype(row) * Count + field - FirstField;
    // An empty copy, a field outside the run, a negative row or a row past the copy all read as
    // absent.
    if (m_values.isEmpty() || field < FirstField || field >= FirstField + Count || row < 0 || at >= m_values.size())
        return std::nullopt;
    return quint8(m_values[at]);
}

void ShelvedFields::rearrange(const QList<int> &sources)
{
    if (m_values.isEmpty())
        return;
    QByteArray rearranged(sources.size() * Count, '\0');
    for (qsizetype row = 0; row < sources.size(); ++row) {
        const qsizetype from = qsizetype(sources[row]) * Count;
        // A negative source, or a source past the copy, leaves that row at zeros.
        if (sources[row] >= 0 && from < m_values.size())
            std::copy_n(m_values.constData() + from, Count, rearranged.data() + row * Count);
    }
    m_values = std::move(rearranged);
}
