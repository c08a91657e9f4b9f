#pragma once

#include <QByteArray>

// What turns one byte image back into an earlier one: the earlier bytes of
// the ranges where the two differ, and the earlier size. Bytes both images
// end with are not held, so inserting or removing rows costs about what the
// rows hold. It costs what the change touched, and never more than the
// earlier image itself.
class ImageDelta
{
public:
    ImageDelta() = default;
    static ImageDelta between(const QByteArray &earlier, const QByteArray &later);

    // The earlier image, given the later one the delta was made against.
    QByteArray restore(const QByteArray &later) const;

    // Bytes held for the change.
    qsizetype cost() const { return m_ranges.size(); }

private:
    // Ranges closer than this are held as one: a range's own bookkeeping
    // costs as much as the bytes between them.
    static constexpr qsizetype MergeGap = 8;

    // The ranges, one after another: offset and length (32 bits each, little
    // endian) and the earlier bytes; or the whole earlier image.
    QByteArray m_ranges;
    qsizetype m_earlierSize = 0;
    qsizetype m_sharedTail = 0; // bytes both images end with
    bool m_whole = false;
};
