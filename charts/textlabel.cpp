/*
 * Draws a line of text at a data point mapped through its graph, sized by the graph's scaling
 * factor and moved by its alignments.
 */
#include "charts/textlabel.h"

#include "charts/graph.h"
#include "charts/graphics.h"

TextLabel::TextLabel(Graph &graph)
    : m_graph(&graph)
{}

TextLabel::TextLabel(Graph &graph, const QString &text, double x, double y)
    : Text(text)
    , x(x)
    , y(y)
    , m_graph(&graph)
{}

double TextLabel::ScalingFactor() const
{
    return m_graph->ScalingFactor();
}

void TextLabel::Draw(Graphics &g) const
{
    if (!Visible)
        return;
    g.setTextFont(TextFont);
    g.setTextSize(TextSize * ScalingFactor());
    g.setForeColor(TextColor);
    const int width = int(g.stringWidth(Text));
    // A wrap width one pixel past the text's width keeps it on one line.
    const int height = int(g.textHeight(Text, width + 1));
    int dx = 0;
    if (HorizontalAlignment == AlignCenter)
        dx = int(-width * 0.5);
    else if (HorizontalAlignment == AlignRight)
        dx = -width;
    int dy = 0;
    // A 40 pixel wide centred label starts 20 pixels left of its point; HeightBelow lowers the
    // baseline by the text's full height.
    if (VerticalAlignment == HalfHeightBelow)
        dy = int(height * 0.5);
    else if (VerticalAlignment == HeightBelow)
        dy = height;
    g.drawString(Text, m_graph->Value2PixelX(x) + dx, m_graph->Value2PixelY(y) + dy);
}
