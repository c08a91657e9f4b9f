#pragma once

#include "charts/graphaxis.h"
#include "platform/colors.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class GraphOwner;
class Graphics;
class Legend;
class TextLabel;
class Trace;

// One chart of a figure: a rectangle in the figure's device pixels with four
// margins around a plot box, X and Y limits on linear or logarithmic scales
// with their ticks, the traces plotted into it, a legend and text labels.
// Plotting fits the limits to the data; the mapping between data values and
// device pixels uses the margins and rectangle of the last draw. Nothing here
// repaints: after a change the owner is asked to redraw.
class Graph
{
public:
    using TraceList = std::vector<std::unique_ptr<::Trace>>;
    using TextLabelList = std::vector<std::unique_ptr<::TextLabel>>;

    explicit Graph(GraphOwner &figure);
    ~Graph();
    Graph(const Graph &) = delete;
    Graph &operator=(const Graph &) = delete;

    // Back to an empty chart with the default look and limits. Keeps the
    // rectangle, margins, scale types, minor grid flag and text labels; drops
    // the legend until ShowLegend is next set.
    void Initialize();

    // Each returns the new trace, or null when x and y differ in length (the
    // graph is then left as it was). Plotting fits both axes to all traces.
    ::Trace *Plot(const QList<double> &y);
    ::Trace *Plot(const QList<double> &x, const QList<double> &y, const QString &style);
    // Solid circles on stems, no line; the Y range is widened to take in 0.
    ::Trace *StemPlot(const QList<double> &y);
    ::Trace *StemPlot(const QList<double> &x, const QList<double> &y);

    // Setting one limit changes nothing else; the ticks stay as they were.
    double MinX() const { return m_x.min(); }
    double MaxX() const { return m_x.max(); }
    double MinY() const { return m_y.min(); }
    double MaxY() const { return m_y.max(); }
    void setMinX(double value) { m_x.setMin(value); }
    void setMaxX(double value) { m_x.setMax(value); }
    void setMinY(double value) { m_y.setMin(value); }
    void setMaxY(double value) { m_y.setMax(value); }
    // MinX, MaxX, MinY, MaxY.
    QList<double> Limits() const;
    // Stores the four limits and ticks them anew; a list of any other length is ignored.
    void SetLimits(const QList<double> &limits);
    void SetLimits(double minX, double maxX, double minY, double maxY);

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void setLeft(int value) { m_left = value; }
    void setTop(int value) { m_top = value; }
    void setWidth(int value) { m_width = value; }
    void setHeight(int value) { m_height = value; }
    int MarginLeft() const { return m_marginLeft; }
    int MarginTop() const { return m_marginTop; }
    int MarginRight() const { return m_marginRight; }
    int MarginBottom() const { return m_marginBottom; }
    void setMarginLeft(int value) { m_marginLeft = value; }
    void setMarginTop(int value) { m_marginTop = value; }
    void setMarginRight(int value) { m_marginRight = value; }
    void setMarginBottom(int value) { m_marginBottom = value; }

    // Both tests count the far column and row as inside: one beyond the last pixel.
    bool Contains(int x, int y) const;
    bool BoxContains(int x, int y) const;

    // MinX falls on the plot box's first column and MaxX on its last; MinY on
    // its last row and MaxY on its first. Nothing is clamped to the box.
    int Value2PixelX(double value) const;
    int Value2PixelY(double value) const;
    double Pixel2ValueX(int pixel) const;
    double Pixel2ValueY(int pixel) const;

    // 0 linear, 1 base-10 logarithmic, anything else linear; refits the axis.
    int XScaleType() const { return m_x.scaleType(); }
    int YScaleType() const { return m_y.scaleType(); }
    void setXScaleType(int type);
    void setYScaleType(int type);

