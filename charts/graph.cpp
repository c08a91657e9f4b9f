#include "charts/graph.h"

#include "charts/chartcolors.h"
#include "charts/graphdrawing.h"
#include "charts/graphowner.h"
#include "charts/legend.h"
#include "charts/textlabel.h"
#include "charts/trace.h"

#include <stdexcept>

namespace {

QList<double> countingUpTo(qsizetype count)
{
    QList<double> x;
    x.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        x.append(double(i));
    return x;
}

template<typename List>
auto *elementAt(const List &list, qsizetype index, const char *what)
{
    if (index < 0 || index >= qsizetype(list.size()))
        throw std::out_of_range(what);
    return list[std::size_t(index)].get();
}

} // namespace

Graph::Graph(GraphOwner &figure)
    : mFigure(&figure)
{
    Initialize();
    mLegend = std::make_unique<::Legend>(*this);
}

Graph::~Graph() = default;

void Graph::Initialize()
{
    mLegend.reset();
    mTraces.clear();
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
    AutoFit();
}

::Trace *Graph::Plot(const QList<double> &y)
{
    return Plot(countingUpTo(y.size()), y, QString());
}

::Trace *Graph::Plot(const QList<double> &x, const QList<double> &y, const QString &style)
{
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
        trace->LineColor = rgb(ChartColors::Cycle[mTraces.size() % ChartColors::Cycle.size()]);
    mTraces.push_back(std::move(trace));
    return mTraces.back().get();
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
    mX.setMin(minX);
    mX.setMax(maxX);
    mY.setMin(minY);
    mY.setMax(maxY);
    AutoTick();
}

bool Graph::Contains(int x, int y) const
{
    return Left() <= x && x <= Left() + Width() && Top() <= y && y <= Top() + Height();
}

bool Graph::BoxContains(int x, int y) const
{
    return mLeft + mMarginLeft <= x && x <= mLeft + mWidth - mMarginRight && mTop + mMarginTop <= y
        && y <= mTop + mHeight - mMarginBottom;
}

double Graph::xOrigin() const
{
    return double(mMarginLeft) + mLeft;
}

double Graph::xSpan() const
{
    return double(mWidth) - mMarginLeft - mMarginRight - 1;
}

double Graph::yOrigin() const
{
    const double boxHeight = double(mHeight) - mMarginTop - mMarginBottom;
    return mTop + mMarginTop + boxHeight - 1;
}

double Graph::ySpan() const
{
    return 1 - (double(mHeight) - mMarginTop - mMarginBottom);
}

int Graph::Value2PixelX(double value) const
{
    return mX.valueToPixel(value, xOrigin(), xSpan());
}

int Graph::Value2PixelY(double value) const
{
    return mY.valueToPixel(value, yOrigin(), ySpan());
}

double Graph::Pixel2ValueX(int pixel) const
{
    return mX.pixelToValue(pixel, xOrigin(), xSpan());
}

double Graph::Pixel2ValueY(int pixel) const
{
    return mY.pixelToValue(pixel, yOrigin(), ySpan());
}

void Graph::setXScaleType(int type)
{
    mX.setScaleType(type);
    AutoFitX();
}

void Graph::setYScaleType(int type)
{
    mY.setScaleType(type);
    AutoFitY();
}

GraphAxis::Values Graph::valuesOf(Coordinate coordinate) const
{
    GraphAxis::Values values;
    values.reserve(mTraces.size());
    for (const std::unique_ptr<::Trace> &trace : mTraces) {
        const QList<double> &list = (*trace).*coordinate;
        values.emplace_back(list.constData(), std::size_t(list.size()));
    }
    return values;
}

void Graph::autoFit(GraphAxis &axis, Coordinate coordinate, Axis which)
{
    axis.autoFit(valuesOf(coordinate));
    if (!mTraces.empty())
        mFigure->AutoScaleOccured(*this, which);
}

void Graph::AutoFit()
{
    AutoFitX();
    AutoFitY();
}

void Graph::AutoFitX()
{
    autoFit(mX, &::Trace::x, XAxis);
}

void Graph::AutoFitY()
{
    autoFit(mY, &::Trace::y, YAxis);
}

void Graph::AutoTick()
{
    AutoTickX();
    AutoTickY();
}

void Graph::AutoTickX()
{
    mX.autoTick(valuesOf(&::Trace::x));
}

void Graph::AutoTickY()
{
    mY.autoTick(valuesOf(&::Trace::y));
}

::Trace *Graph::Trace(qsizetype index) const
{
    return elementAt(mTraces, index, "trace index outside the list");
}

qsizetype Graph::IndexOfTrace(const ::Trace *trace) const
{
    for (std::size_t i = 0; i < mTraces.size(); ++i) {
        if (mTraces[i].get() == trace)
            return qsizetype(i);
    }
    return -1;
}

bool Graph::ShowLegend() const
{
    return mLegend && mLegend->Visible;
}

void Graph::setShowLegend(bool show)
{
    if (!mLegend)
        mLegend = std::make_unique<::Legend>(*this);
    mLegend->Visible = show;
}

::TextLabel *Graph::TextLabel(qsizetype index) const
{
    return elementAt(mTextLabels, index, "text label index outside the list");
}

::TextLabel *Graph::AddTextLabel(const QString &text, double x, double y)
{
    mTextLabels.push_back(std::make_unique<::TextLabel>(*this, text, x, y));
    return mTextLabels.back().get();
}

double Graph::ScalingFactor() const
{
    return mFigure->ScalingFactor();
}

void Graph::Draw(Graphics &g)
{
    GraphDrawing(*this, g).draw();
}
