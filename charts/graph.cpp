/*
 * Holds one chart's traces, text labels, legend and two axes, and converts between data values and
 * device pixels. Plotting adds a trace, colours it from the shared cycle when its colour is black,
 * and refits both axes from the data of every trace. A fit of a graph that has traces tells the
 * owner through AutoScaleOccurred. The pixel mapping reads the rectangle the figure last laid out
 * and the margins last set, and drawing is handed to a GraphDrawing made for each call.
 */
#include "charts/graph.h"

#include "charts/chartcolors.h"
#include "charts/graphdrawing.h"
#include "charts/graphowner.h"
#include "charts/legend.h"
#include "charts/textlabel.h"
#include "charts/trace.h"

#include <stdexcept>

namespace {

// These are the X values 0, 1, ..., count - 1 used when only Y is given: a Y list of three is
// plotted at 0, 1 and 2.
QList<double> countingUpTo(qsizetype count)
{
    QList<double> x;
    x.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        x.append(double(i));
    return x;
}

template <typename List>
auto *elementAt(const List &list, qsizetype index, const char *what)
{
    // This bounds check is shared by traces and text labels; the list keeps ownership and only a
    // raw pointer is returned.
    if (index < 0 || index >= qsizetype(list.size()))
        throw std::out_of_range(what);
    return list[std::size_t(index)].get();
}

} // namespace

Graph::Graph(GraphOwner &figure)
    : m_figure(&figure)
{
    // Initialize drops the legend, so the legend is made after it; with no traces yet, its fit
    // does not reach the owner.
    Initialize();
    m_legend = std::make_unique<::Legend>(*this);
}

Graph::~Graph() = default;

void Graph::Initialize()
{
    m_legend.reset();
    m_traces.clear();
    AxisLabelSize = 14;
    Grid = true;
    Box = true;
    BoxColor = rgb(0xFFFFFF);
    BoxFrame = true;
    BoxSelected = false;
    GraphSelected = false;
    GridColor = rgb(0xC0C0C0);
    BoxFrameColor = rgb(0x000000);
    MinorGridColor = rgb(0xDFDFDF);
    TextFont = QStringLiteral("Arial");
    TickLabelSize = 12;
    Title.clear();
    TitleSize = 18;
    XLabel.clear();
    YLabel.clear();
    TextColor = rgb(0x000000);
    // Refitting the now empty graph returns the limits to what the axes give for no data.
    AutoFit();
}

::Trace *Graph::Plot(const QList<double> &y)
{
    return Plot(countingUpTo(y.size()), y, QString());
}

::Trace *Graph::Plot(const QList<double> &x, const QList<double> &y, const QString &style)
{
    // The lengths are checked before anything is added, so a mismatch leaves the traces and limits
    // unchanged.
    if (x.size() != y.size())
        return nullptr;
    ::Trace *trace = addTrace(std::make_unique<::Trace>(*this, x, y, style));
    AutoFit();
    return trace;
}

::Trace *Graph::StemPlot(const QList<double> &y)
{
    return StemPlot(countingUpTo(y.size()), y);
}

::Trace *Graph::StemPlot(const QList<double> &x, const QList<double> &y)
{
    if (x.size() != y.size())
        return nullptr;
    auto stems = std::make_unique<::Trace>(*this, x, y, QStringLiteral("o n"));
    stems->Stem = true;
    stems->MarkerSolid = true;
    ::Trace *trace = addTrace(std::move(stems));
    AutoFit();
    // Stems grow from zero, so zero stays in the Y range.
    const bool belowZero = MaxY() < 0;
    const bool aboveZero = MinY() > 0;
    // Both tests read the fitted range before either setter runs. If the fitted MinY is above
    // zero, as it can be for all-positive data, it becomes 0. Only the Y ticks are then redone,
    // since a refit would undo the widening.
    if (belowZero)
        setMaxY(0);
    if (aboveZero)
        setMinY(0);
    if (belowZero || aboveZero)
        AutoTickY();
    return trace;
}

::Trace *Graph::addTrace(std::unique_ptr<::Trace> trace)
{
    // A style cannot ask for black: black means "next colour of the cycle".
    // Traces with a colour of their own still move the cycle on.
    if (trace->LineColor == rgb(ChartColors::Black))
        trace->LineColor = rgb(ChartColors::Cycle[m_traces.size() % ChartColors::Cycle.size()]);
    // The cycle index above is the trace count before this trace: the fourth trace gets Cyan, and
    // the seventh wraps round to Blue.
    m_traces.push_back(std::move(trace));
    return m_traces.back().get();
}

QList<double> Graph::Limits() const
{
    return {MinX(), MaxX(), MinY(), MaxY()};
}

void Graph::SetLimits(const QList<double> &limits)
{
    if (limits.size() == 4)
        SetLimits(limits[0], limits[1], limits[2], limits[3]);
}

void Graph::SetLimits(double minX, double maxX, double minY, double maxY)
{
    m_x.setMin(minX);
    m_x.setMax(maxX);
    m_y.setMin(minY);
    m_y.setMax(maxY);
    // Only the ticks are placed; the limits just stored are kept rather than refitted.
    AutoTick();
}

