/*
 * Builds the smallest PCM WAV file, a 44-byte RIFF header followed by silent 8-bit mono samples,
 * so that a test can fix a track's length exactly by its sample count. write converts milliseconds
 * to samples at 8000 a second and hands them to writeSamples, which joins the header and the data
 * and writes the file.
 */
#include "tests/device/wavwriter.h"

#include <QByteArray>
#include <QFile>
#include <QtEndian>

namespace {

void appendWord(QByteArray &bytes, std::uint16_t value)
{
    const quint16 le = qToLittleEndian<quint16>(value);
    bytes.append(reinterpret_cast<const char *>(&le), sizeof le);
}

void appendLong(QByteArray &bytes, std::uint32_t value)
{
    const quint32 le = qToLittleEndian<quint32>(value);
    bytes.append(reinterpret_cast<const char *>(&le), sizeof le);
}

QByteArray header(std::uint32_t dataBytes, std::uint32_t sampleRate)
{
    QByteArray bytes("RIFF");
    // The RIFF size counts every byte after this field: 36 more header bytes plus the data.
    appendLong(bytes, 36 + dataBytes);
    bytes.append("WAVEfmt ");
    appendLong(bytes, 16);
    appendWord(bytes, 1); // PCM
    appendWord(bytes, 1); // mono
    appendLong(bytes, sampleRate);
    appendLong(bytes, sampleRate); // one byte a sample
    appendWord(bytes, 1);          // block align
    appendWord(bytes, 8);          // bits per sample
    bytes.append("data");
    appendLong(bytes, dataBytes);
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure, just like a file that will not open.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

bool WavWriter::write(const QString &path, std::uint32_t milliseconds)
{
    constexpr std::uint32_t SampleRate = 8000;
    // 8 samples per millisecond, so 1500 ms becomes 12 000 samples, which lasts 1.5 s.
    return writeSamples(path, SampleRate, milliseconds * (SampleRate / 1000));
}

bool WavWriter::writeSamples(const QString &path, std::uint32_t sampleRate, std::uint32_t sampleCount)
{
    constexpr char Silence = char(0x80); // the middle of unsigned 8-bit samples
    // Each sample is one byte, so sampleCount also serves as the data size given to header.
    return writeFile(path, header(sampleCount, sampleRate) + QByteArray(qsizetype(sampleCount), Silence));
}
