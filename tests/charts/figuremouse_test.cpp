/*
 * Checks how a Figure widget passes mouse presses, releases, moves and wheel turns to its handlers
 * and signals. The FigureMouse fixture builds and paints a figure whose graph 0 holds two
 * identical traces. listen() then installs a logging handler for every callback and connects a
 * logger to every signal, so each test sends real events and compares the resulting log. The
 * MouseRouting table lets any handler end the walk by returning true, or be left unset. Further
 * tests cover disabled mouse events, device-pixel positions at several scales, the wheel and a
 * handler that throws.
 */
#include "charts/figure.h"
#include "tests/support/testnames.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Selects how a RouteCase sends its event: as a press, a release or a buttonless move at the
// chosen spot.
enum class Action { Press, Release, Move };

// A move without a button, sent straight to the widget: QTest would move the
// screen's cursor instead, which reaches whatever window lies under it.
void hover(QWidget &widget, QPoint at)
{
    // The global position is taken from the widget so the event is consistent wherever the window
    // sits on screen.
    QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}
// Named spots that pointOf turns into widget pixels from graph 0's layout once the figure has been
// painted.
enum class Where { OnTrace, OnLine, InBox, InGraphOutsideBox, OnSharedBorder, OutsideEveryGraph };

// A 400 x 300 figure of three graphs in two rows, the fourth cell empty.
// Graph 0 holds two equal traces through (0, 0), (1, 1) and (2, 2).
class FigureMouse : public ::testing::Test
{
protected:
    FigureMouse()
    {
        figure.resize(400, 300);
        // Builds the graphs before anything is plotted, so graph0() has a graph to return.
        figure.Initialize(2);
        // Plotting the same three points twice puts two traces on every point, so the tests can
        // see both reported and in which order.
        graph0().Plot({0, 1, 2}, {0, 1, 2}, QStringLiteral("o"));
        graph0().Plot({0, 1, 2}, {0, 1, 2}, QStringLiteral("o"));
        // At scale 1 a widget point is one device pixel, so the pixel positions from pointOf can
        // be sent as event positions unchanged.
        figure.setScalingFactor(1);
        // One paint into an off-screen image gives the graphs the layout that Value2PixelX and
        // Value2PixelY read in pointOf.
        QImage picture(figure.size(), QImage::Format_ARGB32);
        QPainter painter(&picture);
        figure.DrawToGraphics(painter, false);
    }

    Graph &graph0() { return *figure.Graph(0); }

    QPoint pointOf(Where where)
    {
        const Graph &g = graph0();
        switch (where) {
        // (1, 1) is point index 1 of both traces, which is why the expected log reads i1.
        case Where::OnTrace: return QPoint(g.Value2PixelX(1), g.Value2PixelY(1));
        // Halfway between points 0 and 1 lies on the line piece but on no point, and the log then
        // shows index -1.
        case Where::OnLine: return QPoint(g.Value2PixelX(0.5), g.Value2PixelY(0.5));
        // Inside the plot box but far from the line y = x, so no trace is hit and only the box and
        // the graph are.
        case Where::InBox: return QPoint(g.Value2PixelX(1.8), g.Value2PixelY(0.2));
        // Near graph 0's top-left corner, inside the graph but in its margin.
        case Where::InGraphOutsideBox: return QPoint(5, 5);
        // Column 200 is half of the 400-pixel width, where graph 0 and graph 1 meet; both graphs
        // see the press.
        case Where::OnSharedBorder: return QPoint(200, 5);
        // Lower right, in the empty cell, where no graph lies.
        case Where::OutsideEveryGraph: return QPoint(300, 250);
        }
        // Never reached for a valid Where; it only gives the function a return after the switch.
        return {};
    }

    QString nameOf(Graph &graph) { return QStringLiteral("g%1").arg(figure.IndexOfGraph(&graph)); }

    // Yields e.g. "g0 t1 i1": graph index, the trace's index in that graph, and the point index
    // the figure reported.
    QString nameOf(Graph &graph, Trace &trace, qsizetype index)
    {
        return QStringLiteral("%1 t%2 i%3").arg(nameOf(graph)).arg(graph.IndexOfTrace(&trace)).arg(index);
    }

