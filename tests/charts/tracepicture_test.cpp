// What traces look like in pixels: the quick ways of drawing many points
// against the plain ones they stand for.

#include "charts/graph.h"
#include "charts/paintergraphics.h"
#include "charts/trace.h"
#include "fakefigure.h"
#include "tests/support/testnames.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <random>

namespace {

// Pixels whose colour differs from the other picture's by more than
// tolerance in some channel.
int pixelsApart(const QImage &a, const QImage &b, int tolerance)
{
    int apart = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance
                || std::abs(qBlue(p) - qBlue(q)) > tolerance || std::abs(qAlpha(p) - qAlpha(q)) > tolerance)
                ++apart;
        }
    }
    return apart;
}

int inkedPixels(const QImage &image)
{
    QImage blank(image.size(), image.format());
    blank.fill(Qt::white);
    return pixelsApart(image, blank, 0);
}

// A graph that fills a picture of the given size with no margins: with
// limits 0 to width - 1 and 0 to height - 1, the value (x, y) lies on the
// pixel (x, height - 1 - y).
class TracePicture
{
public:
    TracePicture(QSize size, double scale)
        : m_size(size)
    {
        m_figure.scale = scale;
        m_graph.setWidth(size.width());
        m_graph.setHeight(size.height());
        m_graph.SetLimits(0, size.width() - 1, 0, size.height() - 1);
    }

    Trace &add(const QList<double> &x, const QList<double> &y, const QString &style)
    {
        m_traces.push_back(std::make_unique<Trace>(m_graph, x, y, style));
        return *m_traces.back();
    }

    QImage paint(const std::function<void(Graphics &)> &draw) const
    {
        QImage image(m_size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        PainterGraphics g(painter);
        draw(g);
        return image;
    }

    QImage paintTraces() const
    {
        return paint([this](Graphics &g) {
            for (const std::unique_ptr<Trace> &trace : m_traces)
                trace->Draw(g);
        });
    }

    QPoint pixelOf(double x, double y) const { return QPoint(m_graph.Value2PixelX(x), m_graph.Value2PixelY(y)); }

private:
    QSize m_size;
    FakeFigure m_figure;
    Graph m_graph{m_figure};
    std::vector<std::unique_ptr<Trace>> m_traces;
};

struct DenseLineCase
{
    const char *name;
    double low; // the values lie between low and high; the limits 0 to 100
    double high;
    bool jumps; // from one point to the next at random, else a slow sweep
};

void PrintTo(const DenseLineCase &c, std::ostream *os)
{
    *os << c.name;
}

class DenseLine : public ::testing::TestWithParam<DenseLineCase>
{};

// 20000 points over 201 columns, drawn whole, and drawn as pieces of 151
// points each (fewer than the columns, so each piece is drawn point by point)
// that overlap by one point, which is the line through every point.
TEST_P(DenseLine, LooksLikeTheLineThroughEveryPoint)
{
    const DenseLineCase &c = GetParam();
    constexpr int Count = 20000;
    constexpr int PieceLength = 150;
    std::mt19937 random(11);
    std::uniform_real_distribution<double> anywhere(c.low, c.high);
    QList<double> xs;
    QList<double> ys;
    for (int i = 0; i < Count; ++i) {
        xs.append(i * 200.0 / (Count - 1));
        ys.append(c.jumps ? anywhere(random) : c.low + (c.high - c.low) * (0.5 + 0.5 * std::sin(i / 900.0)));
    }
    const QString style = QStringLiteral("- r 2");

    TracePicture whole(QSize(201, 101), 1);
    whole.add(xs, ys, style);
    TracePicture pieces(QSize(201, 101), 1);
    for (int start = 0; start < Count - 1; start += PieceLength)
        pieces.add(xs.mid(start, PieceLength + 1), ys.mid(start, PieceLength + 1), style);

    const QImage drawnWhole = whole.paintTraces();
    const QImage drawnInPieces = pieces.paintTraces();
    ASSERT_GT(inkedPixels(drawnInPieces), 1000);
    EXPECT_EQ(pixelsApart(drawnWhole, drawnInPieces, 8), 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, DenseLine, ::testing::Values(
    DenseLineCase{"Sweep", 5, 95, false},
    DenseLineCase{"Jumps", 0, 100, true},
    DenseLineCase{"JumpsBeyondTheLimits", -60, 160, true}),
    CaseName());
// clang-format on

struct StampCase
{
    const char *name;
    int marker;
    bool solid;
    qint64 size;
    qint64 lineWidth;
    double scale;
};

void PrintTo(const StampCase &c, std::ostream *os)
{
    *os << c.name;
}

class StampedMarkers : public ::testing::TestWithParam<StampCase>
{};

// Markers apart, overlapping, and cut by the picture's edges, stamped by a
// trace and drawn one by one with the same colour and pen.
TEST_P(StampedMarkers, LookLikeMarkersDrawnOneByOne)
{
    const StampCase &c = GetParam();
    TracePicture picture(QSize(80, 50), c.scale);
    const QList<double> xs{20, 23, 25, 50, 0, 79};
    const QList<double> ys{25, 26, 22, 10, 0, 49};
    Trace &trace = picture.add(xs, ys, QStringLiteral("n r"));
    trace.MarkerStyle = c.marker;
    trace.MarkerSolid = c.solid;
    trace.MarkerSize = c.size;
    trace.LineWidth = c.lineWidth;

    const QImage stamped = picture.paintTraces();
    const QImage drawn = picture.paint([&](Graphics &g) {
        g.setForeColor(trace.LineColor);
        g.setPenWidth(c.scale * c.lineWidth);
        for (qsizetype i = 0; i < xs.size(); ++i) {
            const QPoint at = picture.pixelOf(xs[i], ys[i]);
            trace.DrawMarker(g, at.x(), at.y());
        }
    });
    ASSERT_GT(inkedPixels(drawn), 20);
    EXPECT_EQ(pixelsApart(stamped, drawn, 3), 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Shapes, StampedMarkers, ::testing::Values(
    StampCase{"Point", Trace::Point, false, 7, 1, 1},
    StampCase{"Circle", Trace::Circle, false, 7, 1, 1},
    StampCase{"CircleOfTheSessionChart", Trace::Circle, false, 7, 2, 1},
    StampCase{"SolidCircleAtTwiceTheScale", Trace::Circle, true, 7, 2, 2},
    StampCase{"Cross", Trace::Cross, false, 7, 3, 1},
    StampCase{"Plus", Trace::Plus, false, 9, 1, 1},
    StampCase{"Star", Trace::Star, false, 7, 2, 1.5},
    StampCase{"Square", Trace::Square, false, 7, 1, 1},
    StampCase{"SolidSquare", Trace::Square, true, 8, 1, 1},
    StampCase{"DiamondOfTheSegmentChart", Trace::Diamond, false, 7, 2, 1},
    StampCase{"DiamondAtTwiceTheScale", Trace::Diamond, false, 7, 2, 2},
    StampCase{"Triangle", Trace::Triangle, false, 7, 1, 1},
    StampCase{"SolidTriangle", Trace::Triangle, true, 12, 3, 1},
    StampCase{"LargerThanThePicture", Trace::Circle, false, 150, 2, 1}),
    CaseName());
// clang-format on

} // namespace
