#pragma once

#include <QString>

// The one text equality of the updater, for labels and file names alike. It
// ignores letter case, as the device's FAT volume does.
inline bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
