/*
 * Draws one graph onto a Graphics surface in a single pass. draw sets the font and pen, then runs
 * layOut first. layOut measures the title, axis labels and tick labels to set the graph's margins
 * and the plot box m_box, which every later step reads. The painting steps follow in a fixed
 * order, each covering the ones before: highlight, title, filled box, grid, frame, ticks, axis
 * labels, then traces, legend and text labels. drawBox stores the box on the graph, where the
 * legend reads it. Grid lines and tick marks share ticksMarked's choice of ticks, and X labels are
 * thinned by xLabelsShown until they no longer crowd.
 */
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
    // decade is the largest power of ten not above step. A step of 2 times a decade moves to 5
    // times it, and any other step doubles, so the sequence runs 1, 2, 5, 10, 20, 50, 100.
    qsizetype decade = 1;
    while (decade * 10 <= step)
        decade *= 10;
    return step / decade == 2 ? 5 * decade : 2 * step;
}

} // namespace

GraphDrawing::GraphDrawing(Graph &graph, Graphics &g)
    : m_graph(graph)
    , m_graphics(g)
    , m_scale(graph.ScalingFactor())
    , m_margin(int(20 * m_scale))
{}

void GraphDrawing::draw()
{
    m_graphics.setTextFont(m_graph.TextFont);
    m_graphics.setPenWidth(m_scale);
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
    m_graphics.setTextSize(m_scale * points);
    return m_graphics.textAscent();
}

void GraphDrawing::layOut()
{
    int left = m_margin;
    int top = m_margin;
    int bottom = m_margin;
    // Each useTextSize call switches the surface's size, so each ascent is measured at the size
    // its text is later drawn with.
    const double titleAscent = useTextSize(m_graph.TitleSize);
    if (!m_graph.Title.isEmpty())
        top = int(top + titleAscent + 10 * m_scale);
    const double labelAscent = useTextSize(m_graph.AxisLabelSize);
    if (!m_graph.XLabel.isEmpty())
        bottom = int(bottom + labelAscent + 10 * m_scale);
    if (!m_graph.YLabel.isEmpty())
        left = int(left + labelAscent + 10 * m_scale);
    // A single tick label gets no room of its own.
    const double tickAscent = useTextSize(m_graph.TickLabelSize);
    if (m_graph.XTickLabel().size() > 1)
        bottom = int(bottom + tickAscent + 3 * m_scale);
    if (m_graph.YTickLabel().size() > 1) {
        // Y tick labels sit left of the box, so the widest one sets the extra left margin, plus
        // the 4-point gap that drawYTicks also uses.
        int widest = 0;
        for (const QString &label : m_graph.YTickLabel())
            widest = std::max(widest, int(m_graphics.stringWidth(label)));
        left = int(left + widest + 4 * m_scale);
    }
    m_graph.setMarginLeft(left);
    m_graph.setMarginTop(top);
    m_graph.setMarginRight(m_margin);
    m_graph.setMarginBottom(bottom);
    // The box fills what the margins leave, placed relative to the graph's own left and top; the
    // right margin is just the outer margin.
    m_box = QRect(m_graph.Left() + left, m_graph.Top() + top, m_graph.Width() - left - m_margin,
                  m_graph.Height() - top - bottom);
}

void GraphDrawing::drawHighlight(const QRect &area)
{
    m_graphics.setForeColor(rgb(ChartColors::Selection));
    // A 3-point pen draws the outline, then the pen goes back to the 1-point width the rest of the
    // drawing expects.
    m_graphics.setPenWidth(3 * m_scale);
    m_graphics.drawRect(area.left(), area.top(), area.width(), area.height());
    m_graphics.setPenWidth(m_scale);
}

void GraphDrawing::drawSelection()
{
    if (m_graph.GraphSelected)
        drawHighlight(QRect(m_graph.Left(), m_graph.Top(), m_graph.Width(), m_graph.Height()));
}

void GraphDrawing::drawTitle()
{
    m_graphics.setForeColor(m_graph.TextColor);
    if (m_graph.Title.isEmpty())
        return;
    useTextSize(m_graph.TitleSize);
    // Centred on the whole graph, not on the plot box.
    m_graphics.drawString(m_graph.Title,
                          m_graph.Left() + m_graph.Width() * 0.5 - m_graphics.stringWidth(m_graph.Title) * 0.5,
                          m_box.top() - TitleLift);
}

void GraphDrawing::drawBox()
{
    if (m_graph.Box) {
        m_graphics.setForeColor(m_graph.BoxColor);
        m_graphics.fillRect(m_box.left(), m_box.top(), m_box.width(), m_box.height());
    }
    // Stored whether or not the box is filled, since the legend places itself from this rectangle.
    m_graph.BoxDimensions = m_box;
}

