#include "fuzz/sessionshape.h"

#include "fuzz/fuzzinput.h"
#include "fuzz/percentbytes.h"
#include "session/headerword.h"

#include <QtEndian>

namespace SessionShape {

namespace {

constexpr int HeaderWords = 6;

quint8 fieldByte(int field, quint8 raw)
{
    if (field >= 10 && field <= 12)
        return raw % 8; // 6 waveforms and two indexes past them
    if (field == 16)
        return raw % 19; // 17 colour sets and two past them
    return PercentBytes::ofPercent(raw % 101);
}

void putWord(QByteArray &image, qsizetype byte, quint16 value)
{
    qToLittleEndian(value, image.data() + byte);
}

// Fields 0-3 are words; the others bytes, two to a word, the odd field low.
void putField(QByteArray &image, qsizetype record, int field, FuzzInput &input)
{
    if (field < 4) {
        putWord(image, record + 2 * field, input.word());
        return;
    }
    const qsizetype word = record + ((field + 4) & ~1);
    image[word + (field % 2 ? 0 : 1)] = char(fieldByte(field, input.byte()));
}

} // namespace

QByteArray fromInput(FuzzInput &input)
{
    const quint8 layout = input.byte();
    const quint16 version = layout & 3; // 0 reads as 1; 3 has records of no length
    const int extraWords = (layout >> 2) & 3;
    const int trailingBytes = (layout >> 4) & 7;
    const int count = input.below(MaxSegments + 1);
    const int recordWords = version < 2 ? 7 : version == 2 ? 12 : 0;
    const int fields = version < 2 ? 10 : 20;
    const int firstRecordWord = HeaderWords + extraWords;
    // Records of no length all lie at the first record's place; the charts
    // still read their fields there.
    const int records = recordWords > 0 ? count : count > 0 ? 1 : 0;
    const int wordsPerRecord = recordWords > 0 ? recordWords : 12;

    QByteArray image((firstRecordWord + records * wordsPerRecord) * 2 + trailingBytes, '\0');
    const auto putHeader = [&image](HeaderWord word, quint16 value) {
        putWord(image, qsizetype(byteOffset(word)), value);
    };
    putHeader(HeaderWord::Count, quint16(count));
    putHeader(HeaderWord::FirstRecord, quint16(firstRecordWord + 1));
    putHeader(HeaderWord::Length, input.word());
    putHeader(HeaderWord::Version, version);
    putHeader(HeaderWord::ColorControlMode, quint16(input.below(6))); // 4 named, two past them
    putHeader(HeaderWord::GlobalColorSet, quint16(input.below(19)));  // 17 named, two past them
    for (int n = HeaderWords; n < firstRecordWord; ++n)
        putWord(image, 2 * n, input.word());

    for (int segment = 0; segment < records; ++segment) {
        const qsizetype record = qsizetype(firstRecordWord + segment * wordsPerRecord) * 2;
        for (int field = 0; field < fields; ++field)
            putField(image, record, field, input);
    }
    for (qsizetype byte = image.size() - trailingBytes; byte < image.size(); ++byte)
        image[byte] = char(input.byte());
    return image;
}

} // namespace SessionShape
