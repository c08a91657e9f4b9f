#include "session/imagedelta.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

constexpr qsizetype RangeHeader = 8;

void appendRange(QByteArray &ranges, const QByteArray &earlier, qsizetype offset, qsizetype length)
{
    char header[RangeHeader];
    qToLittleEndian(quint32(offset), header);
    qToLittleEndian(quint32(length), header + 4);
    ranges.append(header, RangeHeader);
    ranges.append(earlier.constData() + offset, length);
}

// The first offset from 'from' on where a and b differ, or 'end'. Whole
// blocks are passed over by memcmp, which runs at memory speed; only the
// block that differs is searched byte by byte.
qsizetype firstDifference(const char *a, const char *b, qsizetype from, qsizetype end)
{
    constexpr qsizetype Block = 256;
    while (end - from >= Block && std::memcmp(a + from, b + from, Block) == 0)
        from += Block;
    return std::mismatch(a + from, a + end, b + from).first - a;
}

// How many bytes the two images end with alike, up to 'limit'.
qsizetype sharedTail(const QByteArray &earlier, const QByteArray &later, qsizetype limit)
{
    constexpr qsizetype Block = 256;
    const char *a = earlier.constEnd();
    const char *b = later.constEnd();
    qsizetype shared = 0;
    while (limit - shared >= Block && std::memcmp(a - shared - Block, b - shared - Block, Block) == 0)
        shared += Block;
    while (shared < limit && a[-shared - 1] == b[-shared - 1])
        ++shared;
    return shared;
}

} // namespace

ImageDelta ImageDelta::between(const QByteArray &earlier, const QByteArray &later)
{
    ImageDelta delta;
    delta.m_earlierSize = earlier.size();
    // Rows inserted or removed shift everything after them: the bytes both
    // images end with are kept out of the ranges and taken from the later
    // image on the way back.
    delta.m_sharedTail = sharedTail(earlier, later, std::min(earlier.size(), later.size()));
    const qsizetype earlierFront = earlier.size() - delta.m_sharedTail;
    const qsizetype common = std::min(earlierFront, later.size() - delta.m_sharedTail);
    const char *a = earlier.constData();
    const char *b = later.constData();

    qsizetype offset = 0;
    while (offset < common) {
        offset = firstDifference(a, b, offset, common);
        if (offset >= common)
            break;
        // The range runs on while the next difference is near.
        qsizetype end = offset + 1;
        for (qsizetype next = end; next < common && next - end < MergeGap; ++next) {
            if (a[next] != b[next])
                end = next + 1;
        }
        appendRange(delta.m_ranges, earlier, offset, end - offset);
        offset = end;
        if (delta.m_ranges.size() > earlier.size())
            break;
    }
    if (earlierFront > common)
        appendRange(delta.m_ranges, earlier, common, earlierFront - common);

    if (delta.m_ranges.size() > earlier.size()) {
        delta.m_ranges = earlier;
        delta.m_whole = true;
    } else {
        delta.m_ranges.squeeze();
    }
    return delta;
}

QByteArray ImageDelta::restore(const QByteArray &later) const
{
    if (m_whole)
        return m_ranges;
    QByteArray earlier = later.first(later.size() - m_sharedTail);
    earlier.resize(m_earlierSize - m_sharedTail, '\0');
    const char *p = m_ranges.constData();
    const char *end = p + m_ranges.size();
    while (p < end) {
        const qsizetype offset = qFromLittleEndian<quint32>(p);
        const qsizetype length = qFromLittleEndian<quint32>(p + 4);
        std::copy_n(p + RangeHeader, length, earlier.data() + offset);
        p += RangeHeader + length;
    }
    earlier.append(later.last(m_sharedTail));
    return earlier;
}