void GraphDrawing::drawGrid()
{
    if (!m_graph.Grid)
        return;
    m_graphics.setForeColor(m_graph.MinorGridColor);
    // Minor lines come first, in their own colour, so major lines drawn after them cover any they
    // coincide with. Only a linear axis draws them.
    if (m_graph.MinorGrid) {
        // Minor lines are not held to the limits.
        if (m_graph.XScaleType() == GraphAxis::Linear) {
            for (double v : m_graph.XMinorTick()) {
                const int x = m_graph.Value2PixelX(v);
                m_graphics.drawLine(x, bottom(), x, m_box.top());
            }
        }
        if (m_graph.YScaleType() == GraphAxis::Linear) {
            for (double v : m_graph.YMinorTick()) {
                const int y = m_graph.Value2PixelY(v);
                m_graphics.drawLine(m_box.left(), y, right(), y);
            }
        }
    }
    m_graphics.setForeColor(m_graph.GridColor);
    const QList<double> &xTicks = m_graph.XTick();
    // Ticks on a limit or on an already used column get no line; the frame stands there instead.
    const std::vector<bool> columns = ticksMarked(Qt::Horizontal);
    for (qsizetype i = 0; i < xTicks.size(); ++i) {
        if (columns[std::size_t(i)]) {
            const int x = m_graph.Value2PixelX(xTicks[i]);
            m_graphics.drawLine(x, bottom(), x, m_box.top());
        }
    }
    const QList<double> &yTicks = m_graph.YTick();
    const std::vector<bool> rows = ticksMarked(Qt::Vertical);
    for (qsizetype i = 0; i < yTicks.size(); ++i) {
        if (rows[std::size_t(i)]) {
            const int y = m_graph.Value2PixelY(yTicks[i]);
            m_graphics.drawLine(m_box.left(), y, right(), y);
        }
    }
}

// Ticks strictly within the limits are marked, each pixel of the box's edge
// once: many ticks share a pixel, and one line there is enough.
std::vector<bool> GraphDrawing::ticksMarked(Qt::Orientation axis) const
{
    const bool alongX = axis == Qt::Horizontal;
    const QList<double> &ticks = alongX ? m_graph.XTick() : m_graph.YTick();
    const double min = alongX ? m_graph.MinX() : m_graph.MinY();
    const double max = alongX ? m_graph.MaxX() : m_graph.MaxY();
    // The strip is the box's top row or left column, so each tick's pixel lies on it; a tick whose
    // pixel is already taken stays unmarked.
    PixelSet taken(alongX ? QRect(m_box.left(), m_box.top(), m_box.width(), 1)
                          : QRect(m_box.left(), m_box.top(), 1, m_box.height()));
    std::vector<bool> marked(std::size_t(ticks.size()), false);
    for (qsizetype i = 0; i < ticks.size(); ++i) {
        const double t = ticks[i];
        // Strict bounds: a tick on a limit falls on the frame and is left unmarked.
        if (min < t && t < max) {
            const QPoint pixel =
                alongX ? QPoint(m_graph.Value2PixelX(t), m_box.top()) : QPoint(m_box.left(), m_graph.Value2PixelY(t));
            marked[std::size_t(i)] = taken.insert(pixel);
        }
    }
    return marked;
}

void GraphDrawing::drawFrame()
{
    // A selected box shows the thick highlight in place of its frame, not both.
    if (m_graph.BoxSelected) {
        drawHighlight(m_box);
    } else if (m_graph.BoxFrame) {
        m_graphics.setForeColor(m_graph.BoxFrameColor);
        m_graphics.drawRect(m_box.left(), m_box.top(), m_box.width(), m_box.height());
    }
}

// A tick on a limit is labelled but gets no marks; one beyond the limits gets nothing.
void GraphDrawing::drawXTicks()
{
    m_graphics.setForeColor(m_graph.BoxFrameColor);
    const double ascent = useTextSize(m_graph.TickLabelSize);
    const QList<double> &ticks = m_graph.XTick();
    const QStringList &labels = m_graph.XTickLabel();
    const std::vector<bool> labelled = xLabelsShown();
    const std::vector<bool> marked = ticksMarked(Qt::Horizontal);
    for (qsizetype i = 0; i < ticks.size(); ++i) {
        const double t = ticks[i];
        if (t < m_graph.MinX() || t > m_graph.MaxX())
            continue;
        const int x = m_graph.Value2PixelX(t);
        if (marked[std::size_t(i)]) {
            m_graphics.setForeColor(m_graph.BoxFrameColor);
            // Marks run inward from the bottom and top edges, a fixed XTickMarkLength whatever the
            // scale, unlike the Y marks.
            m_graphics.drawLine(x, bottom(), x, bottom() - XTickMarkLength);
            m_graphics.drawLine(x, m_box.top(), x, m_box.top() + XTickMarkLength);
        }
        if (labelled[std::size_t(i)]) {
            m_graphics.setForeColor(m_graph.TextColor);
            // Centred under the tick, with the baseline one ascent plus 3 points below the box,
            // inside the room layOut added.
            m_graphics.drawString(labels[i], x - m_graphics.stringWidth(labels[i]) * 0.5,
                                  bottom() + ascent + 3 * m_scale);
        }
    }
}

