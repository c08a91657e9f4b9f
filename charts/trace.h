#pragma once

#include "platform/colors.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QPolygon>
#include <QRect>
#include <QString>

class Graph;
class Graphics;
class LimitsBox;

// One data series of a graph: its points and the way they are drawn (line
// style, marker, colour, pen width, stems). The graph owns its traces; the
// program may change any property at any time, and the change shows at the
// next paint. Values that are not finite are neither drawn nor hit.
class Trace
{
public:
    enum LineStyleCode { Solid, Dotted, DashDot, Dashed, NoLine };
    enum MarkerStyleCode { Point, Circle, Cross, Plus, Star, Square, Diamond, Triangle, NoMarker };

    // A solid black line of width 1 without markers and without points.
    explicit Trace(Graph &graph);
    // Keeps its own copies of x and y, which must be of equal length, and
    // takes its look from the style string (see TraceStyle).
    Trace(Graph &graph, const QList<double> &x, const QList<double> &y, const QString &style);
    virtual ~Trace() = default;
    Trace(const Trace &) = delete;
    Trace &operator=(const Trace &) = delete;

    QList<double> x;
    QList<double> y;
    QColor LineColor = rgb(0x000000);
    int LineStyle = Solid;
    int MarkerStyle = Point;
    qint64 LineWidth = 0;  // points
    qint64 MarkerSize = 7; // points
    bool Selected = false; // drawn in the selection colour with a wider pen
    QString DisplayName;   // the trace's name in the legend
    bool MarkerSolid = false;
    bool Stem = false;
    bool Visible = true;

    double ScalingFactor() const;

    // Stems and line pieces of the points, clipped to the graph's limits, then
    // their markers, stamped once per pixel from one picture of DrawMarker
    // about the origin. With more points than the limits span pixel columns,
    // the line passes only through each column's first, highest, lowest and
    // last point, which covers the same pixels.
    virtual void Draw(Graphics &g) const;
    // Whether the device pixel (px, py) hits the trace. A marker hit sets
    // index to the point's data index, a line or stem hit to -1; a miss sets
    // it to -1 too, except on a trace without points, which leaves it alone.
    virtual bool Contains(double px, double py, qsizetype &index) const;

    // The primitives draw with the colour and pen already set on g. Draw
    // stamps copies of one marker, so a marker must look the same wherever it
    // is drawn and stay within MarkerSize points of its centre (3 points for
    // smaller sizes), besides the pen.
    virtual void DrawMarker(Graphics &g, int px, int py) const;
    // One piece in the line pattern, which starts at (x1, y1).
    virtual void DrawLine(Graphics &g, int x1, int y1, int x2, int y2) const;
    // A solid vertical stroke from the baseline y0 to the tip y1.
    virtual void DrawStem(Graphics &g, int px, int y0, int y1) const;

    bool MarkerContains(double px, double py, double mx, double my) const;
    static bool LineContains(double px, double py, double x1, double y1, double x2, double y2);

private:
    QPoint pixelOf(QPointF value) const;
    // The pixels from the graph's lower limits to its upper ones.
    QRect limitsInPixels() const;
    // How far from its centre a marker may reach under g's pen.
    int markerReach(const Graphics &g) const;
    void drawStemOf(Graphics &g, const LimitsBox &box, QPointF point) const;
    void drawPiece(Graphics &g, const LimitsBox &box, QPointF previous, QPointF current) const;
    void drawMarkerPolygon(Graphics &g, const QPolygon &corners) const;

    Graph *m_graph;
};
