#pragma once

#include <QtGlobal>

#include <compare>
#include <cstdint>

// A decimal number with exactly four decimals, held as a count of
// ten-thousandths, so sums and products of hundredths and percentages carry
// no binary rounding error.
class Fixed4
{
public:
    static constexpr qint64 Scale = 10000;

    constexpr Fixed4() = default;
    static constexpr Fixed4 fromUnits(qint64 tenThousandths) { return Fixed4(tenThousandths); }
    static constexpr Fixed4 fromInt(qint64 whole) { return Fixed4(whole * Scale); }
    // Rounds half away from zero to four decimals; saturates far outside the range.
    static Fixed4 fromDouble(double value);
    // Exact quotient of two integers, rounded half away from zero; a zero
    // denominator gives zero.
    static Fixed4 ratio(qint64 numerator, qint64 denominator);

    constexpr qint64 units() const { return m_units; }
    double toDouble() const { return double(m_units) / Scale; }

    // Whole parts: toward zero, up and half away from zero.
    qint64 truncated() const { return m_units / Scale; }
    qint64 ceiling() const;
    qint64 rounded() const;

    constexpr Fixed4 operator+(Fixed4 other) const { return Fixed4(m_units + other.m_units); }
    constexpr Fixed4 operator-(Fixed4 other) const { return Fixed4(m_units - other.m_units); }
    constexpr Fixed4 operator-() const { return Fixed4(-m_units); }
    // Products and quotients are rounded half away from zero to four decimals.
    Fixed4 operator*(Fixed4 other) const;
    Fixed4 operator/(Fixed4 other) const;
    Fixed4 &operator+=(Fixed4 other)
    {
        m_units += other.m_units;
        return *this;
    }

    constexpr auto operator<=>(const Fixed4 &) const = default;

private:
    constexpr explicit Fixed4(qint64 units)
        : m_units(units)
    {}
    qint64 m_units = 0;
};
