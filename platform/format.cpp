/*
 * Parses text patterns into NumberPattern, formats Fixed4 values into a fixed buffer, and reads
 * leading numbers from any kind of string view. formatNumber works on integer ten-thousandths
 * only. It divides down to the shown decimals with half-away rounding, and writes the digits in
 * reverse before copying them out in order. leadingNumber parses by hand into units, with no
 * floating point, so a text reads back exactly as formatNumber wrote it.
 */
#include "platform/format.h"

#include <algorithm>
#include <cstdlib>

NumberPattern NumberPattern::fromText(QStringView pattern)
{
    // Counts start at zero so they reflect the pattern; the integer count is raised to 1
    // afterwards.
    NumberPattern result{0, 0, 0};
    bool afterPoint = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'\\' && i + 1 < pattern.size()) {
            // An escaped character becomes the suffix. Only the last escape is kept, and a
            // character outside Latin-1 gives no suffix.
            result.suffix = pattern[++i].toLatin1();
        } else if (c == u'.') {
            afterPoint = true;
        } else if (c == u'0' || c == u'#') {
            (afterPoint ? result.decimals : result.integerDigits) += 1;
        }
    }
    result.integerDigits = std::max(result.integerDigits, 1);
    // Fixed4 holds no more than four decimals.
    result.decimals = std::min(result.decimals, 4);
    return result;
}

FormattedNumber formatNumber(Fixed4 value, NumberPattern pattern)
{
    const int decimals = std::clamp(pattern.decimals, 0, 4);
    qint64 divisor = 1;
    // The divisor drops the decimals that are not shown: 2 decimals give a divisor of 100.
    for (int i = decimals; i < 4; ++i)
        divisor *= 10;

    const bool negative = value.units() < 0;
    // Magnitude in units of the last shown decimal, rounded half away from zero.
    const quint64 magnitude = negative ? quint64(-(value.units() + 1)) + 1 : quint64(value.units());
    // For example, 12345 units with 2 decimals give 123 remainder 45; 90 < 100 keeps 123, so the
    // text is "1.23". 12350 units give 124.
    const quint64 scaled =
        magnitude / quint64(divisor) + (magnitude % quint64(divisor) * 2 >= quint64(divisor) ? 1 : 0);

    char digits[24];
    int count = 0;
    // At least decimals + 1 digits are produced, so a zero stands before the point: scaled 5 with
    // 2 decimals gives "0.05".
    for (quint64 rest = scaled; rest != 0 || count <= decimals; rest /= 10)
        digits[count++] = char('0' + rest % 10);
    // Clamped to 12, so with up to four decimals the padding stays inside digits.
    const int integerDigits = std::clamp(pattern.integerDigits, 1, 12);
    // Leading zeros fill up to the pattern's integer digits: 7 with TwoDigits gives "07".
    while (count < decimals + integerDigits)
        digits[count++] = '0';

    FormattedNumber out;
    char *p = out.m_text.data();
    // A value that rounds to zero shows no minus sign: -0.001 with 2 decimals gives "0.00".
    if (negative && scaled != 0)
        *p++ = '-';
    for (int i = count - 1; i >= 0; --i) {
        *p++ = digits[i];
        // digits[decimals] is the ones digit, so the point follows it.
        if (i == decimals && decimals > 0)
            *p++ = '.';
    }
    if (pattern.suffix)
        *p++ = pattern.suffix;
    out.m_size = int(p - out.m_text.data());
    return out;
}

namespace Format {

QString number(Fixed4 value, NumberPattern pattern)
{
    return formatNumber(value, pattern).toString();
}

QString number(double value, NumberPattern pattern)
{
    return number(Fixed4::fromDouble(value), pattern);
}

QString number(double value, QStringView pattern)
{
    return number(value, NumberPattern::fromText(pattern));
}

namespace {

// Code units of the three kinds of text a QAnyStringView may hold; digits,
// signs and the point are ASCII in all of them.
char32_t codeUnit(QChar c)
{
    return c.unicode();
}
char32_t codeUnit(QLatin1Char c)
{
    return c.unicode();
}
char32_t codeUnit(char c)
{
    // The cast to unsigned keeps UTF-8 bytes above 127 from turning negative.
    return static_cast<unsigned char>(c);
}

template <typename View>
Fixed4 leadingNumberOf(View text)
{
    // 9e14 wholes times 10000 is 9e18, inside qint64.
    constexpr qint64 wholeLimit = 900'000'000'000'000; // keeps units inside qint64
    const auto at = [&text](qsizetype i) { return codeUnit(text[i]); };
    const auto isDigitAt = [&](qsizetype i) { return i < text.size() && at(i) >= U'0' && at(i) <= U'9'; };

    qsizetype i = 0;
    while (i < text.size() && (at(i) == U' ' || at(i) == U'\t'))
        ++i;
    bool negative = false;
    // A sign with no digits after it still reads as 0.
    if (i < text.size() && (at(i) == U'-' || at(i) == U'+'))
        negative = at(i++) == U'-';

    qint64 whole = 0;
    for (; isDigitAt(i); ++i)
        whole = std::min(whole * 10 + qint64(at(i) - U'0'), wholeLimit);

    qint64 fraction = 0;
    if (i < text.size() && at(i) == U'.') {
        ++i;
        int places = 0;
        bool roundUp = false;
        for (; isDigitAt(i); ++i, ++places) {
            const int digit = int(at(i) - U'0');
            // Four places are kept and the fifth decides rounding; later places are ignored.
            // ".12345" gives 1235 units.
            if (places < 4)
                fraction = fraction * 10 + digit;
            else if (places == 4)
                roundUp = digit >= 5;
        }
        // Short fractions are scaled to ten-thousandths: ".5" gives 5000.
        for (; places < 4; ++places)
            fraction *= 10;
        if (roundUp)
            ++fraction;
    }
    // A rounded-up fraction of 10000 carries into the whole part: "0.99995" reads as 1.
    const qint64 units = whole * Fixed4::Scale + fraction;
    return Fixed4::fromUnits(negative ? -units : units);
}

} // namespace

Fixed4 leadingNumber(QAnyStringView text)
{
    // visit calls the parser for the view type the text holds, without converting it.
    return text.visit([](auto view) { return leadingNumberOf(view); });
}

} // namespace Format
