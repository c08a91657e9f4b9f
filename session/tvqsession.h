#pragma once

#include "session/headerword.h"
#include "session/tvqheader.h"
#include "session/tvqsegment.h"

#include <QByteArray>
#include <QList>
#include <QtEndian>

#include <optional>

// One session's byte image: header words, then one fixed-length record per
// segment. The header and segment views read and write it in place; where
// a record lies follows from the header, at every access.
class tvqSession
{
public:
    // A file shorter than this, or whose first record word is below the
    // minimum, cannot be a session.
    static constexpr qsizetype MinimumFileSize = 12;
    static constexpr quint16 MinimumFirstRecordWord = 7;
    // The segment count is a 16-bit header word.
    static constexpr int MaxSegments = 65535;

    // Without an image: 20 zero bytes, which lay out no session.
    tvqSession();
    explicit tvqSession(QByteArray image);

    const QByteArray &Raw() const { return m_raw; }

    tvqHeader Header() { return tvqHeader(*this); }
    const tvqHeader Header() const { return tvqHeader(const_cast<tvqSession &>(*this)); }
    tvqSegment segment(int n) { return tvqSegment(*this, n); }
    const tvqSegment segment(int n) const { return tvqSegment(const_cast<tvqSession &>(*this), n); }
    int segmentCount() const { return headerWord(HeaderWord::Count); }

    // Word index of segment 0: the first record word minus 1, wrapping at 0.
    quint64 SegsStart() const { return quint64(headerWord(HeaderWord::FirstRecord)) - 1; }
    // Length in whole seconds: the counted segments' hundredths summed,
    // rounded down.
    quint32 CalcSessTime() const;
    // Words per record and fields per record, from the format version.
    int SegLength() const { return segLengthOf(headerWord(HeaderWord::Version)); }
    int FieldsPerSeg() const { return fieldsPerSegOf(headerWord(HeaderWord::Version)); }
    static int segLengthOf(quint16 version) { return version < 2 ? 7 : version == 2 ? 12 : 0; }
    static int fieldsPerSegOf(quint16 version) { return version < 2 ? 10 : version == 2 ? 20 : 0; }

    // How many whole records the image holds after the header.
    quint64 wholeRecords() const;
    // Whether the header lays the records out after its six words.
    bool laysOutRecords() const { return headerWord(HeaderWord::FirstRecord) >= MinimumFirstRecordWord; }

    // Where the word holding a field lies in its record, in bytes: words for
    // fields 0-3, then two byte fields to a word.
    static constexpr int fieldWordInRecord(int field) { return field < 4 ? 2 * field : (field + 4) & ~1; }
    // Byte offset of the word holding field of segment n, or nothing when it
    // is not representable.
    std::optional<quint64> fieldWordOffset(int n, int field) const;

    // Rearranges the records: record i of the result is record sources[i]
    // of today, or zeros for a source of -1. The header words stay as they
    // are; bytes after the records are dropped.
    void rearrangeRecords(const QList<int> &sources);

    // Little-endian words at a byte offset; nothing outside the image.
    bool holdsWord(quint64 byte) const { return byte < quint64(m_raw.size()) && quint64(m_raw.size()) - byte >= 2; }
    std::optional<quint16> readWord(quint64 byte) const
    {
        return holdsWord(byte) ? std::optional(qFromLittleEndian<quint16>(m_raw.constData() + byte)) : std::nullopt;
    }
    void writeWord(quint64 byte, quint16 value)
    {
        if (holdsWord(byte))
            qToLittleEndian(value, m_raw.data() + byte);
    }
    // A header word beyond the image reads as 0.
    quint16 headerWord(HeaderWord word) const { return readWord(byteOffset(word)).value_or(0); }

private:
    QByteArray m_raw;
};
