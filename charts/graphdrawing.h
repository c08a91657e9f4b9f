#pragma once

#include <QRect>
#include <QString>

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
    void drawAxisLabels();
    void drawContents();
    void drawHighlight(const QRect &area);
    // The text size s times the given points, and that size's ascent.
    double useTextSize(int points);

    int right() const { return mBox.left() + mBox.width() - 1; }
    int bottom() const { return mBox.top() + mBox.height() - 1; }

    Graph &mGraph;
    Graphics &mG;
    double mS;
    int mMargin;
    QRect mBox;
};
