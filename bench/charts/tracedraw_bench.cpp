#include "charts/graph.h"
#include "charts/graphowner.h"
#include "charts/paintergraphics.h"
#include "charts/trace.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

class BenchFigure final : public GraphOwner
{
public:
    double ScalingFactor() const override { return 1; }
    void AutoScaleOccurred(Graph &, int) override {}
};

constexpr int PointCount = 65535;

// Beat values of the longest session: a slow sweep between 2 and 40.
QList<double> sweep()
{
    QList<double> y;
    for (int i = 0; i < PointCount; ++i)
        y.append(21 + 19 * std::sin(i / 3000.0));
    return y;
}

// Beat values that jump about: nearly every point lands on a pixel of its own.
QList<double> jumps()
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> beat(0.5, 40);
    QList<double> y;
    for (int i = 0; i < PointCount; ++i)
        y.append(beat(random));
    return y;
}

void drawTrace(benchmark::State &state, const QList<double> &y)
{
    BenchFigure figure;
    Graph graph(figure);
    graph.setWidth(1300);
    graph.setHeight(300);
    graph.setMarginLeft(60);
    graph.setMarginTop(20);
    graph.setMarginRight(20);
    graph.setMarginBottom(40);
    QList<double> x;
    for (int i = 0; i < PointCount; ++i)
        x.append(i);
    // The session chart's look: a solid red line of width 2 with circles.
    const Trace *trace = graph.Plot(x, y, QStringLiteral("- o r 2"));

    QImage image(1300, 300, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        PainterGraphics g(painter);
        trace->Draw(g);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_DrawSweepWithMarkers(benchmark::State &state)
{
    drawTrace(state, sweep());
}

void BM_DrawJumpsWithMarkers(benchmark::State &state)
{
    drawTrace(state, jumps());
}

} // namespace

BENCHMARK(BM_DrawSweepWithMarkers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawJumpsWithMarkers)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
