// Painting the main window's two charts of the longest session, plotted as
// the window plots them, into real figures of the chart tab's size.

#include "charts/figure.h"
#include "session/tvqsession.h"
#include "windows/sessioncharts.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <memory>
#include <random>

namespace {

// About the page that the main window's tab panel gives a chart.
constexpr QSize ChartSize(1284, 290);
constexpr double HundredthsPerHertz = 100;

using BeatOf = std::function<double(int segment)>;

// A format-1 session of count segments of 30 s each with the given beats.
std::shared_ptr<tvqSession> sessionOf(int count, const BeatOf &beatOf)
{
    constexpr int headerBytes = 12;
    constexpr int recordBytes = 14;
    auto session = std::make_shared<tvqSession>(QByteArray(headerBytes + count * recordBytes, '\0'));
    tvqHeader words = session->Header();
    words.setValue(HeaderWord::Count, quint16(count));
    words.setValue(HeaderWord::FirstRecord, tvqSession::MinimumFirstRecordWord);
    words.setValue(HeaderWord::Version, 1);
    for (int n = 0; n < count; ++n) {
        tvqSegment segment = session->segment(n);
        segment.setValue(0, 3000);
        segment.setValue(1, quint32(std::lround(beatOf(n) * HundredthsPerHertz)));
    }
    return session;
}

// A slow sweep between 2 and 40 Hz.
double sweep(int segment)
{
    return 21 + 19 * std::sin(segment / 3000.0);
}

// Beats that jump about: nearly every point lands on a pixel of its own.
BeatOf jumps()
{
    auto random = std::make_shared<std::mt19937>(7);
    return [random](int) { return std::uniform_real_distribution<double>(0.5, 40)(*random); };
}

enum class Chart { Segment, Session };

void paintChart(benchmark::State &state, Chart which, const BeatOf &beatOf)
{
    Figure segmentChart;
    Figure sessionChart;
    segmentChart.resize(ChartSize);
    sessionChart.resize(ChartSize);
    SessionCharts(segmentChart, sessionChart).plot(*sessionOf(int(state.range(0)), beatOf));
    Figure &figure = which == Chart::Segment ? segmentChart : sessionChart;

    QImage screen(ChartSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        figure.render(&screen);
        benchmark::DoNotOptimize(screen.constBits());
    }
}

void BM_PaintSegmentChartSweep(benchmark::State &state)
{
    paintChart(state, Chart::Segment, sweep);
}

void BM_PaintSegmentChartJumps(benchmark::State &state)
{
    paintChart(state, Chart::Segment, jumps());
}

void BM_PaintSessionChartSweep(benchmark::State &state)
{
    paintChart(state, Chart::Session, sweep);
}

void BM_PaintSessionChartJumps(benchmark::State &state)
{
    paintChart(state, Chart::Session, jumps());
}

} // namespace

// An ordinary session of a few dozen segments, and the longest the format allows.
BENCHMARK(BM_PaintSegmentChartSweep)->Arg(40)->Arg(65535)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintSegmentChartJumps)->Arg(40)->Arg(65535)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintSessionChartSweep)->Arg(40)->Arg(65535)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintSessionChartJumps)->Arg(40)->Arg(65535)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Figures are widgets; they paint without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
