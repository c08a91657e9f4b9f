#pragma once

#include "platform/colors.h"

#include <QColor>
#include <QString>

class Graph;
class Graphics;

// A line of text anchored at a point in the graph's data coordinates.
class TextLabel
{
public:
    enum HorizontalAlignmentCode { AlignLeft, AlignCenter, AlignRight };
    enum VerticalAlignmentCode { OnBaseline, HalfHeightBelow, HeightBelow };

    explicit TextLabel(Graph &graph);
    TextLabel(Graph &graph, const QString &text, double x, double y);

    double ScalingFactor() const;

    // Placed by the graph's mapping of (x, y) at every draw, so the label
    // follows its data point; it is not clipped to the plot box.
    void Draw(Graphics &g) const;

    int TextSize = 12; // points
    bool Visible = true;
    QColor TextColor = rgb(0x000000);
    QString Text;
    double x = 0;
    double y = 0;
    QString TextFont = QStringLiteral("Arial");
    int HorizontalAlignment = AlignLeft;
    int VerticalAlignment = OnBaseline;

private:
    Graph *m_graph;
};
