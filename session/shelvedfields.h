#pragma once

#include <QByteArray>
#include <QList>

#include <functional>
#include <optional>

// The values of fields 10 to 19 while the session's records cannot hold
// them: a version-2 session switched to version 1 keeps what those columns
// showed, so switching back brings it back. One byte per field and row;
// the rows travel with the segments.
class ShelvedFields
{
public:
    static constexpr int FirstField = 10;
    static constexpr int Count = 10;

    void clear() { m_values.clear(); }
    // Every row's values, from what fields 10-19 held.
    void shelve(int rows, const std::function<quint16(int row, int field)> &valueOf);

    std::optional<quint8> value(int row, int field) const;
    // Row i gets the values of row sources[i], zeros for a source of -1.
    void rearrange(const QList<int> &sources);

private:
    QByteArray m_values;
};
