#pragma once

#include <QtGlobal>

// A percent field holds the percentage times 2.55, rounded up; a byte shows
// as its percentage rounded half up. So of the 256 bytes only the 101 that a
// whole percentage gives survive a refill and rebuild unchanged; a pasted
// fraction ("38.5%" is 99) can store one of the others.
namespace PercentBytes {

constexpr quint8 ofPercent(int percent)
{
    return quint8((percent * 255 + 99) / 100);
}

constexpr int shownPercent(quint8 byte)
{
    return (byte * 200 + 255) / 510;
}

// The byte a refill and rebuild makes of a stored byte.
constexpr quint8 rebuilt(quint8 byte)
{
    return ofPercent(shownPercent(byte));
}

static_assert(ofPercent(50) == 128 && ofPercent(100) == 255 && ofPercent(1) == 3);
static_assert(shownPercent(99) == 39 && rebuilt(99) == 100 && rebuilt(128) == 128 && rebuilt(1) == 0);

} // namespace PercentBytes
