#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <initializer_list>

// The bytes of a session file, built up for a test: header words 0-5 (count,
// first record word 7, length 0, version, colour mode 0, colour set 0) and
// zeroed records, then whatever the test sets.
class SessionImage
{
public:
    explicit SessionImage(int segments, quint16 version = 2);
    // Bytes made elsewhere, to change further.
    explicit SessionImage(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {}

    // Header word n; words past the header grow it and move the records.
    SessionImage &header(int n, quint16 value);
    SessionImage &colorMode(quint16 mode) { return header(4, mode); }
    // The stored value of a field of a segment: a word for fields 0-3, a byte
    // for the rest.
    SessionImage &field(int segment, int field, quint16 value);
    // Fields 10-19 of a version-2 segment: upperField(segment, field) each.
    SessionImage &upperFields(int segment);
    // A value of field 10-19 that tells the segment from its four neighbours
    // on either side: never zero, a waveform or colour set within its names,
    // a percentage that reads back as stored.
    static quint16 upperField(int segment, int field);
    // Header word 2 from the segments' times, as a rebuild writes it.
    SessionImage &lengthFromTimes();

    QByteArray bytes() const { return m_bytes; }
    operator QByteArray() const { return m_bytes; }

    // Little-endian words as bytes.
    static QByteArray words(std::initializer_list<quint16> values);

private:
    quint16 word(int n) const;
    void setWord(int n, quint16 value);
    int recordWords() const;
    int recordStart(int segment) const;

    QByteArray m_bytes;
};

// Writes bytes to a new file name in folder and gives its path.
QString writeFileIn(const QString &folder, const QString &name, const QByteArray &bytes);
// The file's bytes, or none when it cannot be read.
QByteArray fileContents(const QString &path);
