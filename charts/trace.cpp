#include "charts/trace.h"

#include "charts/chartcolors.h"
#include "charts/graph.h"
#include "charts/graphics.h"
#include "charts/limitsbox.h"
#include "charts/pixelset.h"
#include "charts/polylinedecimator.h"
#include "charts/tracestyle.h"

#include <QPolygon>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Half the pen, in whole pixels: strokes move up and left by it to sit centred.
int halfPen(const Graphics &g)
{
    return int(qint64(g.penWidth()) / 2);
}

int roundToPixel(double v)
{
    return int(std::lround(v));
}

bool isFinite(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// A dash pattern in device pixels: marks as distances from the start of each period.
struct DashPattern
{
    struct Mark
    {
        double from;
        double to;
    };
    double period = 0;
    QVarLengthArray<Mark, 2> marks;
};

DashPattern dashPatternOf(int style, qint64 lineWidth, double s)
{
    const double dot = std::trunc(2 * s);
    const double dash = std::trunc(8 * s);
    switch (style) {
    case Trace::Dotted: return {std::trunc(s * (lineWidth + 6)), {{0, dot}}};
    case Trace::DashDot:
        // The gap before the dot stays 4 device pixels at any scale.
        return {std::trunc(s * (lineWidth + 18)), {{0, dash}, {dash + 4, dash + 4 + dot}}};
    default: return {std::trunc(s * (lineWidth + 16)), {{0, dash}}};
    }
}

} // namespace

Trace::Trace(Graph &graph)
    : MarkerStyle(NoMarker)
    , LineWidth(1)
    , m_graph(&graph)
{}

Trace::Trace(Graph &graph, const QList<double> &x, const QList<double> &y, const QString &style)
    : x(x)
    , y(y)
    , m_graph(&graph)
{
    const TraceStyle parsed(style);
    LineStyle = parsed.GetLineStyle();
    MarkerStyle = parsed.GetMarkerStyle();
    LineWidth = parsed.GetLineWidth();
    LineColor = parsed.GetColor();
}

double Trace::ScalingFactor() const
{
    return m_graph->ScalingFactor();
}

QPoint Trace::pixelOf(QPointF value) const
{
    return QPoint(m_graph->Value2PixelX(value.x()), m_graph->Value2PixelY(value.y()));
}

void Trace::Draw(Graphics &g) const
{
    if (!Visible || (MarkerStyle == NoMarker && LineStyle == NoLine))
        return;
    const double s = ScalingFactor();
    g.setForeColor(Selected ? rgb(ChartColors::Selection) : LineColor);
    g.setPenWidth(s * (Selected ? LineWidth + 2 : LineWidth));

    const LimitsBox box(m_graph->MinX(), m_graph->MaxX(), m_graph->MinY(), m_graph->MaxY());
    const QRect limits = limitsInPixels();
    // More points than columns add nothing visible to the line.
    PolylineDecimator line(x.size() > limits.width(), [&](QPointF from, QPointF to) { drawPiece(g, box, from, to); });
    // Markers lie within the limits; only those within the graph are
    // remembered, and a line alone remembers none.
    const bool drawsMarkers = MarkerStyle != NoMarker;
    PixelSet marked(drawsMarkers ? limits & QRect(m_graph->Left(), m_graph->Top(), m_graph->Width(), m_graph->Height())
                                 : QRect());
    QList<QPoint> markers;
    std::optional<QPoint> previousPixel;
    for (qsizetype i = 0; i < x.size(); ++i) {
        const QPointF point(x[i], y[i]);
        if (!isFinite(point)) {
            line.breakLine();
            previousPixel.reset();
            continue;
        }
        const QPoint pixel = pixelOf(point);
        // A point on its predecessor's pixel adds nothing visible, yet the
        // line stays joined through it.
        if (pixel != previousPixel) {
            if (drawsMarkers && box.contains(point.x(), point.y()) && marked.insert(pixel))
                markers.append(pixel);
            if (Stem)
                drawStemOf(g, box, point);
        }
        if (LineStyle != NoLine)
            line.add({point, pixel});
        previousPixel = pixel;
    }
    line.breakLine();
    // Markers of one trace are all alike: one picture, stamped.
    if (!markers.isEmpty())
        g.stamp(
            markerReach(g), [this](Graphics &picture) { DrawMarker(picture, 0, 0); }, markers);
}

