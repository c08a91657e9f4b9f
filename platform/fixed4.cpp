/*
 * Holds the rounding parts of Fixed4. Products, quotients and ratios go through roundedQuotient,
 * which works in 128 bits and clamps its result to the qint64 range.
 */
#include "platform/fixed4.h"

#include <cmath>
#include <limits>

namespace {

// Rounds numerator / denominator half away from zero, in 128-bit so the
// products of two four-decimal values cannot overflow on the way.
qint64 roundedQuotient(__int128 numerator, __int128 denominator)
{
    if (denominator == 0)
        return 0;
    // The sign moves to the numerator, so rounding depends on the numerator's sign alone.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const __int128 half = denominator / 2;
    // Half of the denominator is added to the magnitude before dividing: 15/10 gives 2 and -15/10
    // gives -2.
    const __int128 q = numerator >= 0 ? (numerator + half) / denominator : -((-numerator + half) / denominator);
    constexpr auto max = std::numeric_limits<qint64>::max();
    constexpr auto min = std::numeric_limits<qint64>::min();
    return q > max ? max : q < min ? min : qint64(q);
}

} // namespace

Fixed4 Fixed4::fromDouble(double value)
{
    if (std::isnan(value))
        return {};
    const double scaled = std::round(value * Scale);
    // 9e18 lies below qint64's maximum of about 9.22e18, so the converted value stays in range.
    constexpr double limit = 9.0e18;
    if (scaled >= limit)
        return Fixed4(qint64(limit));
    if (scaled <= -limit)
        return Fixed4(-qint64(limit));
    return Fixed4(qint64(scaled));
}

Fixed4 Fixed4::ratio(qint64 numerator, qint64 denominator)
{
    return Fixed4(roundedQuotient(__int128(numerator) * Scale, denominator));
}

qint64 Fixed4::ceiling() const
{
    const qint64 whole = m_units / Scale;
    // Only a positive remainder rounds up, because truncation toward zero already is the ceiling
    // of a negative value: -15000 units give -1.
    return (m_units % Scale > 0) ? whole + 1 : whole;
}

qint64 Fixed4::rounded() const
{
    return roundedQuotient(m_units, Scale);
}

Fixed4 Fixed4::operator*(Fixed4 other) const
{
    return Fixed4(roundedQuotient(__int128(m_units) * other.m_units, Scale));
}

Fixed4 Fixed4::operator/(Fixed4 other) const
{
    // A zero divisor gives zero through roundedQuotient.
    return Fixed4(roundedQuotient(__int128(m_units) * Scale, other.m_units));
}
