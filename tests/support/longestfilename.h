#pragma once

#include <QString>

// A session file name as long as a folder entry may be. Such a file can be
// written, but a save onto it fails at its very last step: the new bytes,
// written and synced without a name, first take a longer spare name beside
// the file before they replace it, and no name may be that long.
inline QString longestFileName()
{
    return QString(251, u'a') + QStringLiteral(".tvq");
}
