#pragma once

#include "charts/graph.h"
#include "charts/graphowner.h"
#include "charts/trace.h"

#include <QColor>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

// The canvas of the charts: a grid of graphs, each given an equal cell,
// painted through one off-screen picture at the display's own resolution.
// Mouse presses, releases and moves are reported as the graphs, plot boxes
// and traces under them. Events whose handler's result decides whether the
// handling goes on are std::function members: an empty one is no handler.
// The others are signals. The figure itself changes nothing on a click.
class Figure : public QWidget, public GraphOwner
{
    Q_OBJECT

public:
    using GraphList = std::vector<std::unique_ptr<::Graph>>;

    explicit Figure(QWidget *parent = nullptr);
    ~Figure() override;

    // Drops every graph and the colours set, then makes new empty graphs:
    // (lastRow + 1) x (lastColumn + 1) of them, or lastGraph + 1 in a grid
    // as near to square as possible, or one. Graphs handed out before are
    // destroyed.
    void Initialize(int lastRow, int lastColumn);
    void Initialize(int lastGraph);
    void Initialize();

    // Graphs are counted row by row; both throw std::out_of_range outside
    // the list. A column past the last reaches into the next row.
    ::Graph *Graph(int row, int column) const;
    ::Graph *Graph(qsizetype index) const;
    GraphList &Graphs() { return m_graphs; }
    const GraphList &Graphs() const { return m_graphs; }
    qsizetype GraphCount() const { return qsizetype(m_graphs.size()); }
    // -1 when the graph is not one of this figure's.
    qsizetype IndexOfGraph(const ::Graph *graph) const;
    // Clears the selection flags of every graph and trace; does not repaint.
    void DeselectAll();

    // Neither setter repaints.
    QColor BackGroundColor() const { return m_backGroundColor; }
    void setBackGroundColor(const QColor &color) { m_backGroundColor = color; }
    QColor FrameColor() const { return m_frameColor; }
    void setFrameColor(const QColor &color) { m_frameColor = color; }

    // Device pixels per point: the display's, taken at every paint.
    double ScalingFactor() const override { return m_scalingFactor; }
    void setScalingFactor(double factor) { m_scalingFactor = factor; }
    // True only while a paint draws at more than one pixel per point.
    bool IsRetina() const { return m_isRetina; }
    QWidget *ParentWindow() const { return window(); }

    void AutoScaleOccurred(::Graph &graph, int axis) override;

    // Asks for a repaint. Safe from any thread: from a worker the request is
    // handed to this figure's thread, and requests made before it gets there
    // become one repaint.
    void Redraw();

    // Draws the whole figure into the painter's device at its own pixel size,
    // or, keeping the figure's aspect, as large as fits from its top left.
    // The graphs keep that layout until the next paint.
    void DrawToGraphics(QPainter &g, bool keepAspect);

    bool EnableMouseEvents = true;
    bool AntiAlias = true;

    // x and y are device pixels of the figure; a trace's index is the data
    // index of the point hit, or -1 for a line piece or a stem. A true result
    // ends the handling of the press, release or move.
    using TraceHandler =
        std::function<bool(::Graph &, ::Trace &, int x, int y, double valueX, double valueY, qsizetype index)>;
    using BoxHandler = std::function<bool(::Graph &, int x, int y, double valueX, double valueY)>;
    using GraphHandler = std::function<bool(::Graph &, int x, int y)>;
    TraceHandler MouseDownTrace;
    BoxHandler MouseDownBox;
    GraphHandler MouseDownGraph;
    TraceHandler TraceClick;
    BoxHandler BoxClick;
    GraphHandler GraphClick;
    TraceHandler MouseOverTrace;
    // Deltas as Qt reports the wheel's turn, in eighths of a degree. The
    // result, false without a handler, tells whether the turn was used.
    std::function<bool(int x, int y, int deltaX, int deltaY)> MouseWheel;

signals:
    void MouseDownFigure(int x, int y);
    // A release that no handler ended.
    void FigureClick(int x, int y);
    void MouseOverBox(::Graph *graph, int x, int y, double valueX, double valueY);
    // A move inside a graph but outside its plot box.
    void MouseOverGraph(::Graph *graph, int x, int y);
    // A move outside every graph.
    void MouseMove(int x, int y);
    // A move with a button held after a press the figure took.
    void MouseDrag(int x, int y);
    void DoubleClick(int x, int y);
    // A graph has fitted an axis to its data: 0 for X, 1 for Y.
    void AutoScale(::Graph *graph, int axis);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void setDefaults();
    void cleanup();
    void makeGraphs(qsizetype count);
    void setGraphLocations(int width, int height);
    void draw(QPainter &target, QSize size);
    void redrawNow();

    QPoint devicePixelOf(QPointF position) const;
    void mouseDown(QPoint at);
    void mouseUp(QPoint at);
    void mouseOver(QPoint at);
    // Whether a handler ended the handling.
    bool routeToTraces(::Graph &graph, QPoint at, const TraceHandler &onTrace);
    bool routeToGraph(::Graph &graph, QPoint at, const TraceHandler &onTrace, const BoxHandler &onBox,
                      const GraphHandler &onGraph);

    GraphList m_graphs;
    int m_rows = 0;
    int m_columns = 0;
    QColor m_backGroundColor;
    QColor m_frameColor;
    // Until the first paint no display is known; one pixel per point keeps
    // drawing and hit testing usable meanwhile.
    double m_scalingFactor = 1;
    bool m_isRetina = false;
    // Whether the figure took the press now held: only then are its drag
    // and release reported.
    bool m_pressTaken = false;
    std::atomic<bool> m_redrawPending = false;
};
