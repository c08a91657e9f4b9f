/*
 * Builds a session from an image, or from an empty one, and works out from the header where the
 * records lie: the session length, the record count, field offsets and a new order of records.
 * Length, count and offsets are worked out so that a wrapped SegsStart, or a header pointing past
 * the image, gives 0 or nothing rather than an overflowed position.
 */
#include "session/tvqsession.h"

#include <algorithm>
#include <limits>

namespace {

constexpr qsizetype EmptyImageSize = 20;

} // namespace

tvqSession::tvqSession()
    : m_raw(EmptyImageSize, '\0')
{}

tvqSession::tvqSession(QByteArray image)
    : m_raw(std::move(image))
{}

quint32 tvqSession::CalcSessTime() const
{
    // At most 65535 words of at most 65535 each, so the sum fits 32 bits; 905 + 1234 = 2139
    // hundredths gives 21 seconds.
    quint32 hundredths = 0;
    // Below the minimum, SegsStart can wrap to 2^64 - 1, so each word goes through
    // fieldWordOffset's wide arithmetic; at or above it, SegsStart is at most 65534 and plain
    // offsets cannot overflow.
    if (!laysOutRecords()) {
        for (int n = 0; n < segmentCount(); ++n)
            hundredths += segment(n).Value(0);
        return hundredths / 100;
    }
    // Field 0 leads every record.
    const quint64 recordBytes = 2 * quint64(SegLength());
    quint64 offset = 2 * SegsStart();
    for (int n = 0; n < segmentCount(); ++n, offset += recordBytes)
        hundredths += readWord(offset).value_or(0);
    return hundredths / 100;
}

quint64 tvqSession::wholeRecords() const
{
    const quint64 recordBytes = 2 * quint64(SegLength());
    const quint64 size = quint64(m_raw.size());
    // Comparing against size / 2 keeps 2 * SegsStart from overflowing when it has wrapped; a start
    // at or past the end counts no records.
    const quint64 recordsStart = SegsStart() < size / 2 ? 2 * SegsStart() : size;
    // A version above 2 has no record length and so no records. For example, 20 bytes, version 1
    // and first record word 7 give (20 - 12) / 14 = 0.
    return recordBytes == 0 ? 0 : (size - recordsStart) / recordBytes;
}

std::optional<quint64> tvqSession::fieldWordOffset(int n, int field) const
{
    // SegsStart may be as large as 2^64 - 1, so the record's position is
    // worked out in 128 bits.
    using Wide = unsigned __int128;
    const Wide recordWord = Wide(SegsStart()) + Wide(quint64(n)) * Wide(SegLength());
    // recordWord counts words and fieldWordInRecord counts bytes: version 2, first record word 7,
    // segment 1, field 5 gives 2 * 18 + 8 = 44.
    const Wide offset = 2 * recordWord + Wide(fieldWordInRecord(field));
    if (offset > Wide(std::numeric_limits<quint64>::max()))
        return std::nullopt;
    return quint64(offset);
}

void tvqSession::rearrangeRecords(const QList<int> &sources)
{
    const qsizetype recordsStart = qsizetype(SegsStart()) * 2;
    const qsizetype recordBytes = qsizetype(SegLength()) * 2;
    QByteArray rearranged = m_raw.left(recordsStart);
    // Rows whose source is -1 or lies past the image stay as these zeros; a record the image holds
    // only in part is copied as far as it goes.
    rearranged.resize(recordsStart + recordBytes * sources.size(), '\0');
    for (qsizetype row = 0; row < sources.size(); ++row) {
        const qsizetype from = recordsStart + recordBytes * sources[row];
        if (sources[row] < 0 || from >= m_raw.size())
            continue;
        const qsizetype bytes = std::min(recordBytes, m_raw.size() - from);
        std::copy_n(m_raw.constData() + from, bytes, rearranged.data() + recordsStart + recordBytes * row);
    }
    m_raw = std::move(rearranged);
}