QRect Trace::limitsInPixels() const
{
    const QRect limits(QPoint(m_graph->Value2PixelX(m_graph->MinX()), m_graph->Value2PixelY(m_graph->MaxY())),
                       QPoint(m_graph->Value2PixelX(m_graph->MaxX()), m_graph->Value2PixelY(m_graph->MinY())));
    return limits.normalized();
}

int Trace::markerReach(const Graphics &g) const
{
    // No shape reaches farther from its centre than its size (a circle's box
    // starts half of it before the centre), or a point's 3 s; then the pen
    // and a pixel of smoothing. Bounded to stay in int for any size.
    const double s = ScalingFactor();
    const double shape = std::max(s * std::abs(double(MarkerSize)), 3 * s);
    return int(std::min(std::ceil(shape + std::abs(g.penWidth())) + 1, double(1 << 24)));
}

void Trace::drawStemOf(Graphics &g, const LimitsBox &box, QPointF point) const
{
    const double minY = m_graph->MinY();
    const double maxY = m_graph->MaxY();
    if (!box.containsX(point.x()) || (minY > 0 && point.y() < minY) || (maxY < 0 && point.y() > maxY))
        return;
    // The stem grows from zero, or from the limit nearest to it when zero is off the range.
    double base = minY > 0 ? minY : 0;
    if (base > maxY)
        base = maxY;
    double tip = point.y() < minY ? minY : point.y();
    if (tip > maxY)
        tip = maxY;
    DrawStem(g, m_graph->Value2PixelX(point.x()), m_graph->Value2PixelY(base), m_graph->Value2PixelY(tip));
}

void Trace::drawPiece(Graphics &g, const LimitsBox &box, QPointF previous, QPointF current) const
{
    if (box.bothBeyondOneSide(previous, current))
        return;
    QPointF start = previous;
    if (!box.contains(previous.x(), previous.y())) {
        const std::optional<QPointF> entry = box.FindEdgePoint(previous, current);
        if (!entry)
            return;
        start = *entry;
    }
    const QPoint from = pixelOf(start);
    if (box.contains(current.x(), current.y())) {
        const QPoint to = pixelOf(current);
        DrawLine(g, from.x(), from.y(), to.x(), to.y());
        return;
    }
    // Drawn from the edge back to the start, as every piece that leaves the box.
    const std::optional<QPointF> exit = box.FindEdgePoint(current, start);
    if (!exit)
        return;
    const QPoint edge = pixelOf(*exit);
    DrawLine(g, edge.x(), edge.y(), from.x(), from.y());
}

void Trace::DrawLine(Graphics &g, int x1, int y1, int x2, int y2) const
{
    if (LineStyle < Solid || LineStyle > Dashed)
        return;
    const int h = halfPen(g);
    x1 -= h;
    y1 -= h;
    x2 -= h;
    y2 -= h;
    if (LineStyle == Solid) {
        g.drawLine(x1, y1, x2, y2);
        return;
    }
    const DashPattern pattern = dashPatternOf(LineStyle, LineWidth, ScalingFactor());
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double length = std::hypot(dx, dy);
    // A period below one pixel (a tiny scaling factor) cannot be drawn as a pattern.
    if (pattern.period < 1 || length <= pattern.period) {
        g.drawLine(x1, y1, x2, y2);
        return;
    }
    const qint64 periods = std::llround(length / pattern.period);
    for (qint64 i = 0; i < periods; ++i) {
        const double start = i * pattern.period;
        for (const DashPattern::Mark &mark : pattern.marks) {
            const double a = start + mark.from;
            const double b = start + mark.to;
            g.drawLine(roundToPixel(x1 + (a / length) * dx), roundToPixel(y1 + (a / length) * dy),
                       roundToPixel(x1 + (b / length) * dx), roundToPixel(y1 + (b / length) * dy));
        }
    }
}

