/*
 * Reads the caller's bytes in place with a cursor that only moves forward; a read past the end
 * leaves the cursor where it is.
 */
#include "fuzz/fuzzinput.h"

#include <algorithm>

FuzzInput::FuzzInput(const std::uint8_t *data, std::size_t size)
    : m_data(data)
    , m_size(size)
{}

quint8 FuzzInput::byte()
{
    return atEnd() ? 0 : m_data[m_position++];
}

quint16 FuzzInput::word()
{
    const quint8 low = byte();
    // The low byte comes first, in its own statement, because the two operands of | are
    // unsequenced; bytes 0x34 0x12 give 0x1234.
    return quint16(low | (byte() << 8));
}

int FuzzInput::below(int bound)
{
    // Always at least one byte, so an input decodes alike whatever the bound.
    const int raw = bound <= 256 ? byte() : word();
    return bound > 1 ? raw % bound : 0;
}

QString FuzzInput::text()
{
    // The length is clamped to the bytes left: length 200 with 5 left reads 5.
    const std::size_t length = std::min<std::size_t>(byte(), m_size - std::min(m_position, m_size));
    const auto *start = reinterpret_cast<const char *>(m_data + m_position);
    m_position += length;
    return QString::fromUtf8(start, qsizetype(length));
}

QString FuzzInput::numberText()
{
    const quint8 shape = byte();
    QString number = shape & 1 ? QStringLiteral("-") : QString();
    const auto appendDigits = [&](int count) {
        for (int i = 0; i < count; ++i)
            number += QChar(u'0' + byte() % 10);
    };
    // Shape 0xC3 gives a minus, (0xC3 >> 1) & 31 = 1 digit and 3 × 2 = 6 decimals.
    appendDigits((shape >> 1) & 31);
    if (const int decimals = (shape >> 6) * 2; decimals > 0) {
        number += u'.';
        appendDigits(decimals);
    }
    return number;
}
