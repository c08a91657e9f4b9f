#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <vector>

class Graph;
class Graphics;

// One pass of drawing a graph: settles its margins and plot box from its
// texts and tick labels, then paints highlight, title, box, grid, frame,
// ticks and axis labels, and hands the same Graphics to its traces, legend
// and text labels, in that order.
class GraphDrawing
{
public:
    GraphDrawing(Graph &graph, Graphics &g);

    void draw();

private:
    void layOut();
    void drawSelection();
    void drawTitle();
    void drawBox();
    void drawGrid();
    void drawFrame();
    void drawXTicks();
    void drawYTicks();
    // Per X tick, whether its label is drawn: while the labels keep a space
    // apart, every one that has a text and lies within the limits; else
    // every k-th of those, k the first of 2, 5, 10, 20, 50, ... that does.
    std::vector<bool> ticksMarked(Qt::Orientation axis) const;
    std::vector<bool> xLabelsShown() const;
    bool xLabelsKeepApart(const QList<qsizetype> &candidates, qsizetype step) const;
    void drawAxisLabels();
    void drawContents();
    void drawHighlight(const QRect &area);
    // The text size: the scale times the given points; returns that size's ascent.
    double useTextSize(int points);

    int right() const { return m_box.left() + m_box.width() - 1; }
    int bottom() const { return m_box.top() + m_box.height() - 1; }

    Graph &m_graph;
    Graphics &m_graphics;
    double m_scale;
    int m_margin;
    QRect m_box;
};
