#include "windows/sessioncharts.h"

#include "charts/figure.h"
#include "session/tvqsession.h"

#include <QList>
#include <QString>

#include <cmath>

namespace {

constexpr quint8 TimeField = 0;
constexpr quint8 BeatField = 1;
constexpr double HundredthsPerMinute = 6000;
constexpr double HundredthsPerHertz = 100;

// One entry per segment, in segment order.
struct BeatSeries
{
    explicit BeatSeries(const tvqSession &session)
    {
        // Summed in whole hundredths so that the end times carry no
        // accumulated rounding: 18 segments of 100 s end at exactly 30.
        quint64 elapsed = 0;
        for (int n = 0; n < session.segmentCount(); ++n) {
            const tvqSegment segment = session.segment(n);
            segmentNumbers.append(double(n));
            elapsed += segment.Value(TimeField);
            endMinutes.append(double(elapsed) / HundredthsPerMinute);
            beats.append(double(segment.Value(BeatField)) / HundredthsPerHertz);
        }
    }

    QList<double> segmentNumbers;
    QList<double> endMinutes;
    QList<double> beats;
};

double roundUpToTen(double value)
{
    return std::ceil(value / 10) * 10;
}

void setTexts(Graph &graph, const QString &title, const QString &xLabel)
{
    graph.Title = title;
    graph.XLabel = xLabel;
    graph.YLabel = QStringLiteral("Beat (Hz)");
}

void redrawAndShow(Figure &chart)
{
    chart.Redraw();
    chart.setVisible(true);
}

} // namespace

SessionCharts::SessionCharts(Figure &segmentChart, Figure &sessionChart)
    : m_segmentChart(segmentChart)
    , m_sessionChart(sessionChart)
{}

void SessionCharts::plot(const tvqSession &session) const
{
    m_segmentChart.Initialize();
    m_sessionChart.Initialize();
    if (session.segmentCount() == 0) {
        m_segmentChart.setVisible(false);
        m_sessionChart.setVisible(false);
        return;
    }
    const BeatSeries series(session);

    // Plotting fits the limits to the points; the charts then start the beat
    // axis at 0 and round its top up to a multiple of ten.
    Graph &segmentGraph = *m_segmentChart.Graph(0);
    segmentGraph.Plot(series.segmentNumbers, series.beats, QStringLiteral("n d r 2"));
    segmentGraph.SetLimits(segmentGraph.MinX(), segmentGraph.MaxX(), 0, roundUpToTen(segmentGraph.MaxY()));
    segmentGraph.setXTick(series.segmentNumbers);
    setTexts(segmentGraph, QStringLiteral("Segment Chart"), QStringLiteral("Segment #"));
    redrawAndShow(m_segmentChart);

    Graph &sessionGraph = *m_sessionChart.Graph(0);
    sessionGraph.Plot(series.endMinutes, series.beats, QStringLiteral("- o r 2"));
    sessionGraph.SetLimits(sessionGraph.MinX(), roundUpToTen(sessionGraph.MaxX()), 0,
                           roundUpToTen(sessionGraph.MaxY()));
    setTexts(sessionGraph, QStringLiteral("Session Chart"), QStringLiteral("Time (Min)"));
    redrawAndShow(m_sessionChart);
}
