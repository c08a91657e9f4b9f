/*
 * Keeps one graph axis's limits, ticks and labels, and converts between data values and pixels on
 * a linear or base-10 logarithmic scale. autoFit finds the finite extremes of every trace's
 * values, widens or rounds them to suit the scale, then calls autoTick. autoTick clears the major
 * ticks and hands over to tickLinear or tickLogarithmic, and both pass their list to setTicks,
 * which rebuilds the labels in step with it. Minor ticks are filled only by the linear pass and
 * emptied by the logarithmic one. valueToPixel and pixelToValue read the current limits and scale
 * type, so they follow whatever autoFit or setMin and setMax last left there.
 */
#include "charts/graphaxis.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

// Far enough off any picture, near enough that pixel arithmetic stays in int.
constexpr double FarPixel = 1 << 30;

// A tick value whose distance from zero is only rounding noise of the tick
// arithmetic (5.55e-17 for the middle of -0.3 to 0.3) is zero.
constexpr double ZeroNoise = 1e-12;

QString tickText(double value)
{
    // Seven significant digits, switching to exponent form for very large or very small values, so
    // 0.1 prints as 0.1 and 1e-8 as 1e-08.
    return QString::number(value, 'g', 7);
}

} // namespace

GraphAxis::GraphAxis(DecadeRange decades)
    : m_decades(decades)
{}

double GraphAxis::Log10(double v)
{
    // Exact powers of ten can come out a hair off a whole number here, which is why
    // IsDecadeBoundary compares with a tolerance rather than exactly.
    return std::log(v) / std::log(10.0);
}

bool GraphAxis::IsDecadeBoundary(double v)
{
    const double exponent = Log10(v);
    // An exponent within a millionth of a whole number counts as a decade, so 1000 and 0.01 pass
    // and 2000 does not. Zero gives -inf minus -inf, which is NaN, and a negative value gives NaN,
    // so neither is ever a boundary.
    return std::abs(exponent - std::round(exponent)) < 0.000001;
}

void GraphAxis::setScaleType(int type)
{
    m_scaleType = type == Logarithmic ? Logarithmic : Linear;
}

double GraphAxis::tick(qsizetype index) const
{
    if (index < 0)
        return 0;
    if (index >= m_ticks.size())
        throw std::out_of_range("tick index past the end");
    return m_ticks[index];
}

void GraphAxis::setTicks(const QList<double> &ticks)
{
    m_ticks = ticks;
    m_tickLabels.clear();
    // Every tick still gets an entry, empty or not, so m_tickLabels keeps the length and order of
    // m_ticks, which the drawing code indexes in parallel.
    const bool decadesOnly = m_scaleType == Logarithmic && ticks.size() >= 12;
    for (double value : ticks)
        m_tickLabels.append(decadesOnly && !IsDecadeBoundary(value) ? QString() : tickText(value));
}

void GraphAxis::setDefaultLimits()
{
    // One decade, 1 to 10, is the logarithmic default because a logarithmic axis cannot reach zero
    // or below.
    m_min = m_scaleType == Linear ? -1 : 1;
    m_max = m_scaleType == Linear ? 1 : 10;
}

