#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ostream>
#include <vector>

// A session file whose header claims more segments than its records hold,
// and the count a repair must give it: the whole records it holds.
struct ShortSessionFile
{
    const char *name;
    QByteArray image;
    quint16 repairedCount;
};

inline void PrintTo(const ShortSessionFile &file, std::ostream *out)
{
    *out << file.name;
}

// Word 0 counts three segments, the file holds two records.
QByteArray damagedFile();

// Files short by one record, by thousands, by half a record, of version 1,
// and with no record at all.
std::vector<ShortSessionFile> shortSessionFiles();
