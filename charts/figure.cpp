/*
 * Lays out the figure's graphs in an equal grid, paints them into one off-screen picture, and
 * routes mouse input to the graphs, plot boxes and traces under the pointer. Initialize builds the
 * graph list, which Graph and IndexOfGraph read. At each paint, draw places every graph in its
 * cell of the picture and asks it to draw itself. The picture is made in device pixels and mouse
 * positions are scaled by the same factor, so hit tests and layout share one coordinate space. A
 * press, release or move walks the graphs in order and stops at the first handler that returns
 * true; otherwise a figure-wide signal is emitted.
 */
#include "charts/figure.h"

#include "charts/paintergraphics.h"
#include "platform/colors.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>
#include <QWheelEvent>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

namespace {

// No exception may leave an event handler: one raised by a graph or by a
// handler ends the work at hand and is logged.
template <typename Work>
void guarded(const char *what, Work work)
{
    try {
        work();
    } catch (const std::exception &error) {
        // The message names the work that failed, so a log line tells whether painting or which
        // mouse event broke off.
        qWarning("Figure: %s failed: %s", what, error.what());
    }
}

} // namespace

Figure::Figure(QWidget *parent)
    : QWidget(parent)
{
    // Every paint covers the whole figure, so there is nothing to erase.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves with no button held would not arrive, and mouseOver would never run.
    setMouseTracking(true);
    setDefaults();
}

Figure::~Figure() = default;

void Figure::setDefaults()
{
    // cleanup calls this again, so these are also the colours after every Initialize.
    m_backGroundColor = rgb(0xC0C0C0);
    m_frameColor = rgb(0x000000);
}

void Figure::cleanup()
{
    m_graphs.clear();
    setDefaults();
}

void Figure::makeGraphs(qsizetype count)
{
    cleanup();
    m_graphs.reserve(std::size_t(count));
    // Each new graph is bound to this figure as its owner, so its fits report through
    // AutoScaleOccurred and its scaling follows this figure's.
    for (qsizetype i = 0; i < count; ++i)
        m_graphs.push_back(std::make_unique<::Graph>(*this));
}

void Figure::Initialize(int lastRow, int lastColumn)
{
    // m_rows and m_columns keep the last indices, not counts; every use adds one.
    m_rows = lastRow;
    m_columns = lastColumn;
    // A negative last index leaves an empty grid.
    makeGraphs(lastRow < 0 || lastColumn < 0 ? 0 : qsizetype(lastRow + 1) * (lastColumn + 1));
}

void Figure::Initialize(int lastGraph)
{
    // The rows are the rounded square root of the count, and the columns are as many as needed to
    // hold the rest. With lastGraph 4 the count is 5; sqrt 2.24 rounds to 2 rows (m_rows 1), and
    // ceil(5 / 2) gives 3 columns (m_columns 2), leaving the last cell empty. A count of 0 is
    // clamped to one 1 x 1 cell.
    const int count = std::max(0, lastGraph + 1);
    m_rows = int(std::max(0.0, std::round(std::sqrt(double(count))) - 1));
    m_columns = int(std::max(0.0, std::ceil(double(count) / (m_rows + 1)) - 1));
    makeGraphs(count);
}

void Figure::Initialize()
{
    Initialize(0);
}

::Graph *Figure::Graph(int row, int column) const
{
    // The index is row-major: with 3 columns, row 1 column 2 is index 5. Only the resulting index
    // is checked against the list, not the column against the row length.
    return Graph(qsizetype(column) + qsizetype(row) * (m_columns + 1));
}

::Graph *Figure::Graph(qsizetype index) const
{
    if (index < 0 || index >= GraphCount())
        throw std::out_of_range("graph index outside the figure");
    return m_graphs[std::size_t(index)].get();
}

qsizetype Figure::IndexOfGraph(const ::Graph *graph) const
{
    const auto found = std::find_if(m_graphs.begin(), m_graphs.end(),
                                    [graph](const std::unique_ptr<::Graph> &g) { return g.get() == graph; });
    return found == m_graphs.end() ? -1 : qsizetype(found - m_graphs.begin());
}

void Figure::DeselectAll()
{
    for (const std::unique_ptr<::Graph> &graph : m_graphs) {
        for (const std::unique_ptr<::Trace> &trace : graph->Traces())
            trace->Selected = false;
        graph->BoxSelected = false;
        graph->GraphSelected = false;
    }
}

void Figure::AutoScaleOccurred(::Graph &graph, int axis)
{
    emit AutoScale(&graph, axis);
}

void Figure::Redraw()
{
    // On the figure's own thread, update already merges repeated requests into one paint.
    if (QThread::currentThread() == thread()) {
        update();
        return;
    }
    // Only the request that turns the flag on queues a call; later ones find it set and rely on
    // the call already pending.
    if (!m_redrawPending.exchange(true))
        QMetaObject::invokeMethod(this, &Figure::redrawNow, Qt::QueuedConnection);
}