    // Every event logged; the handlers named in endsAt return true, those
    // named in without are not there.
    void listen(const QStringList &endsAt = {}, const QStringList &without = {})
    {
        // A name listed in without gets an empty function, so the figure has no handler for that
        // event at all, which differs from a handler that returns false.
        const auto traceHandler = [&](const QString &name) -> Figure::TraceHandler {
            if (without.contains(name))
                return {};
            // The name is captured by value and ends is worked out once, because endsAt and
            // without are references that die when listen returns.
            return [this, name, ends = endsAt.contains(name)](Graph &g, Trace &t, int, int, double, double,
                                                              qsizetype index) {
                log << name + ' ' + nameOf(g, t, index);
                return ends;
            };
        };
        const auto boxHandler = [&](const QString &name) -> Figure::BoxHandler {
            if (without.contains(name))
                return {};
            return [this, name, ends = endsAt.contains(name)](Graph &g, int, int, double, double) {
                log << name + ' ' + nameOf(g);
                return ends;
            };
        };
        const auto graphHandler = [&](const QString &name) -> Figure::GraphHandler {
            if (without.contains(name))
                return {};
            return [this, name, ends = endsAt.contains(name)](Graph &g, int, int) {
                log << name + ' ' + nameOf(g);
                return ends;
            };
        };
        figure.MouseDownTrace = traceHandler("DownTrace");
        figure.MouseDownBox = boxHandler("DownBox");
        figure.MouseDownGraph = graphHandler("DownGraph");
        figure.TraceClick = traceHandler("TraceClick");
        figure.BoxClick = boxHandler("BoxClick");
        figure.GraphClick = graphHandler("GraphClick");
        figure.MouseOverTrace = traceHandler("OverTrace");
        // MouseOverBox is a signal rather than a handler, so leaving it out means not connecting
        // it.
        if (!without.contains("OverBox"))
            QObject::connect(&figure, &Figure::MouseOverBox,
                             [this](Graph *g, int, int, double, double) { log << "OverBox " + nameOf(*g); });
        QObject::connect(&figure, &Figure::MouseOverGraph,
                         [this](Graph *g, int, int) { log << "OverGraph " + nameOf(*g); });
        // Figure-level signals carry the position, which logAt writes as "x,y" after the name.
        QObject::connect(&figure, &Figure::MouseDownFigure, [this](int x, int y) { logAt("DownFigure", x, y); });
        QObject::connect(&figure, &Figure::FigureClick, [this](int x, int y) { logAt("FigureClick", x, y); });
        QObject::connect(&figure, &Figure::MouseMove, [this](int x, int y) { logAt("Move", x, y); });
        QObject::connect(&figure, &Figure::MouseDrag, [this](int x, int y) { logAt("Drag", x, y); });
        QObject::connect(&figure, &Figure::DoubleClick, [this](int x, int y) { logAt("DoubleClick", x, y); });
    }

    void logAt(const char *event, int x, int y) { log << QStringLiteral("%1 %2,%3").arg(event).arg(x).arg(y); }

    Figure figure;
    QStringList log;
};

// One row of the routing table: the action, the spot, the handlers that end the walk, the handlers
// left unset, and the log expected once the spot's coordinates are stripped.
struct RouteCase
{
    const char *name;
    Action action;
    Where where;
    QStringList endsAt;
    QStringList without;
    QStringList expected;
};

// GoogleTest prints the parameter with this, so a failing case shows its name rather than raw
// bytes.
void PrintTo(const RouteCase &c, std::ostream *os)
{
    *os << c.name;
}

class MouseRouting : public FigureMouse, public ::testing::WithParamInterface<RouteCase>
{};