void GraphAxis::autoFit(const Values &values)
{
    double lowest = Infinity;
    double highest = -Infinity;
    for (std::span<const double> series : values) {
        for (double v : series) {
            if (!std::isfinite(v))
                continue;
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
    }
    // The extremes stay inverted only when no finite value was seen, as with an empty Values or
    // all-NaN series.
    if (lowest > highest) {
        setDefaultLimits();
        autoTick(values);
        return;
    }
    m_min = lowest;
    m_max = highest;
    // A single repeated value such as 5 becomes 4 to 6, so the linear range is not zero; a
    // logarithmic axis is widened further down instead.
    if (m_min == m_max && m_scaleType == Linear) {
        m_min -= 1;
        m_max += 1;
    }

    // Searches below m_max, which now holds the data maximum.
    double p = smallestAboveZero(values);
    if (m_scaleType == Logarithmic) {
        // With no positive value at all, the search returns a non-positive maximum, and the fit
        // falls back to 1.
        if (!(p > 0))
            p = 1;
        // Ensures at least one decade: with every value 5, p and m_max are both 5, and m_max
        // becomes 50.
        if (m_max <= p)
            m_max = 10 * p;
        // The lower limit comes from the smallest positive value, not the minimum.
        m_min = std::pow(10.0, std::floor(Log10(p)));
        // Limits snap outward to powers of ten. For example, a smallest positive value of 0.03 and
        // a maximum of 450 give exponents -1.52 and 2.65, so the limits become 0.01 and 1000.
        m_max = std::pow(10.0, std::ceil(Log10(m_max)));
    } else {
        // The step is a tenth of the range's nearest power of ten. For 3.2 to 87.5, the range 84.3
        // rounds to exponent 2, so the step is 10 and the limits become 0 and 90.
        const double step = std::pow(10.0, std::round(Log10(m_max - m_min)) - 1);
        m_min = std::floor(m_min / step) * step;
        m_max = std::ceil(m_max / step) * step;
    }
    autoTick(values);
}

double GraphAxis::smallestAboveZero(const Values &values) const
{
    // NaN fails both comparisons, so it is skipped.
    double smallest = m_max;
    for (std::span<const double> series : values) {
        for (double v : series) {
            if (v < smallest && v > 0)
                smallest = v;
        }
    }
    return smallest;
}

void GraphAxis::autoTick(const Values &values)
{
    // Cleared first, so either pass that returns early leaves no major ticks.
    m_ticks.clear();
    if (m_scaleType == Logarithmic)
        tickLogarithmic(values);
    else
        tickLinear();
}

void GraphAxis::tickLinear()
{
    // Equal, inverted or NaN limits produce no new ticks.
    if (!(m_min < m_max))
        return;
    const double range = m_max - m_min;
    QList<double> ticks;
    for (int j = 0; j <= 10; ++j) {
        const double t = range * j / 10 + m_min;
        // The threshold is relative to the range: for -0.3 to 0.3, anything under 6e-13 becomes
        // exactly 0 and prints as 0 rather than in exponent form.
        ticks.append(std::abs(t) < range * ZeroNoise ? 0.0 : t);
    }
    setTicks(ticks);

    m_minorTicks.clear();
    // k runs over fiftieths of the range. Skipping the multiples of 5 leaves the 40 points that
    // fall between the 11 major ticks.
    for (int k = 0; k <= 50; ++k) {
        if (k % 5 != 0)
            m_minorTicks.append(k * range / 50 + m_min);
    }
}

void GraphAxis::tickLogarithmic(const Values &values)
{
    // Minor ticks belong to a linear axis: any held here are a linear pass's.
    m_minorTicks.clear();
    // A non-positive lower limit has no logarithm, so the smallest positive value below m_max
    // replaces it, and the replacement stays stored.
    if (m_min <= 0)
        m_min = smallestAboveZero(values);
    // This also catches data with no positive value, where m_min has become m_max and the range is
    // empty.
    if (!(m_min > 0) || !(m_min < m_max) || !std::isfinite(m_max))
        return;

    const double lowExponent = Log10(m_min);
    const double highExponent = Log10(m_max);
    const bool enclosing = m_decades == DecadeRange::Enclosing;
    // For 0.05 to 300 the exponents are -1.30 and 2.48. Enclosing walks decades -2 to 2 and keeps
    // 0.05 through 300. Nearest walks -1 to 1 and yields only 0.1 through 90.
    const int lo = int(enclosing ? std::floor(lowExponent) : std::round(lowExponent));
    const int hi = int(enclosing ? std::ceil(highExponent) : std::round(highExponent));

    QList<double> ticks;
    for (int k = lo; k < hi; ++k) {
        const double decade = std::pow(10.0, k);
        for (int j = 1; j <= 9; ++j) {
            const double v = decade * j;
            // The bounds are inclusive, so a limit that is itself a tick value is kept.
            if (m_min <= v && v <= m_max)
                ticks.append(v);
        }
    }
    // The loop stops below decade hi, so an upper limit that is a power of ten, such as 1000, is
    // added here as the last tick.
    if (IsDecadeBoundary(m_max))
        ticks.append(m_max);
    setTicks(ticks);
}

double GraphAxis::scaled(double value) const
{
    if (m_scaleType == Linear)
        return value;
    // Zero and negative values lie infinitely far below any positive limit.
    return value <= 0 ? -Infinity : Log10(value);
}

int GraphAxis::valueToPixel(double value, double origin, double span) const
{
    const double lo = scaled(m_min);
    // Origin plus span times the fraction of the way from the lower limit to the upper one, in
    // scaled units. On a logarithmic axis, a value at or below zero scales to -inf and is clamped
    // on the lower limit's side.
    const double pixel = (scaled(value) - lo) * (span / (scaled(m_max) - lo)) + origin;
    // Equal limits leave no scale: a value on them maps to the lower limit's pixel.
    if (std::isnan(pixel))
        return int(std::round(std::clamp(origin, -FarPixel, FarPixel)));
    // Clamping to 2^30 keeps values far outside the limits within int range.
    return int(std::round(std::clamp(pixel, -FarPixel, FarPixel)));
}

double GraphAxis::pixelToValue(int pixel, double origin, double span) const
{
    const double lo = scaled(m_min);
    const double s = span / (scaled(m_max) - lo);
    // This is lo + (pixel - origin) / s over a common denominator, the inverse of valueToPixel. On
    // a logarithmic axis it is an exponent, so it is raised back to a power of ten.
    const double value = (lo * s + (pixel - origin)) / s;
    return m_scaleType == Linear ? value : std::pow(10.0, value);
}
