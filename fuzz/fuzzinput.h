#pragma once

#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>

// A fuzz input read front to back as small numbers and texts. Past its end
// every read gives zero or an empty text, so a short input still decodes.
class FuzzInput
{
public:
    FuzzInput(const std::uint8_t *data, std::size_t size);

    bool atEnd() const { return m_position >= m_size; }
    quint8 byte();
    quint16 word();
    // 0 to bound - 1 from one byte, or two for bounds above 256; 0 for a
    // bound of 1 or less.
    int below(int bound);
    // A length byte, then that many bytes read as UTF-8: any script, and
    // malformed sequences too.
    QString text();
    // A number as the user may type or paste it, up to 31 digits and six
    // decimals, with or without a minus: one byte for its shape, one a digit.
    QString numberText();

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};
