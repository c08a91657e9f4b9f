#pragma once

#include "platform/colors.h"

#include <QColor>

class Graph;
class Graphics;

// The key box of a graph: where in the plot box it sits and how it looks.
class Legend
{
public:
    enum LocationCode { TopRight, TopLeft, BottomRight, BottomLeft, Top, Bottom, Right, Left };

    explicit Legend(Graph &graph);
    Legend(Graph &graph, int location);

    int Location() const { return m_location; }
    // Anything outside TopRight to Left is taken as TopRight.
    void setLocation(int location);

    double ScalingFactor() const;

    // One row per visible trace, its name right-aligned beside a sample of
    // its line and marker, in a box inside the plot box of the last draw.
    // Rows that do not fit end in "...".
    void Draw(Graphics &g) const;

    int TextSize = 11; // points
    bool Visible = false;
    QColor BoxColor = rgb(0xFFFFFF);
    QColor BoxFrameColor = rgb(0x000000);
    QColor TextColor = rgb(0x000000);

private:
    int m_location = TopRight;
    Graph *m_graph;
};
