#pragma once

#include <QList>
#include <QStringList>

#include <span>
#include <vector>

// One axis of a graph: its limits on a linear or base-10 logarithmic scale,
// its major ticks with their labels and its minor ticks, the automatic
// fitting and ticking of all of these, and the mapping between data values
// and device pixels along the axis.
class GraphAxis
{
public:
    enum ScaleType { Linear = 0, Logarithmic = 1 };

    // How a logarithmic axis picks the decades to tick: X takes the decades
    // that enclose its limits, Y the decades nearest to them.
    enum class DecadeRange { Enclosing, Nearest };

    // The axis values of every trace, in trace order.
    using Values = std::vector<std::span<const double>>;

    explicit GraphAxis(DecadeRange decades);

    // ln(v) / ln(10): floor(Log10(1000)) is 2, which fitting relies on.
    static double Log10(double v);
    static bool IsDecadeBoundary(double v);

    double min() const { return m_min; }
    double max() const { return m_max; }
    void setMin(double value) { m_min = value; }
    void setMax(double value) { m_max = value; }

    int scaleType() const { return m_scaleType; }
    // Anything but Linear or Logarithmic is taken as Linear.
    void setScaleType(int type);

    QList<double> &ticks() { return m_ticks; }
    const QList<double> &ticks() const { return m_ticks; }
    // The tick at index; a negative index gives 0; past the end throws
    // std::out_of_range.
    double tick(qsizetype index) const;
    // Makes the labels anew; on a logarithmic axis with twelve or more ticks
    // only the decades get one.
    void setTicks(const QList<double> &ticks);
    QStringList &tickLabels() { return m_tickLabels; }
    const QStringList &tickLabels() const { return m_tickLabels; }
    // Four between each two major ticks of a linear axis; a logarithmic axis
    // has none.
    QList<double> &minorTicks() { return m_minorTicks; }
    const QList<double> &minorTicks() const { return m_minorTicks; }

    // Fits the limits to the finite values and ticks them. Without a finite
    // value the axis gets the default limits of its scale type.
    void autoFit(const Values &values);
    void autoTick(const Values &values);
    // The smallest positive value below the upper limit, or the upper limit.
    double smallestAboveZero(const Values &values) const;

    // origin is the pixel of the lower limit, span the signed distance in
    // pixels from it to the pixel of the upper limit.
    int valueToPixel(double value, double origin, double span) const;
    double pixelToValue(int pixel, double origin, double span) const;

private:
    double scaled(double value) const;
    void setDefaultLimits();
    void tickLinear();
    void tickLogarithmic(const Values &values);

    DecadeRange m_decades;
    double m_min = -1;
    double m_max = 1;
    int m_scaleType = Linear;
    QList<double> m_ticks;
    QStringList m_tickLabels;
    QList<double> m_minorTicks;
};
