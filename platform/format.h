#pragma once

#include "platform/fixed4.h"

#include <QAnyStringView>
#include <QString>
#include <QStringView>

#include <array>

// A number pattern of the forms the system uses: "0.00", "0\%", "00", "000",
// "00\:". Zeros before the point give the least count of integer digits, zeros
// after it the exact count of decimals; a backslash makes the next character
// a literal that follows the number.
struct NumberPattern
{
    int integerDigits = 1;
    int decimals = 0;
    char suffix = 0;

    static NumberPattern fromText(QStringView pattern);
};

namespace Patterns {
inline constexpr NumberPattern Hundredths{1, 2, 0};  // "0.00"
inline constexpr NumberPattern Percent{1, 0, '%'};   // "0\%"
inline constexpr NumberPattern TwoDigits{2, 0, 0};   // "00"
inline constexpr NumberPattern ThreeDigits{3, 0, 0}; // "000"
} // namespace Patterns

// A formatted number in a small fixed buffer, so the grid can format a million
// cells without one heap allocation each.
class FormattedNumber
{
public:
    static constexpr int Capacity = 40;

    const char *data() const { return m_text.data(); }
    int size() const { return m_size; }
    QLatin1StringView view() const { return QLatin1StringView(m_text.data(), m_size); }
    QString toString() const { return QString(view()); }

private:
    friend FormattedNumber formatNumber(Fixed4 value, NumberPattern pattern);
    std::array<char, Capacity> m_text{};
    int m_size = 0;
};

// Rounds half away from zero to the pattern's decimals. The decimal separator
// is always '.', whatever the locale, so a text reads back as it was written.
FormattedNumber formatNumber(Fixed4 value, NumberPattern pattern);

namespace Format {
QString number(Fixed4 value, NumberPattern pattern);
QString number(double value, NumberPattern pattern);
QString number(double value, QStringView pattern);

// The number a text begins with, as the system reads texts: leading blanks,
// an optional sign, digits and one decimal point; whatever follows ("%",
// letters) is ignored, and a text without a number reads as 0. Digits beyond
// the fourth decimal are rounded half away from zero; values beyond about
// 9e14 saturate. Reads Latin-1, UTF-8 and UTF-16 texts alike, without
// copying them.
Fixed4 leadingNumber(QAnyStringView text);
} // namespace Format