bool Graph::Contains(int x, int y) const
{
    return Left() <= x && x <= Left() + Width() && Top() <= y && y <= Top() + Height();
}

bool Graph::BoxContains(int x, int y) const
{
    return m_left + m_marginLeft <= x && x <= m_left + m_width - m_marginRight && m_top + m_marginTop <= y
           && y <= m_top + m_height - m_marginBottom;
}

double Graph::xOrigin() const
{
    // The plot box's first column, in device pixels.
    return double(m_marginLeft) + m_left;
}

double Graph::xSpan() const
{
    // The span runs from the first column to the last, hence the minus one. A 400-pixel graph with
    // margins of 60 and 20 has a 320-column box and a span of 319, so MaxX falls at Left + 379.
    return double(m_width) - m_marginLeft - m_marginRight - 1;
}

double Graph::yOrigin() const
{
    const double boxHeight = double(m_height) - m_marginTop - m_marginBottom;
    // The box's bottom row, where MinY falls.
    return m_top + m_marginTop + boxHeight - 1;
}

double Graph::ySpan() const
{
    // The span is negative so that larger values go up: for a box 220 rows high it is -219, and
    // MaxY lands on the box's top row.
    return 1 - (double(m_height) - m_marginTop - m_marginBottom);
}

int Graph::Value2PixelX(double value) const
{
    return m_x.valueToPixel(value, xOrigin(), xSpan());
}

int Graph::Value2PixelY(double value) const
{
    return m_y.valueToPixel(value, yOrigin(), ySpan());
}

double Graph::Pixel2ValueX(int pixel) const
{
    return m_x.pixelToValue(pixel, xOrigin(), xSpan());
}

double Graph::Pixel2ValueY(int pixel) const
{
    return m_y.pixelToValue(pixel, yOrigin(), ySpan());
}

void Graph::setXScaleType(int type)
{
    m_x.setScaleType(type);
    // The axis's limits are refitted under the new scale rather than kept.
    AutoFitX();
}

void Graph::setYScaleType(int type)
{
    m_y.setScaleType(type);
    AutoFitY();
}

GraphAxis::Values Graph::valuesOf(Coordinate coordinate) const
{
    // There is one entry per trace, built from its list's data pointer and length, so an empty
    // trace gives an empty entry.
    GraphAxis::Values values;
    values.reserve(m_traces.size());
    for (const std::unique_ptr<::Trace> &trace : m_traces) {
        const QList<double> &list = (*trace).*coordinate;
        values.emplace_back(list.constData(), std::size_t(list.size()));
    }
    return values;
}

void Graph::autoFit(GraphAxis &axis, Coordinate coordinate, Axis which)
{
    axis.autoFit(valuesOf(coordinate));
    // An empty graph is fitted silently, so constructing or resetting a graph raises no AutoScale.
    if (!m_traces.empty())
        m_figure->AutoScaleOccurred(*this, which);
}

void Graph::AutoFit()
{
    AutoFitX();
    AutoFitY();
}

void Graph::AutoFitX()
{
    autoFit(m_x, &::Trace::x, XAxis);
}

void Graph::AutoFitY()
{
    autoFit(m_y, &::Trace::y, YAxis);
}

void Graph::AutoTick()
{
    AutoTickX();
    AutoTickY();
}

void Graph::AutoTickX()
{
    m_x.autoTick(valuesOf(&::Trace::x));
}

void Graph::AutoTickY()
{
    m_y.autoTick(valuesOf(&::Trace::y));
}

::Trace *Graph::Trace(qsizetype index) const
{
    return elementAt(m_traces, index, "trace index outside the list");
}

qsizetype Graph::IndexOfTrace(const ::Trace *trace) const
{
    for (std::size_t i = 0; i < m_traces.size(); ++i) {
        if (m_traces[i].get() == trace)
            return qsizetype(i);
    }
    return -1;
}

bool Graph::ShowLegend() const
{
    // False while the legend is absent after Initialize.
    return m_legend && m_legend->Visible;
}

void Graph::setShowLegend(bool show)
{
    // The legend is made on demand, since Initialize leaves the graph without one.
    if (!m_legend)
        m_legend = std::make_unique<::Legend>(*this);
    m_legend->Visible = show;
}

::TextLabel *Graph::TextLabel(qsizetype index) const
{
    return elementAt(m_textLabels, index, "text label index outside the list");
}

::TextLabel *Graph::AddTextLabel(const QString &text, double x, double y)
{
    // The graph owns the label; the pointer stays valid while the label is in the list.
    m_textLabels.push_back(std::make_unique<::TextLabel>(*this, text, x, y));
    return m_textLabels.back().get();
}

double Graph::ScalingFactor() const
{
    // The value is read through the owner at each call, so it follows the figure's last paint.
    return m_figure->ScalingFactor();
}

void Graph::Draw(Graphics &g)
{
    // A fresh GraphDrawing is made for each call, so no drawing state outlives the draw.
    GraphDrawing(*this, g).draw();
}
