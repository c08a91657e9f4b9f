#include "charts/graphdrawing.h"

#include "charts/chartcolors.h"
#include "charts/graph.h"
#include "charts/graphics.h"
#include "charts/legend.h"
#include "charts/pixelset.h"
#include "charts/textlabel.h"
#include "charts/trace.h"

#include <algorithm>
#include <vector>

namespace {

constexpr double QuarterTurnBack = -1.5707963268;
// Not scaled: the X tick marks' length and the title's height above the box.
constexpr int XTickMarkLength = 5;
constexpr int TitleLift = 10;

// 1, 2, 5, 10, 20, 50, ...
qsizetype nextLabelStep(qsizetype step)
{
    qsizetype decade = 1;
    while (decade * 10 <= step)
        decade *= 10;
    return step / decade == 2 ? 5 * decade : 2 * step;
}

} // namespace

GraphDrawing::GraphDrawing(Graph &graph, Graphics &g)
    : mGraph(graph)
    , mG(g)
    , mS(graph.ScalingFactor())
    , mMargin(int(20 * mS))
{
}

void GraphDrawing::draw()
{
    mG.setTextFont(mGraph.TextFont);
    mG.setPenWidth(mS);
    layOut();
    drawSelection();
    drawTitle();
    drawBox();
    drawGrid();
    drawFrame();
    drawXTicks();
    drawYTicks();
    drawAxisLabels();
    drawContents();
}

double GraphDrawing::useTextSize(int points)
{
    mG.setTextSize(mS * points);
    return mG.textAscent();
}

void GraphDrawing::layOut()
{
    int left = mMargin;
    int top = mMargin;
    int bottom = mMargin;
    const double titleAscent = useTextSize(mGraph.TitleSize);
    if (!mGraph.Title.isEmpty())
        top = int(top + titleAscent + 10 * mS);
    const double labelAscent = useTextSize(mGraph.AxisLabelSize);
    if (!mGraph.XLabel.isEmpty())
        bottom = int(bottom + labelAscent + 10 * mS);
    if (!mGraph.YLabel.isEmpty())
        left = int(left + labelAscent + 10 * mS);
    // A single tick label gets no room of its own.
    const double tickAscent = useTextSize(mGraph.TickLabelSize);
    if (mGraph.XTickLabel().size() > 1)
        bottom = int(bottom + tickAscent + 3 * mS);
    if (mGraph.YTickLabel().size() > 1) {
        int widest = 0;
        for (const QString &label : mGraph.YTickLabel())
            widest = std::max(widest, int(mG.stringWidth(label)));
        left = int(left + widest + 4 * mS);
    }
    mGraph.setMarginLeft(left);
    mGraph.setMarginTop(top);
    mGraph.setMarginRight(mMargin);
    mGraph.setMarginBottom(bottom);
    mBox = QRect(mGraph.Left() + left, mGraph.Top() + top, mGraph.Width() - left - mMargin,
                 mGraph.Height() - top - bottom);
}

void GraphDrawing::drawHighlight(const QRect &area)
{
    mG.setForeColor(rgb(ChartColors::Selection));
    mG.setPenWidth(3 * mS);
    mG.drawRect(area.left(), area.top(), area.width(), area.height());
    mG.setPenWidth(mS);
}

void GraphDrawing::drawSelection()
{
    if (mGraph.GraphSelected)
        drawHighlight(QRect(mGraph.Left(), mGraph.Top(), mGraph.Width(), mGraph.Height()));
}

void GraphDrawing::drawTitle()
{
    mG.setForeColor(mGraph.TextColor);
    if (mGraph.Title.isEmpty())
        return;
    useTextSize(mGraph.TitleSize);
    // Centred on the whole graph, not on the plot box.
    mG.drawString(mGraph.Title, mGraph.Left() + mGraph.Width() * 0.5 - mG.stringWidth(mGraph.Title) * 0.5,
                  mBox.top() - TitleLift);
}

void GraphDrawing::drawBox()
{
    if (mGraph.Box) {
        mG.setForeColor(mGraph.BoxColor);
        mG.fillRect(mBox.left(), mBox.top(), mBox.width(), mBox.height());
    }
    mGraph.BoxDimensions = mBox;
}

void GraphDrawing::drawGrid()
{
    if (!mGraph.Grid)
        return;
    mG.setForeColor(mGraph.MinorGridColor);
    if (mGraph.MinorGrid) {
        // Minor lines are not held to the limits.
        if (mGraph.XScaleType() == GraphAxis::Linear) {
            for (double v : mGraph.XMinorTick()) {
                const int x = mGraph.Value2PixelX(v);
                mG.drawLine(x, bottom(), x, mBox.top());
            }
        }
        if (mGraph.YScaleType() == GraphAxis::Linear) {
            for (double v : mGraph.YMinorTick()) {
                const int y = mGraph.Value2PixelY(v);
                mG.drawLine(mBox.left(), y, right(), y);
            }
        }
    }
    mG.setForeColor(mGraph.GridColor);
    // Many ticks share a pixel: one line there is enough.
    PixelSet columns(topEdge());
    for (double t : mGraph.XTick()) {
        if (mGraph.MinX() < t && t < mGraph.MaxX()) {
            const int x = mGraph.Value2PixelX(t);
            if (columns.insert(QPoint(x, mBox.top())))
                mG.drawLine(x, bottom(), x, mBox.top());
        }
    }
    PixelSet rows(leftEdge());
    for (double t : mGraph.YTick()) {
        if (mGraph.MinY() < t && t < mGraph.MaxY()) {
            const int y = mGraph.Value2PixelY(t);
            if (rows.insert(QPoint(mBox.left(), y)))
                mG.drawLine(mBox.left(), y, right(), y);
        }
    }
}

