/*
 * Draws a graph's legend: a filled, framed box inside the plot box, with one row per visible trace
 * showing its name beside a sample of its marker and line. The size comes from the widest trace
 * name and the number of visible rows. The position comes from the location code and the plot box
 * that the graph's drawing stored, so it needs that box laid out first. When rows run out of room,
 * the last row shown becomes an ellipsis.
 */
#include "charts/legend.h"

#include "charts/graph.h"
#include "charts/graphics.h"
#include "charts/trace.h"

#include <algorithm>
#include <vector>

Legend::Legend(Graph &graph)
    : m_graph(&graph)
{}

Legend::Legend(Graph &graph, int location)
    : m_graph(&graph)
{
    setLocation(location);
}

void Legend::setLocation(int location)
{
    // Codes outside the range TopRight to Left become TopRight, which is also the placement Draw
    // gives by default.
    m_location = location >= TopRight && location <= Left ? location : TopRight;
}

double Legend::ScalingFactor() const
{
    return m_graph->ScalingFactor();
}

void Legend::Draw(Graphics &g) const
{
    if (!Visible)
        return;
    const double s = ScalingFactor();
    g.setTextFont(m_graph->TextFont);
    g.setTextSize(TextSize * s);
    g.setPenWidth(s);

    // Hidden traces take no row, yet their names still widen the name column.
    int nameWidth = 0;
    std::vector<const Trace *> rows;
    for (const std::unique_ptr<Trace> &trace : m_graph->Traces()) {
        nameWidth = std::max(nameWidth, int(g.stringWidth(trace->DisplayName)));
        if (trace->Visible)
            rows.push_back(trace.get());
    }
    const int inset = int(5 * s);
    const int sampleLength = int(36 * s);
    const int width = sampleLength + 3 * inset + nameWidth;
    // One row's height is the height of a sample with both an ascender and a descender.
    const int rowHeight = int(g.textHeight(QStringLiteral("Gg"), width));
    const int height = 2 * inset + int(rows.size()) * rowHeight;

    const QRect box = m_graph->BoxDimensions;
    const int right = box.left() + box.width() - inset - width;
    const int centre = box.left() + box.width() / 2 - width / 2;
    const int lower = box.top() + box.height() - inset - height;
    const int middle = box.top() + box.height() / 2 - height / 2;
    const int leftEdge = box.left() + inset;
    const int upper = box.top() + inset;
    // Top-right is the starting point; each case overrides only the coordinates it changes.
    int x = right;
    int y = upper;
    switch (m_location) {
    case TopLeft: x = leftEdge; break;
    case BottomRight: y = lower; break;
    case BottomLeft:
        x = leftEdge;
        y = lower;
        break;
    case Top: x = centre; break;
    case Bottom:
        x = centre;
        y = lower;
        break;
    case Right: y = middle; break;
    case Left:
        x = leftEdge;
        y = middle;
        break;
    default: break;
    }
    // Clamped to the plot box only after placing, so a box too wide for it
    // still starts where its full width puts it.
    const int w = std::min(width, box.width() - 2 * inset);
    const int h = std::min(height, box.height() - 2 * inset);
    g.setForeColor(BoxColor);
    g.fillRect(x, y, w, h);
    g.setForeColor(BoxFrameColor);
    g.drawRect(x, y, w, h);

    const int namesEnd = x + inset + nameWidth;
    const int sampleStart = namesEnd + inset;
    const int sampleEnd = sampleStart + sampleLength;
    const int markerX = sampleStart + sampleLength / 2;
    const int lastBaseline = y + h - inset;
    for (std::size_t j = 0; j < rows.size(); ++j) {
        const Trace &trace = *rows[j];
        // Baselines start one row below the box's top, so row j's text fills the band from j to
        // j+1 rows down; the inset is not added.
        const int baseline = y + rowHeight + int(j) * rowHeight;
        const int rowMiddle = baseline - rowHeight / 2;
        // Names are right-aligned against namesEnd, leaving the sample column to their right.
        const double nameLeft = namesEnd - g.stringWidth(trace.DisplayName);
        g.setForeColor(TextColor);
        // If another row follows and it would pass the last allowed baseline, this row shows an
        // ellipsis instead and drawing stops. The final row is drawn even when it overflows.
        if (j + 1 < rows.size() && baseline + rowHeight > lastBaseline) {
            g.drawCondensedString(QStringLiteral("..."), nameLeft, baseline, w);
            return;
        }
        g.drawCondensedString(trace.DisplayName, nameLeft, baseline, w);
        g.setForeColor(trace.LineColor);
        // The colour and pen width come from the trace, scaled, so the sample matches the trace's
        // own plot.
        g.setPenWidth(trace.LineWidth * s);
        trace.DrawMarker(g, markerX, rowMiddle);
        trace.DrawLine(g, sampleStart, rowMiddle, sampleEnd, rowMiddle);
    }
}
