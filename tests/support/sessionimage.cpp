/*
 * Builds session files byte by byte: a header of six little-endian words (segment count, the
 * one-based word where records start, length in seconds, version and two zeros), then one zeroed
 * record per segment, 12 words in version 2 and 7 otherwise. Setters return the image so calls
 * chain, and field() locates each record from header words 1 and 3 at every call. writeFileIn and
 * fileContents move such bytes to and from disk.
 */
#include "tests/support/sessionimage.h"

#include <QDir>
#include <QFile>

namespace {

constexpr int HeaderWords = 6;

} // namespace

SessionImage::SessionImage(int segments, quint16 version)
{
    m_bytes = words({quint16(segments), HeaderWords + 1, 0, version, 0, 0});
    m_bytes.append(QByteArray(segments * recordWords() * 2, '\0'));
}

quint16 SessionImage::word(int n) const
{
    return quint16(quint8(m_bytes[2 * n]) | quint8(m_bytes[2 * n + 1]) << 8);
}

void SessionImage::setWord(int n, quint16 value)
{
    if (m_bytes.size() < 2 * (n + 1))
        m_bytes.resize(2 * (n + 1), '\0');
    m_bytes[2 * n] = char(value & 0xFF);
    m_bytes[2 * n + 1] = char(value >> 8);
}

int SessionImage::recordWords() const
{
    return word(3) == 2 ? 12 : 7;
}

int SessionImage::recordStart(int segment) const
{
    // Word 1 counts from one: with the default 7, segment 2 of a version-2 image starts at word 6
    // + 2 × 12 = 30.
    return word(1) - 1 + segment * recordWords();
}

SessionImage &SessionImage::header(int n, quint16 value)
{
    if (n == 1) {
        // Further header words stand between word 5 and the records.
        const int extra = int(value) - int(word(1));
        // Raising word 1 from 7 to 9 inserts two zero words at byte 12, so the records keep their
        // contents and move back with it.
        if (extra > 0)
            m_bytes.insert(2 * (word(1) - 1), QByteArray(2 * extra, '\0'));
    }
    setWord(n, value);
    return *this;
}

SessionImage &SessionImage::field(int segment, int field, quint16 value)
{
    const int start = recordStart(segment);
    if (field < 4) {
        setWord(start + field, value);
        return *this;
    }
    // Two byte fields share a word: the odd one is its low byte.
    const int byte = 2 * start + ((field + 4) & ~1) + (field % 2 ? 0 : 1);
    m_bytes[byte] = char(value);
    return *this;
}

SessionImage &SessionImage::upperFields(int segment)
{
    for (int n = 10; n < 20; ++n)
        field(segment, n, upperField(segment, n));
    return *this;
}

quint16 SessionImage::upperField(int segment, int field)
{
    // Example: segment 2, field 13 gives step (2 + 13) % 5 + 1 = 1, so the value 51.
    const int step = (segment + field) % 5 + 1;
    if (field <= 12) // waveforms
        return quint16(step);
    if (field == 16) // colour set
        return quint16(segment % 16 + 1);
    return quint16(51 * step); // 20% steps
}

SessionImage &SessionImage::lengthFromTimes()
{
    // A 32-bit sum of every record's field 0, e.g. 13550 hundredths for 0, 3000, 6000 and 4550,
    // stored as 135 whole seconds; a result over 65535 keeps only its low 16 bits.
    quint32 hundredths = 0;
    for (int segment = 0; segment < word(0); ++segment)
        hundredths += word(recordStart(segment));
    return header(2, quint16(hundredths / 100));
}

QByteArray SessionImage::words(std::initializer_list<quint16> values)
{
    QByteArray bytes;
    for (quint16 value : values) {
        bytes.append(char(value & 0xFF));
        bytes.append(char(value >> 8));
    }
    return bytes;
}

QString writeFileIn(const QString &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    // An empty path stands for a file that could not be opened or fully written.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