std::vector<bool> GraphDrawing::xLabelsShown() const
{
    // Labels with nothing to show neither show nor take room.
    const QList<double> &ticks = m_graph.XTick();
    const QStringList &labels = m_graph.XTickLabel();
    QList<qsizetype> candidates;
    // Ticks beyond the end of the label list are never candidates.
    for (qsizetype i = 0; i < std::min(ticks.size(), labels.size()); ++i) {
        if (m_graph.MinX() <= ticks[i] && ticks[i] <= m_graph.MaxX() && !labels[i].isEmpty())
            candidates.append(i);
    }
    qsizetype step = 1;
    // The step grows through 1, 2, 5, 10 and so on until every step-th candidate clears its
    // neighbour. For example, 30 crowded candidates might settle on step 5 and show candidates 0,
    // 5, 10, 15, 20 and 25. A step at or past the candidate count shows only the first.
    while (step < candidates.size() && !xLabelsKeepApart(candidates, step))
        step = nextLabelStep(step);
    // Sized to all ticks and false by default, so callers index it like the tick list.
    std::vector<bool> shown(std::size_t(ticks.size()), false);
    for (qsizetype j = 0; j < candidates.size(); j += step)
        shown[std::size_t(candidates[j])] = true;
    return shown;
}

bool GraphDrawing::xLabelsKeepApart(const QList<qsizetype> &candidates, qsizetype step) const
{
    // Neighbours in the list are neighbours on the axis: every tick list the
    // charts make runs in order.
    const double space = m_graphics.stringWidth(QStringLiteral(" "));
    double previousLeft = 0;
    double previousRight = 0;
    for (qsizetype j = 0; j < candidates.size(); j += step) {
        const qsizetype i = candidates[j];
        const double width = m_graphics.stringWidth(m_graph.XTickLabel()[i]);
        const double left = m_graph.Value2PixelX(m_graph.XTick()[i]) - width * 0.5;
        const double right = left + width;
        // Labels widened by a space must not overlap: two 40-pixel labels with a 4-pixel space
        // need centres at least 44 pixels apart.
        if (j > 0 && left < previousRight + space && previousLeft < right + space)
            return false;
        previousLeft = left;
        previousRight = right;
    }
    return true;
}

void GraphDrawing::drawYTicks()
{
    // No useTextSize here: drawXTicks, which draw calls just before, has already set the tick
    // label size.
    const double ascent = m_graphics.textAscent();
    const QList<double> &ticks = m_graph.YTick();
    const QStringList &labels = m_graph.YTickLabel();
    // Unlike the X marks, these scale with the graph.
    const int markLength = int(5 * m_scale);
    const std::vector<bool> marked = ticksMarked(Qt::Vertical);
    for (qsizetype i = 0; i < ticks.size(); ++i) {
        const double t = ticks[i];
        if (t < m_graph.MinY() || t > m_graph.MaxY())
            continue;
        const int y = m_graph.Value2PixelY(t);
        if (marked[std::size_t(i)]) {
            m_graphics.setForeColor(m_graph.BoxFrameColor);
            m_graphics.drawLine(m_box.left(), y, m_box.left() + markLength, y);
            m_graphics.drawLine(right(), y, right() - markLength, y);
        }
        // Y labels are not thinned. Each tick with a label entry gets its label right-aligned 4
        // points left of the box, lowered by half an ascent to centre it on the tick.
        if (i < labels.size()) {
            m_graphics.setForeColor(m_graph.TextColor);
            m_graphics.drawString(labels[i], m_box.left() - m_graphics.stringWidth(labels[i]) - 4 * m_scale,
                                  y + ascent * 0.5);
        }
    }
}

void GraphDrawing::drawAxisLabels()
{
    m_graphics.setForeColor(m_graph.TextColor);
    const double ascent = useTextSize(m_graph.AxisLabelSize);
    if (!m_graph.XLabel.isEmpty()) {
        // The baseline sits m_margin above the graph's bottom edge, below the tick labels, in the
        // room layOut added.
        m_graphics.drawString(m_graph.XLabel,
                              m_box.left() + (m_box.width() - 1) * 0.5 - m_graphics.stringWidth(m_graph.XLabel) * 0.5,
                              m_graph.Top() + m_graph.Height() - m_margin);
    }
    // Reads from bottom to top, its glyphs along the inner edge of the base margin.
    if (!m_graph.YLabel.isEmpty()) {
        // Centred on the box's height, since drawRotatedString centres text along its direction at
        // the given point.
        m_graphics.drawRotatedString(m_graph.YLabel, m_graph.Left() + m_margin + ascent * 0.5,
                                     bottom() - (m_box.height() - 1) * 0.5, QuarterTurnBack);
    }
}

void GraphDrawing::drawContents()
{
    // Traces draw in list order over the box and grid. The legend is optional, and text labels
    // come last.
    for (const std::unique_ptr<Trace> &trace : m_graph.Traces())
        trace->Draw(m_graphics);
    if (const Legend *legend = m_graph.Legend())
        legend->Draw(m_graphics);
    for (const std::unique_ptr<TextLabel> &label : m_graph.TextLabels())
        label->Draw(m_graphics);
}
