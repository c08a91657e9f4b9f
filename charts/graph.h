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
    double MinX() const { return mX.min(); }
    double MaxX() const { return mX.max(); }
    double MinY() const { return mY.min(); }
    double MaxY() const { return mY.max(); }
    void setMinX(double value) { mX.setMin(value); }
    void setMaxX(double value) { mX.setMax(value); }
    void setMinY(double value) { mY.setMin(value); }
    void setMaxY(double value) { mY.setMax(value); }
    // MinX, MaxX, MinY, MaxY.
    QList<double> Limits() const;
    // Stores the four limits and ticks them anew; a list of any other length is ignored.
    void SetLimits(const QList<double> &limits);
    void SetLimits(double minX, double maxX, double minY, double maxY);

    int Left() const { return mLeft; }
    int Top() const { return mTop; }
    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    void setLeft(int value) { mLeft = value; }
    void setTop(int value) { mTop = value; }
    void setWidth(int value) { mWidth = value; }
    void setHeight(int value) { mHeight = value; }
    int MarginLeft() const { return mMarginLeft; }
    int MarginTop() const { return mMarginTop; }
    int MarginRight() const { return mMarginRight; }
    int MarginBottom() const { return mMarginBottom; }
    void setMarginLeft(int value) { mMarginLeft = value; }
    void setMarginTop(int value) { mMarginTop = value; }
    void setMarginRight(int value) { mMarginRight = value; }
    void setMarginBottom(int value) { mMarginBottom = value; }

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
    int XScaleType() const { return mX.scaleType(); }
    int YScaleType() const { return mY.scaleType(); }
    void setXScaleType(int type);
    void setYScaleType(int type);

    // The graph's own tick lists; a negative index gives 0, one past the end
    // throws std::out_of_range. Setting ticks makes their labels anew.
    QList<double> &XTick() { return mX.ticks(); }
    QList<double> &YTick() { return mY.ticks(); }
    const QList<double> &XTick() const { return mX.ticks(); }
    const QList<double> &YTick() const { return mY.ticks(); }
    double XTick(qsizetype index) const { return mX.tick(index); }
    double YTick(qsizetype index) const { return mY.tick(index); }
    void setXTick(const QList<double> &ticks) { mX.setTicks(ticks); }
    void setYTick(const QList<double> &ticks) { mY.setTicks(ticks); }
    // Label i belongs to tick i; an empty label shows nothing.
    QStringList &XTickLabel() { return mX.tickLabels(); }
    QStringList &YTickLabel() { return mY.tickLabels(); }
    QList<double> &XMinorTick() { return mX.minorTicks(); }
    QList<double> &YMinorTick() { return mY.minorTicks(); }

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
    qsizetype TraceCount() const { return qsizetype(mTraces.size()); }
    TraceList &Traces() { return mTraces; }
    const TraceList &Traces() const { return mTraces; }

    // Null after Initialize until ShowLegend is next set.
    ::Legend *Legend() const { return mLegend.get(); }
    bool ShowLegend() const;
    void setShowLegend(bool show);

    // Throws std::out_of_range outside the list.
    ::TextLabel *TextLabel(qsizetype index) const;
    qsizetype TextLabelCount() const { return qsizetype(mTextLabels.size()); }
    TextLabelList &TextLabels() { return mTextLabels; }
    const TextLabelList &TextLabels() const { return mTextLabels; }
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

    GraphOwner *mFigure;
    GraphAxis mX{GraphAxis::DecadeRange::Enclosing};
    GraphAxis mY{GraphAxis::DecadeRange::Nearest};
    int mLeft = 0;
    int mTop = 0;
    int mWidth = 0;
    int mHeight = 0;
    int mMarginLeft = 0;
    int mMarginTop = 0;
    int mMarginRight = 0;
    int mMarginBottom = 0;
    TraceList mTraces;
    std::unique_ptr<::Legend> mLegend;
    TextLabelList mTextLabels;
};