void Figure::redrawNow()
{
    // Clearing the flag before update lets a request made from here on queue a call of its own, so
    // none is lost.
    m_redrawPending = false;
    update();
}

void Figure::paintEvent(QPaintEvent *)
{
    // A zero-sized widget gets no painter and no layout.
    if (size().isEmpty())
        return;
    guarded("paint", [this] {
        // The ratio is read at each paint, so a move to a display of another density takes effect
        // at the next repaint.
        m_scalingFactor = devicePixelRatioF();
        m_isRetina = m_scalingFactor > 1;
        QPainter painter(this);
        draw(painter, size());
    });
    // The flag is cleared outside the guard, so it is false again even when drawing threw; outside
    // a paint, draw then works at the target's own size.
    m_isRetina = false;
}

void Figure::DrawToGraphics(QPainter &g, bool keepAspect)
{
    if (!g.isActive())
        return;
    const QSize target(g.device()->width(), g.device()->height());
    if (!keepAspect) {
        draw(g, target);
        return;
    }
    // The aspect divides by the widget's height, so a figure with no area draws nothing here.
    if (width() <= 0 || height() <= 0)
        return;
    const double aspect = double(width()) / height();
    // A 1284 x 290 figure (aspect 4.43) drawn into an 800 x 600 device is the wider of the two, so
    // it takes the full width and int(800 / 4.43) = 180 rows. A narrower figure takes the full
    // height instead.
    if (aspect > double(target.width()) / target.height())
        draw(g, QSize(target.width(), int(target.width() / aspect)));
    else
        draw(g, QSize(int(aspect * target.height()), target.height()));
}

void Figure::draw(QPainter &target, QSize size)
{
    const double s = m_scalingFactor;
    // With a ratio of 2, a 1284 x 290 widget gets a 2568 x 580 picture, one picture pixel per
    // device pixel.
    const QSize pictureSize = m_isRetina ? QSize(int(size.width() * s), int(size.height() * s)) : size;
    // A figure without area has nothing to show.
    if (pictureSize.isEmpty())
        return;
    QImage picture(pictureSize, QImage::Format_ARGB32_Premultiplied);
    {
        // The painter is scoped so that it ends before the picture is drawn onto the target.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing, AntiAlias);
        PainterGraphics pg(painter);
        pg.setForeColor(m_backGroundColor);
        // The whole picture is filled, which is what lets the constructor declare the widget
        // opaque.
        pg.fillRect(0, 0, picture.width(), picture.height());
        // The frame is one point wide, that is, s device pixels.
        pg.setPenWidth(s);
        pg.setForeColor(m_frameColor);
        pg.drawRect(0, 0, picture.width(), picture.height());
        // Graphs are placed in picture pixels just before drawing, so their value-to-pixel mapping
        // always matches the last drawn size.
        setGraphLocations(picture.width(), picture.height());
        for (const std::unique_ptr<::Graph> &graph : m_graphs)
            graph->Draw(pg);
    }
    // The scaled picture is drawn into the widget's logical rectangle, so it lands at one picture
    // pixel per device pixel.
    if (m_isRetina)
        target.drawImage(QRect(QPoint(0, 0), size), picture);
    else
        target.drawImage(QPoint(0, 0), picture);
}

void Figure::setGraphLocations(int width, int height)
{
    const int columns = m_columns + 1;
    const int rows = m_rows + 1;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const qsizetype i = c + qsizetype(r) * columns;
            // In a grid that is not full, the cells past the last graph stay empty.
            if (i >= GraphCount())
                return;
            ::Graph &graph = *m_graphs[std::size_t(i)];
            // Each edge is computed from the whole width rather than by adding cell widths, so
            // truncation does not pile up: 1000 pixels in 3 columns give cells 333 wide at 0, 333
            // and 666.
            graph.setWidth(int(double(width) / columns));
            graph.setHeight(int(double(height) / rows));
            graph.setLeft(int(double(c) * width / columns));
            graph.setTop(int(double(r) * height / rows));
        }
    }
}

QPoint Figure::devicePixelOf(QPointF position) const
{
    // Positions arrive in logical points. Scaling matches them to the device-pixel layout the
    // graphs were placed in, truncating toward zero.
    return QPoint(int(position.x() * m_scalingFactor), int(position.y() * m_scalingFactor));
}

