#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <map>

// Texts the user put into cells that the image does not hold as they
// stand: a text that names no value, a number written otherwise than the
// grid writes it, a field the records cannot hold. Kept by row and field;
// they travel with their rows.
class TypedTexts
{
public:
    void clear() { m_rows.clear(); }

    const QString *find(int row, int field) const;
    bool rowHasTexts(int row) const { return m_rows.count(row) != 0; }
    void set(int row, int field, const QString &text) { m_rows[row][field] = text; }
    void erase(int row, int field);

    // Row i gets the texts of row sources[i], none for a source of -1.
    void rearrange(const QList<int> &sources);
    // Drops every text for which drop(row, field, text) holds.
    void eraseIf(const std::function<bool(int row, int field, const QString &text)> &drop);

private:
    std::map<int, std::map<int, QString>> m_rows;
};
