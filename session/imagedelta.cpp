#include "session/imagedelta.h"

#include <QtEndian>

#include <algorithm>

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

} // namespace

ImageDelta ImageDelta::between(const QByteArray &earlier, const QByteArray &later)
{
    ImageDelta delta;
    delta.m_earlierSize = earlier.size();
    const qsizetype common = std::min(earlier.size(), later.size());
    const char *a = earlier.constData();
    const char *b = later.constData();

    qsizetype offset = 0;
    while (offset < common) {
        offset = std::mismatch(a + offset, a + common, b + offset).first - a;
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
    if (earlier.size() > common)
        appendRange(delta.m_ranges, earlier, common, earlier.size() - common);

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
    QByteArray earlier = later;
    earlier.resize(m_earlierSize, '\0');
    const char *p = m_ranges.constData();
    const char *end = p + m_ranges.size();
    while (p < end) {
        const qsizetype offset = qFromLittleEndian<quint32>(p);
        const qsizetype length = qFromLittleEndian<quint32>(p + 4);
        std::copy_n(p + RangeHeader, length, earlier.data() + offset);
        p += RangeHeader + length;
    }
    return earlier;
}