void Trace::DrawMarker(Graphics &g, int px, int py) const
{
    const bool isCross = MarkerStyle == Cross || MarkerStyle == Plus || MarkerStyle == Star;
    const bool isPolygon = MarkerStyle == Square || MarkerStyle == Diamond || MarkerStyle == Triangle;
    // Strokes hang from the pen's corner; fills need no centring.
    if (isCross || (isPolygon && !MarkerSolid)) {
        const int h = halfPen(g);
        px -= h;
        py -= h;
    }
    const double s = ScalingFactor();
    const int r = int(std::trunc(s * (MarkerSize / 2)));
    const auto diagonalCross = [&] {
        g.drawLine(px - r, py - r, px + r, py + r);
        g.drawLine(px - r, py + r, px + r, py - r);
    };
    const auto uprightCross = [&] {
        g.drawLine(px, py - r, px, py + r);
        g.drawLine(px - r, py, px + r, py);
    };

    switch (MarkerStyle) {
    case Point: g.fillOval(px - 1, py - 1, 3 * s, 3 * s); break;
    case Circle: {
        const int d = int(std::trunc(s * MarkerSize));
        if (MarkerSolid)
            g.fillOval(px - r, py - r, d, d);
        else
            g.drawOval(px - r, py - r, d, d);
        break;
    }
    case Cross: diagonalCross(); break;
    case Plus: uprightCross(); break;
    case Star:
        diagonalCross();
        uprightCross();
        break;
    case Square:
        drawMarkerPolygon(g, QPolygon({QPoint(px - r, py - r), QPoint(px - r, py + r), QPoint(px + r, py + r),
                                       QPoint(px + r, py - r)}));
        break;
    case Diamond:
        drawMarkerPolygon(g,
                          QPolygon({QPoint(px, py + r), QPoint(px + r, py), QPoint(px, py - r), QPoint(px - r, py)}));
        break;
    case Triangle: {
        const int apex = int(std::trunc(s * ((2 * MarkerSize) / 3)));
        const int base = int(std::trunc(s * (MarkerSize / 3)));
        drawMarkerPolygon(g, QPolygon({QPoint(px, py - apex), QPoint(px + r, py + base), QPoint(px - r, py + base)}));
        break;
    }
    default: break;
    }
}

void Trace::drawMarkerPolygon(Graphics &g, const QPolygon &corners) const
{
    if (MarkerSolid)
        g.fillPolygon(corners);
    else
        g.drawPolygon(corners);
}

void Trace::DrawStem(Graphics &g, int px, int y0, int y1) const
{
    const int h = halfPen(g);
    g.drawLine(px - h, y0 - h, px - h, y1 - h);
}

bool Trace::Contains(double px, double py, qsizetype &index) const
{
    if (x.isEmpty())
        return false;

    // One entry per run of consecutive points on the same pixel. A value
    // that is not finite breaks the line, as in drawing.
    struct PixelPoint
    {
        QPoint pixel;
        qsizetype index;
        bool joinedToPrevious;
    };
    QList<PixelPoint> points;
    bool joined = false;
    for (qsizetype i = 0; i < x.size(); ++i) {
        const QPointF value(x[i], y[i]);
        if (!isFinite(value)) {
            joined = false;
            continue;
        }
        const QPoint pixel = pixelOf(value);
        if (!joined || points.constLast().pixel != pixel)
            points.append({pixel, i, joined});
        joined = true;
    }

    index = -1;
    for (const PixelPoint &p : points) {
        if (MarkerContains(px, py, p.pixel.x(), p.pixel.y())) {
            index = p.index;
            return true;
        }
    }
    if (LineStyle != NoLine) {
        for (qsizetype k = 0; k + 1 < points.size(); ++k) {
            const QPoint a = points[k].pixel;
            const QPoint b = points[k + 1].pixel;
            if (points[k + 1].joinedToPrevious && LineContains(px, py, a.x(), a.y(), b.x(), b.y()))
                return true;
        }
    }
    if (Stem) {
        const int base = m_graph->Value2PixelY(0);
        for (const PixelPoint &p : points) {
            if (LineContains(px, py, p.pixel.x(), base, p.pixel.x(), p.pixel.y()))
                return true;
        }
    }
    return false;
}

bool Trace::MarkerContains(double px, double py, double mx, double my) const
{
    // Whole device pixels, not scaled: the mouse is already in device pixels.
    const qint64 halfSide = MarkerStyle == NoMarker ? 3 : std::max<qint64>(3, MarkerSize / 2);
    return std::abs(mx - px) <= halfSide && std::abs(my - py) <= halfSide;
}

bool Trace::LineContains(double px, double py, double x1, double y1, double x2, double y2)
{
    constexpr double Tolerance = 3;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double length = std::hypot(dx, dy);
    const double toFirst = std::hypot(px - x1, py - y1);
    if (length == 0)
        return toFirst <= Tolerance;
    if (std::abs(dx * (y1 - py) - dy * (x1 - px)) / length >= Tolerance)
        return false;
    return toFirst <= length + Tolerance && std::hypot(px - x2, py - y2) <= length + Tolerance;
}