bool Figure::routeToTraces(::Graph &graph, QPoint at, const TraceHandler &onTrace)
{
    for (qsizetype t = 0; t < graph.TraceCount(); ++t) {
        ::Trace &trace = *graph.Trace(t);
        qsizetype index = 0;
        // Contains fills index, and the handler is called only on a hit; the data values passed to
        // it are derived from the hit pixel through the graph's axes.
        if (trace.Contains(at.x(), at.y(), index) && onTrace
            && onTrace(graph, trace, at.x(), at.y(), graph.Pixel2ValueX(at.x()), graph.Pixel2ValueY(at.y()), index))
            return true;
    }
    return false;
}

bool Figure::routeToGraph(::Graph &graph, QPoint at, const TraceHandler &onTrace, const BoxHandler &onBox,
                          const GraphHandler &onGraph)
{
    if (!graph.Contains(at.x(), at.y()))
        return false;
    // Inside the plot box, traces come first and then the box. A point in the box that neither
    // ends still reaches the graph handler below.
    if (graph.BoxContains(at.x(), at.y())) {
        if (routeToTraces(graph, at, onTrace))
            return true;
        if (onBox && onBox(graph, at.x(), at.y(), graph.Pixel2ValueX(at.x()), graph.Pixel2ValueY(at.y())))
            return true;
    }
    return onGraph && onGraph(graph, at.x(), at.y());
}

void Figure::mouseDown(QPoint at)
{
    // The count is read afresh: a handler may change the figure.
    for (qsizetype i = 0; i < GraphCount(); ++i) {
        // Graphs are tried in list order, and the first handler returning true stops the rest.
        if (routeToGraph(*Graph(i), at, MouseDownTrace, MouseDownBox, MouseDownGraph))
            return;
    }
    // Emitted whenever no handler ended the press, even when the point lies inside a graph.
    emit MouseDownFigure(at.x(), at.y());
}

void Figure::mouseUp(QPoint at)
{
    for (qsizetype i = 0; i < GraphCount(); ++i) {
        if (routeToGraph(*Graph(i), at, TraceClick, BoxClick, GraphClick))
            return;
    }
    emit FigureClick(at.x(), at.y());
}

// Only the first graph under the point is reported on.
void Figure::mouseOver(QPoint at)
{
    for (qsizetype i = 0; i < GraphCount(); ++i) {
        ::Graph &graph = *Graph(i);
        if (!graph.Contains(at.x(), at.y()))
            continue;
        // Unlike a press, a move stops at the first graph that contains it, whatever the handlers
        // return.
        if (!graph.BoxContains(at.x(), at.y())) {
            emit MouseOverGraph(&graph, at.x(), at.y());
            return;
        }
        if (routeToTraces(graph, at, MouseOverTrace))
            return;
        emit MouseOverBox(&graph, at.x(), at.y(), graph.Pixel2ValueX(at.x()), graph.Pixel2ValueY(at.y()));
        return;
    }
    emit MouseMove(at.x(), at.y());
}

void Figure::mousePressEvent(QMouseEvent *event)
{
    // The flag records this press, so the release and any drag are reported only for presses taken
    // while mouse events were enabled.
    m_pressTaken = EnableMouseEvents;
    if (!m_pressTaken) {
        // An ignored press goes on to the parent widget.
        event->ignore();
        return;
    }
    event->accept();
    guarded("press", [&] { mouseDown(devicePixelOf(event->position())); });
}

void Figure::mouseReleaseEvent(QMouseEvent *event)
{
    // exchange clears the flag, so a second release without a new press is not reported.
    if (!std::exchange(m_pressTaken, false))
        return;
    guarded("release", [&] { mouseUp(devicePixelOf(event->position())); });
}

void Figure::mouseMoveEvent(QMouseEvent *event)
{
    guarded("move", [&] {
        const QPoint at = devicePixelOf(event->position());
        // A move with no button is a hover; with buttons held it is a drag, reported only for a
        // press this figure took.
        if (event->buttons() == Qt::NoButton) {
            if (EnableMouseEvents)
                mouseOver(at);
        } else if (m_pressTaken) {
            emit MouseDrag(at.x(), at.y());
        }
    });
}

// The second click of a double click is a press as well.
void Figure::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Going through mousePressEvent sets m_pressTaken, so the release that ends the double click
    // is reported as a click.
    mousePressEvent(event);
    guarded("double click", [&] {
        const QPoint at = devicePixelOf(event->position());
        emit DoubleClick(at.x(), at.y());
    });
}

void Figure::wheelEvent(QWheelEvent *event)
{
    // Stays false when there is no handler or when the handler throws.
    bool used = false;
    guarded("wheel", [&] {
        const QPoint at = devicePixelOf(event->position());
        used = MouseWheel && MouseWheel(at.x(), at.y(), event->angleDelta().x(), event->angleDelta().y());
    });
    // An unused turn is left unaccepted, so it passes on to the parent widget, for example to
    // scroll it.
    event->setAccepted(used);
}