TEST_P(MouseRouting, RaisesTheEventsInOrderUntilAHandlerEndsThem)
{
    const RouteCase &c = GetParam();
    listen(c.endsAt, c.without);
    const QPoint at = pointOf(c.where);
    switch (c.action) {
    case Action::Press:
        // Releasing at (300, 250), outside every graph, makes the release add only a FigureClick,
        // which is removed next.
        QTest::mousePress(&figure, Qt::LeftButton, {}, at);
        QTest::mouseRelease(&figure, Qt::LeftButton, {}, QPoint(300, 250));
        log.removeLast(); // the release's FigureClick
        break;
    case Action::Release:
        // The press goes outside every graph and its events are cleared, so the log holds only
        // what the release at the spot raises.
        QTest::mousePress(&figure, Qt::LeftButton, {}, QPoint(300, 250));
        log.clear();
        QTest::mouseRelease(&figure, Qt::LeftButton, {}, at);
        break;
    case Action::Move: hover(figure, at); break;
    }
    // Figure-level events carry the point; replace it to keep the table short.
    log.replaceInStrings(QStringLiteral(" %1,%2").arg(at.x()).arg(at.y()), QString());
    EXPECT_EQ(log, c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, MouseRouting, ::testing::Values(
    RouteCase{"press on a point of two traces", Action::Press, Where::OnTrace, {}, {},
              {"DownTrace g0 t0 i1", "DownTrace g0 t1 i1", "DownBox g0", "DownGraph g0", "DownFigure"}},
    RouteCase{"press on a line piece", Action::Press, Where::OnLine, {}, {},
              {"DownTrace g0 t0 i-1", "DownTrace g0 t1 i-1", "DownBox g0", "DownGraph g0", "DownFigure"}},
    RouteCase{"press ended by the box", Action::Press, Where::OnTrace, {"DownBox"}, {},
              {"DownTrace g0 t0 i1", "DownTrace g0 t1 i1", "DownBox g0"}},
    RouteCase{"press ended by the first trace", Action::Press, Where::OnTrace, {"DownTrace"}, {},
              {"DownTrace g0 t0 i1"}},
    RouteCase{"press on a trace nobody handles", Action::Press, Where::OnTrace, {}, {"DownTrace"},
              {"DownBox g0", "DownGraph g0", "DownFigure"}},
    RouteCase{"press in a graph's margin", Action::Press, Where::InGraphOutsideBox, {}, {},
              {"DownGraph g0", "DownFigure"}},
    RouteCase{"press on the border of two graphs", Action::Press, Where::OnSharedBorder, {}, {},
              {"DownGraph g0", "DownGraph g1", "DownFigure"}},
    RouteCase{"press outside every graph", Action::Press, Where::OutsideEveryGraph, {}, {}, {"DownFigure"}},
    RouteCase{"release on a point of two traces", Action::Release, Where::OnTrace, {}, {},
              {"TraceClick g0 t0 i1", "TraceClick g0 t1 i1", "BoxClick g0", "GraphClick g0", "FigureClick"}},
    RouteCase{"release ended by the first trace", Action::Release, Where::OnTrace, {"TraceClick"}, {},
              {"TraceClick g0 t0 i1"}},
    RouteCase{"release in the box", Action::Release, Where::InBox, {}, {},
              {"BoxClick g0", "GraphClick g0", "FigureClick"}},
    RouteCase{"release in a graph's margin", Action::Release, Where::InGraphOutsideBox, {}, {},
              {"GraphClick g0", "FigureClick"}},
    RouteCase{"release on the border ended by the first graph", Action::Release, Where::OnSharedBorder,
              {"GraphClick"}, {}, {"GraphClick g0"}},
    RouteCase{"move in the box", Action::Move, Where::InBox, {}, {}, {"OverBox g0"}},
    RouteCase{"move in the box nobody handles", Action::Move, Where::InBox, {}, {"OverBox"}, {}},
    RouteCase{"move on a point of two traces", Action::Move, Where::OnTrace, {}, {},
              {"OverTrace g0 t0 i1", "OverTrace g0 t1 i1", "OverBox g0"}},
    RouteCase{"move ended by the first trace", Action::Move, Where::OnTrace, {"OverTrace"}, {},
              {"OverTrace g0 t0 i1"}},
    RouteCase{"move in a graph's margin", Action::Move, Where::InGraphOutsideBox, {}, {}, {"OverGraph g0"}},
    RouteCase{"move on the border reports the first graph", Action::Move, Where::OnSharedBorder, {}, {},
              {"OverGraph g0"}},
    RouteCase{"move outside every graph", Action::Move, Where::OutsideEveryGraph, {}, {}, {"Move"}}),
    CaseName());
// clang-format on

TEST_F(FigureMouse, ADragIsReportedOnlyForAPressTheFigureTook)
{
    // A press outside every graph reaches only the figure, and the move while the button is down
    // is logged as Drag, not Move; the release gives FigureClick at its own point.
    listen();
    QTest::mousePress(&figure, Qt::LeftButton, {}, QPoint(300, 250));
    QTest::mouseMove(&figure, QPoint(310, 260));
    QTest::mouseRelease(&figure, Qt::LeftButton, {}, QPoint(320, 270));
    EXPECT_EQ(log, (QStringList{"DownFigure 300,250", "Drag 310,260", "FigureClick 320,270"}));
}

// Receives the presses its child figure leaves.
struct Holder : QWidget
{
    // Counts the presses that reach the parent widget.
    int presses = 0;
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

TEST(FigureMouseDisabled, PressesMovesAndReleasesAreIgnoredButDoubleClicksStillCount)
{
    Holder holder;
    // Owned by holder through Qt's parent-child ownership, so it is deleted when holder goes out
    // of scope.
    auto *figure = new Figure(&holder);
    figure->resize(100, 100);
    figure->Initialize();
    figure->EnableMouseEvents = false;
    QStringList log;
    QObject::connect(figure, &Figure::MouseDownFigure, [&] { log << "DownFigure"; });
    QObject::connect(figure, &Figure::FigureClick, [&] { log << "FigureClick"; });
    QObject::connect(figure, &Figure::MouseMove, [&] { log << "Move"; });
    QObject::connect(figure, &Figure::MouseOverBox, [&] { log << "OverBox"; });
    QObject::connect(figure, &Figure::MouseOverGraph, [&] { log << "OverGraph"; });
    QObject::connect(figure, &Figure::DoubleClick, [&] { log << "DoubleClick"; });
    // Returns false so it would not end any walk; it stays out of the log only if the release is
    // not routed at all.
    figure->GraphClick = [&](Graph &, int, int) {
        log << "GraphClick";
        return false;
    };

    QTest::mousePress(figure, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseRelease(figure, Qt::LeftButton, {}, QPoint(50, 50));
    hover(*figure, QPoint(60, 60));
    // The one press the figure did not handle propagated to its parent.
    EXPECT_EQ(holder.presses, 1);
    EXPECT_TRUE(log.isEmpty()) << log.join(',').toStdString();
    // A double-click is still reported even with mouse events turned off.
    QTest::mouseDClick(figure, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(log, QStringList{"DoubleClick"});
}

struct ScaleCase
{
    double scale;
    // The widget position sent with the press, in points.
    QPoint points;
    // The position MouseDownFigure should report: at scale 1.5 the point (3, 3), i.e. 4.5 pixels,
    // comes out as (4, 4).
    QPoint devicePixels;
};

void PrintTo(const ScaleCase &c, std::ostream *os)
{
    *os << "scale " << c.scale << ": point (" << c.points.x() << ", " << c.points.y() << ") is pixel ("
        << c.devicePixels.x() << ", " << c.devicePixels.y() << ')';
}

class FigureMouseScale : public ::testing::TestWithParam<ScaleCase>
{};

TEST_P(FigureMouseScale, ReportsPositionsInDevicePixels)
{
    Figure figure;
    figure.resize(100, 100);
    // No paint is done here, so the scaling factor set directly is the one applied to the press.
    figure.setScalingFactor(GetParam().scale);
    QPoint reported;
    QObject::connect(&figure, &Figure::MouseDownFigure, [&](int x, int y) { reported = QPoint(x, y); });
    QTest::mousePress(&figure, Qt::LeftButton, {}, GetParam().points);
    EXPECT_EQ(reported, GetParam().devicePixels);
}

// Without a paint or a set scaling factor, positions are reported one pixel per point: (10, 7)
// stays (10, 7).
TEST(FigureMouseBeforeAPaint, TakesOnePixelPerPoint)
{
    Figure figure;
    figure.resize(100, 100);
    QPoint reported;
    QObject::connect(&figure, &Figure::MouseDownFigure, [&](int x, int y) { reported = QPoint(x, y); });
    QTest::mousePress(&figure, Qt::LeftButton, {}, QPoint(10, 7));
    EXPECT_EQ(reported, QPoint(10, 7));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, FigureMouseScale, ::testing::Values(
    ScaleCase{2, {10, 7}, {20, 14}}, ScaleCase{1.5, {3, 3}, {4, 4}}, ScaleCase{1, {3, 3}, {3, 3}}),
    [](const ::testing::TestParamInfo<ScaleCase> &info) {
        // Case names come from the scale, passed through testNameOf, so each scale gets its own
        // name.
        return "Scale" + testNameOf(QString::number(info.param.scale).toStdString());
    });
// clang-format on

TEST_F(FigureMouse, TheWheelIsUsedOnlyWhenAHandlerSaysSo)
{
    figure.setScalingFactor(2);
    // Sent at (10, 20) with a downward turn of 120; at scale 2 the handler should see (20, 40)
    // while the delta (0, -120) is passed unchanged.
    QWheelEvent turn(QPointF(10, 20), QPointF(10, 20), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(&figure, &turn);
    // With no MouseWheel handler the figure leaves the event ignored, so Qt can pass it on to a
    // parent.
    EXPECT_FALSE(turn.isAccepted());

    QList<int> arguments;
    figure.MouseWheel = [&](int x, int y, int dx, int dy) {
        arguments = {x, y, dx, dy};
        return true;
    };
    // The same event object is sent again; its accepted flag now reflects this second dispatch
    // only.
    QApplication::sendEvent(&figure, &turn);
    EXPECT_TRUE(turn.isAccepted());
    EXPECT_EQ(arguments, (QList<int>{20, 40, 0, -120}));
}

TEST_F(FigureMouse, AFailingHandlerEndsTheWalkInsideTheEventHandler)
{
    listen();
    // Replaces the logging handler with one that throws; the spot on the shared border raises no
    // trace or box event before it.
    figure.MouseDownGraph = [](Graph &, int, int) -> bool { throw std::runtime_error("handler failed"); };
    QTest::mousePress(&figure, Qt::LeftButton, {}, pointOf(Where::OnSharedBorder));
    // An empty log shows the exception stopped the walk before DownGraph for graph 1 and before
    // DownFigure, and did not leave the event handler.
    EXPECT_TRUE(log.isEmpty()) << log.join(',').toStdString();
}

} // namespace
