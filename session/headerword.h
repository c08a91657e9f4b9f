#pragma once

#include <QtGlobal>

// The words of a session's header, each named by its number in the file.
enum class HeaderWord : quint8 {
    Count = 0,            // segments counted
    FirstRecord = 1,      // word index of segment 0, plus one
    Length = 2,           // session length in whole seconds
    Version = 3,          // format version
    ColorControlMode = 4, // index into the colour control mode names
    GlobalColorSet = 5,   // index into the colour-set names
};

// Where a header word lies in the file, in bytes: one 16-bit word after
// another from the start.
constexpr quint64 byteOffset(HeaderWord word)
{
    return 2 * quint64(word);
}