    // The graph's own tick lists; a negative index gives 0, one past the end
    // throws std::out_of_range. Setting ticks makes their labels anew.
    QList<double> &XTick() { return m_x.ticks(); }
    QList<double> &YTick() { return m_y.ticks(); }
    const QList<double> &XTick() const { return m_x.ticks(); }
    const QList<double> &YTick() const { return m_y.ticks(); }
    double XTick(qsizetype index) const { return m_x.tick(index); }
    double YTick(qsizetype index) const { return m_y.tick(index); }
    void setXTick(const QList<double> &ticks) { m_x.setTicks(ticks); }
    void setYTick(const QList<double> &ticks) { m_y.setTicks(ticks); }
    // Label i belongs to tick i; an empty label shows nothing.
    QStringList &XTickLabel() { return m_x.tickLabels(); }
    QStringList &YTickLabel() { return m_y.tickLabels(); }
    QList<double> &XMinorTick() { return m_x.minorTicks(); }
    QList<double> &YMinorTick() { return m_y.minorTicks(); }

    // Fitting sets an axis's limits from the data of all traces, ticks it and,
    // when the graph has traces, tells the owner. Ticking places the ticks
    // for the current limits.
    void AutoFit();
    void AutoFitX();
    void AutoFitY();
    void AutoTick();
    void AutoTickX();
    void AutoTickY();

    // Throws std::out_of_range outside the list.
    ::Trace *Trace(qsizetype index) const;
    // -1 when the trace is not one of this graph's.
    qsizetype IndexOfTrace(const ::Trace *trace) const;
    qsizetype TraceCount() const { return qsizetype(m_traces.size()); }
    TraceList &Traces() { return m_traces; }
    const TraceList &Traces() const { return m_traces; }

    // Null after Initialize until ShowLegend is next set.
    ::Legend *Legend() const { return m_legend.get(); }
    bool ShowLegend() const;
    void setShowLegend(bool show);

    // Throws std::out_of_range outside the list.
    ::TextLabel *TextLabel(qsizetype index) const;
    qsizetype TextLabelCount() const { return qsizetype(m_textLabels.size()); }
    TextLabelList &TextLabels() { return m_textLabels; }
    const TextLabelList &TextLabels() const { return m_textLabels; }
    ::TextLabel *AddTextLabel(const QString &text, double x, double y);

    // The owner's device pixels per point, read anew at every use.
    double ScalingFactor() const;

    // Works out the margins and BoxDimensions afresh, then draws the whole
    // graph: its frame, grid, ticks and texts, then traces, legend and labels.
    void Draw(Graphics &g);

    bool Grid = true;
    bool Box = true;
    QColor BoxColor = rgb(0xFFFFFF);
    bool BoxFrame = true;
    QColor BoxFrameColor = rgb(0x000000);
    QColor GridColor = rgb(0xC0C0C0);
    int TickLabelSize = 12; // points
    int TitleSize = 18;     // points
    int AxisLabelSize = 14; // points
    QString TextFont = QStringLiteral("Arial");
    QString XLabel;
    QString YLabel;
    QString Title;
    bool BoxSelected = false;
    bool GraphSelected = false;
    QRect BoxDimensions; // the plot box as last drawn
    QColor TextColor = rgb(0x000000);
    bool MinorGrid = false;
    QColor MinorGridColor = rgb(0xDFDFDF);

private:
    enum Axis { XAxis = 0, YAxis = 1 };
    // Trace::x or Trace::y.
    using Coordinate = QList<double>(::Trace::*);

    ::Trace *addTrace(std::unique_ptr<::Trace> trace);
    GraphAxis::Values valuesOf(Coordinate coordinate) const;
    void autoFit(GraphAxis &axis, Coordinate coordinate, Axis which);
    double xOrigin() const;
    double xSpan() const;
    double yOrigin() const;
    double ySpan() const;

    GraphOwner *m_figure;
    GraphAxis m_x{GraphAxis::DecadeRange::Enclosing};
    GraphAxis m_y{GraphAxis::DecadeRange::Nearest};
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    int m_marginLeft = 0;
    int m_marginTop = 0;
    int m_marginRight = 0;
    int m_marginBottom = 0;
    TraceList m_traces;
    std::unique_ptr<::Legend> m_legend;
    TextLabelList m_textLabels;
};