void GraphDrawing::drawFrame()
{
    if (mGraph.BoxSelected) {
        drawHighlight(mBox);
    } else if (mGraph.BoxFrame) {
        mG.setForeColor(mGraph.BoxFrameColor);
        mG.drawRect(mBox.left(), mBox.top(), mBox.width(), mBox.height());
    }
}

// A tick on a limit is labelled but gets no marks; one beyond the limits gets nothing.
void GraphDrawing::drawXTicks()
{
    mG.setForeColor(mGraph.BoxFrameColor);
    const double ascent = useTextSize(mGraph.TickLabelSize);
    const QList<double> &ticks = mGraph.XTick();
    const QStringList &labels = mGraph.XTickLabel();
    const std::vector<bool> labelled = xLabelsShown();
    PixelSet marked(topEdge());
    for (qsizetype i = 0; i < ticks.size(); ++i) {
        const double t = ticks[i];
        if (t < mGraph.MinX() || t > mGraph.MaxX())
            continue;
        const int x = mGraph.Value2PixelX(t);
        if (mGraph.MinX() < t && t < mGraph.MaxX() && marked.insert(QPoint(x, mBox.top()))) {
            mG.setForeColor(mGraph.BoxFrameColor);
            mG.drawLine(x, bottom(), x, bottom() - XTickMarkLength);
            mG.drawLine(x, mBox.top(), x, mBox.top() + XTickMarkLength);
        }
        if (labelled[std::size_t(i)]) {
            mG.setForeColor(mGraph.TextColor);
            mG.drawString(labels[i], x - mG.stringWidth(labels[i]) * 0.5, bottom() + ascent + 3 * mS);
        }
    }
}

std::vector<bool> GraphDrawing::xLabelsShown() const
{
    // Labels with nothing to show neither show nor take room.
    const QList<double> &ticks = mGraph.XTick();
    const QStringList &labels = mGraph.XTickLabel();
    QList<qsizetype> candidates;
    for (qsizetype i = 0; i < std::min(ticks.size(), labels.size()); ++i) {
        if (mGraph.MinX() <= ticks[i] && ticks[i] <= mGraph.MaxX() && !labels[i].isEmpty())
            candidates.append(i);
    }
    qsizetype step = 1;
    while (step < candidates.size() && !xLabelsKeepApart(candidates, step))
        step = nextLabelStep(step);
    std::vector<bool> shown(std::size_t(ticks.size()), false);
    for (qsizetype j = 0; j < candidates.size(); j += step)
        shown[std::size_t(candidates[j])] = true;
    return shown;
}

bool GraphDrawing::xLabelsKeepApart(const QList<qsizetype> &candidates, qsizetype step) const
{
    // Neighbours in the list are neighbours on the axis: every tick list the
    // charts make runs in order.
    const double space = mG.stringWidth(QStringLiteral(" "));
    double previousLeft = 0;
    double previousRight = 0;
    for (qsizetype j = 0; j < candidates.size(); j += step) {
        const qsizetype i = candidates[j];
        const double width = mG.stringWidth(mGraph.XTickLabel()[i]);
        const double left = mGraph.Value2PixelX(mGraph.XTick()[i]) - width * 0.5;
        const double right = left + width;
        if (j > 0 && left < previousRight + space && previousLeft < right + space)
            return false;
        previousLeft = left;
        previousRight = right;
    }
    return true;
}

void GraphDrawing::drawYTicks()
{
    const double ascent = mG.textAscent();
    const QList<double> &ticks = mGraph.YTick();
    const QStringList &labels = mGraph.YTickLabel();
    const int markLength = int(5 * mS);
    PixelSet marked(leftEdge());
    for (qsizetype i = 0; i < ticks.size(); ++i) {
        const double t = ticks[i];
        if (t < mGraph.MinY() || t > mGraph.MaxY())
            continue;
        const int y = mGraph.Value2PixelY(t);
        if (mGraph.MinY() < t && t < mGraph.MaxY() && marked.insert(QPoint(mBox.left(), y))) {
            mG.setForeColor(mGraph.BoxFrameColor);
            mG.drawLine(mBox.left(), y, mBox.left() + markLength, y);
            mG.drawLine(right(), y, right() - markLength, y);
        }
        if (i < labels.size()) {
            mG.setForeColor(mGraph.TextColor);
            mG.drawString(labels[i], mBox.left() - mG.stringWidth(labels[i]) - 4 * mS, y + ascent * 0.5);
        }
    }
}

void GraphDrawing::drawAxisLabels()
{
    mG.setForeColor(mGraph.TextColor);
    const double ascent = useTextSize(mGraph.AxisLabelSize);
    if (!mGraph.XLabel.isEmpty()) {
        mG.drawString(mGraph.XLabel, mBox.left() + (mBox.width() - 1) * 0.5 - mG.stringWidth(mGraph.XLabel) * 0.5,
                      mGraph.Top() + mGraph.Height() - mMargin);
    }
    // Reads from bottom to top, its glyphs along the inner edge of the base margin.
    if (!mGraph.YLabel.isEmpty()) {
        mG.drawRotatedString(mGraph.YLabel, mGraph.Left() + mMargin + ascent * 0.5,
                             bottom() - (mBox.height() - 1) * 0.5, QuarterTurnBack);
    }
}

void GraphDrawing::drawContents()
{
    for (const std::unique_ptr<Trace> &trace : mGraph.Traces())
        trace->Draw(mG);
    if (const Legend *legend = mGraph.Legend())
        legend->Draw(mG);
    for (const std::unique_ptr<TextLabel> &label : mGraph.TextLabels())
        label->Draw(mG);
}
