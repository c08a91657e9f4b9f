/*
 * Checks how a Trace turns data into drawing calls on a 101 x 101 plot box over limits 0 to 100,
 * read back from RecordingGraphics. Smaller tests call DrawLine, DrawStem and DrawMarker directly
 * to fix line patterns, wide-pen offsets and marker shapes. The rest call Draw, which sets colour
 * and pen and draws clipped pieces between successive points. Draw then sends all markers as one
 * stamp of a picture centred on the origin. Further cases cover clipping at the limits, repeated
 * pixels, non-finite and logarithmic values, stems, hidden traces and selection.
 */
#include "charts/graph.h"
#include "charts/trace.h"
#include "fakefigure.h"
#include "recordinggraphics.h"
#include "tests/support/testnames.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A plot box of 101 x 101 pixels over limits 0 to 100: the value (x, y) lies
// on the pixel (x, 100 - y).
class TraceDrawing : public ::testing::Test
{
protected:
    TraceDrawing()
    {
        graph.setWidth(101);
        graph.setHeight(101);
        graph.SetLimits(0, 100, 0, 100);
    }

    Trace &makeTrace(const QList<double> &x, const QList<double> &y, const QString &style)
    {
        // Building another trace replaces the held one and destroys it; declared after the graph,
        // the trace is destroyed before the graph it was built from.
        trace = std::make_unique<Trace>(graph, x, y, style);
        return *trace;
    }

    FakeFigure figure;
    Graph graph{figure};
    std::unique_ptr<Trace> trace;
    RecordingGraphics g;
};

struct PatternCase
{
    const char *name;
    int style;
    double scale;
    QList<int> piece; // x1, y1, x2, y2
    QStringList expected;
};

void PrintTo(const PatternCase &c, std::ostream *os)
{
    *os << c.name;
}

class LinePattern : public TraceDrawing, public ::testing::WithParamInterface<PatternCase>
{};

TEST_P(LinePattern, DrawsThePiecesOfEachPeriod)
{
    const PatternCase &c = GetParam();
    figure.scale = c.scale;
    Trace &t = makeTrace({}, {}, QString());
    t.LineStyle = c.style;
    // Dashed lines show 8-pixel dashes every 17 pixels, dotted ones 2-pixel dots every 7. Dash-dot
    // draws an 8-pixel dash, a 4-pixel gap and a 2-pixel dot in 19. At scale 2 dashes and periods
    // double while that gap stays 4. A period below one pixel gives one solid line; NoLine and an
    // unknown style draw nothing.
    t.DrawLine(g, c.piece[0], c.piece[1], c.piece[2], c.piece[3]);
    EXPECT_EQ(g.calls, c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, LinePattern, ::testing::Values(
    PatternCase{"solid", Trace::Solid, 1, {0, 0, 100, 50}, {"drawLine(0,0,100,50)"}},
    PatternCase{"dashed shorter than its period", Trace::Dashed, 1, {0, 0, 17, 0}, {"drawLine(0,0,17,0)"}},
    PatternCase{"dashed", Trace::Dashed, 1, {0, 0, 100, 0},
                {"drawLine(0,0,8,0)", "drawLine(17,0,25,0)", "drawLine(34,0,42,0)", "drawLine(51,0,59,0)",
                 "drawLine(68,0,76,0)", "drawLine(85,0,93,0)"}},
    PatternCase{"dotted from right to left", Trace::Dotted, 1, {30, 5, 0, 5},
                {"drawLine(30,5,28,5)", "drawLine(23,5,21,5)", "drawLine(16,5,14,5)", "drawLine(9,5,7,5)"}},
    PatternCase{"dash-dot, its dot past the end", Trace::DashDot, 1, {0, 0, 0, 40},
                {"drawLine(0,0,0,8)", "drawLine(0,12,0,14)", "drawLine(0,19,0,27)", "drawLine(0,31,0,33)"}},
    PatternCase{"dashed at twice the scale", Trace::Dashed, 2, {0, 0, 100, 0},
                {"drawLine(0,0,16,0)", "drawLine(34,0,50,0)", "drawLine(68,0,84,0)"}},
    PatternCase{"dash-dot gap stays 4 pixels at twice the scale", Trace::DashDot, 2, {0, 0, 50, 0},
                {"drawLine(0,0,16,0)", "drawLine(20,0,24,0)"}},
    PatternCase{"period below one pixel draws solid", Trace::Dotted, 0.01, {0, 0, 100, 0},
                {"drawLine(0,0,100,0)"}},
    PatternCase{"no line", Trace::NoLine, 1, {0, 0, 100, 0}, {}},
    PatternCase{"unknown style", 9, 1, {0, 0, 100, 0}, {}}),
    CaseName());
// clang-format on

TEST_F(TraceDrawing, AWidePenMovesStrokesUpAndLeftByHalfItsWidth)
{
    Trace &t = makeTrace({}, {}, QStringLiteral("--"));
    // The pen is set and the record cleared so only the two strokes remain; width 3 moves each by
    // 1 up and left, e.g. (10, 10) to (9, 9).
    g.setPenWidth(3);
    g.calls.clear();
    t.DrawLine(g, 10, 10, 20, 10);
    // A stem at x 40 from row 90 to row 50, shifted the same way to (39, 89) and (39, 49).
    t.DrawStem(g, 40, 90, 50);
    EXPECT_EQ(g.calls, (QStringList{"drawLine(9,9,19,9)", "drawLine(39,89,39,49)"}));
}

struct MarkerCase
{
    const char *name;
    int marker;
    bool solid;
    qint64 size;
    double scale;
    double pen;
    QStringList expected;
};

void PrintTo(const MarkerCase &c, std::ostream *os)
{
    *os << c.name;
}

class MarkerShape : public TraceDrawing, public ::testing::WithParamInterface<MarkerCase>
{};

TEST_P(MarkerShape, IsCentredOnThePoint)
{
    const MarkerCase &c = GetParam();
    figure.scale = c.scale;
    Trace &t = makeTrace({}, {}, QString());
    t.MarkerStyle = c.marker;
    t.MarkerSolid = c.solid;
    t.MarkerSize = c.size;
    g.setPenWidth(c.pen);
    g.calls.clear();
    // Size 7 reaches 3 pixels each way, so a circle's box starts at 50 - 3 = 47 and a square's
    // corners sit at 47 and 53. A point is a 3-pixel dot whatever its size, growing only with the
    // scale, and a star is the cross plus the plus. Under a width-3 pen, outlined lines and
    // polygons shift 1 up and left, while a filled square and the circle do not.
    t.DrawMarker(g, 50, 50);
    EXPECT_EQ(g.calls, c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, MarkerShape, ::testing::Values(
    MarkerCase{"point", Trace::Point, false, 7, 1, 1, {"fillOval(49,49,3,3)"}},
    MarkerCase{"point keeps its size", Trace::Point, true, 30, 1, 1, {"fillOval(49,49,3,3)"}},
    MarkerCase{"point at twice the scale", Trace::Point, false, 7, 2, 1, {"fillOval(49,49,6,6)"}},
    MarkerCase{"circle", Trace::Circle, false, 7, 1, 1, {"drawOval(47,47,7,7)"}},
    MarkerCase{"solid circle", Trace::Circle, true, 7, 1, 1, {"fillOval(47,47,7,7)"}},
    MarkerCase{"circle at twice the scale", Trace::Circle, false, 7, 2, 1, {"drawOval(44,44,14,14)"}},
    MarkerCase{"cross", Trace::Cross, false, 7, 1, 1, {"drawLine(47,47,53,53)", "drawLine(47,53,53,47)"}},
    MarkerCase{"plus", Trace::Plus, false, 7, 1, 1, {"drawLine(50,47,50,53)", "drawLine(47,50,53,50)"}},
    MarkerCase{"star", Trace::Star, true, 7, 1, 1,
               {"drawLine(47,47,53,53)", "drawLine(47,53,53,47)", "drawLine(50,47,50,53)",
                "drawLine(47,50,53,50)"}},
    MarkerCase{"square", Trace::Square, false, 7, 1, 1, {"drawPolygon(47,47,47,53,53,53,53,47)"}},
    MarkerCase{"solid square", Trace::Square, true, 7, 1, 1, {"fillPolygon(47,47,47,53,53,53,53,47)"}},
    MarkerCase{"diamond", Trace::Diamond, false, 7, 1, 1, {"drawPolygon(50,53,53,50,50,47,47,50)"}},
    MarkerCase{"triangle", Trace::Triangle, false, 7, 1, 1, {"drawPolygon(50,46,53,52,47,52)"}},
    MarkerCase{"size 1 squares to a point", Trace::Square, false, 1, 1, 1, {"drawPolygon(50,50,50,50,50,50,50,50)"}},
    MarkerCase{"cross under a wide pen", Trace::Cross, false, 7, 1, 3,
               {"drawLine(46,46,52,52)", "drawLine(46,52,52,46)"}},
    MarkerCase{"outlined square under a wide pen", Trace::Square, false, 7, 1, 3,
               {"drawPolygon(46,46,46,52,52,52,52,46)"}},
    MarkerCase{"solid square under a wide pen", Trace::Square, true, 7, 1, 3,
               {"fillPolygon(47,47,47,53,53,53,53,47)"}},
    MarkerCase{"circle under a wide pen", Trace::Circle, false, 7, 1, 3, {"drawOval(47,47,7,7)"}},
    MarkerCase{"no marker", Trace::NoMarker, false, 7, 1, 1, {}},
    MarkerCase{"unknown marker", -1, false, 7, 1, 1, {}}),
    CaseName());
// clang-format on

TEST_F(TraceDrawing, PointsInsideGetAMarkerAndAPieceFromTheirPredecessor)
{
    Trace &t = makeTrace({10, 20, 30}, {10, 20, 30}, QStringLiteral("o b"));
    t.Draw(g);
    // The points land on (10, 90), (20, 80) and (30, 70); colour and pen come first, both pieces
    // next, and the circles last as one stamp placed at each pixel.
    EXPECT_EQ(g.calls, (QStringList{"foreColor(#0000ff)", "penWidth(1)", "drawLine(10,90,20,80)",
                                    "drawLine(20,80,30,70)", "stamp(drawOval(-3,-3,7,7) at 10,90 20,80 30,70)"}));
}

struct ClipCase
{
    const char *name;
    QList<double> x;
    QList<double> y;
    QStringList lines;
};

void PrintTo(const ClipCase &c, std::ostream *os)
{
    *os << c.name;
}

class Clipping : public TraceDrawing, public ::testing::WithParamInterface<ClipCase>
{};

TEST_P(Clipping, DrawsOnlyThePartInsideTheLimits)
{
    const ClipCase &c = GetParam();
    // A piece leaving the box is drawn from its edge point back toward the inside one. The corner
    // case lies on x + y = 20, so it meets the box at (0, 20) and (20, 0), pixels (0, 80) and (20,
    // 100). A point on the same pixel as the last, 10 then 10.2, extends the piece, and a NaN
    // breaks the line.
    makeTrace(c.x, c.y, QString()).Draw(g);
    // Only drawLine entries are compared, so the markers' stamp plays no part.
    EXPECT_EQ(g.callsNamed(QStringLiteral("drawLine")), c.lines);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, Clipping, ::testing::Values(
    ClipCase{"inside", {10, 60}, {50, 50}, {"drawLine(10,50,60,50)"}},
    ClipCase{"entering from the left", {-50, 50}, {50, 50}, {"drawLine(0,50,50,50)"}},
    ClipCase{"leaving to the right, drawn from the edge", {50, 150}, {50, 50}, {"drawLine(100,50,50,50)"}},
    ClipCase{"crossing the whole box", {-50, 150}, {50, 50}, {"drawLine(100,50,0,50)"}},
    ClipCase{"crossing a corner", {-10, 30}, {30, -10}, {"drawLine(20,100,0,80)"}},
    ClipCase{"passing beside a corner", {-50, 30}, {80, 160}, {}},
    ClipCase{"both beyond one side", {-50, -10}, {50, 90}, {}},
    ClipCase{"vertical leaving through the top", {50, 50}, {50, 150}, {"drawLine(50,0,50,50)"}},
    ClipCase{"vertical crossing the box", {50, 50}, {-20, 150}, {"drawLine(50,0,50,100)"}},
    ClipCase{"same pixel joins on", {10, 10.2, 30}, {10, 10.2, 30}, {"drawLine(10,90,30,70)"}},
    ClipCase{"values that are not finite break the line",
             {10, std::numeric_limits<double>::quiet_NaN(), 30, 40}, {10, 20, 30, 40}, {"drawLine(30,70,40,60)"}}),
    CaseName());
// clang-format on

TEST_F(TraceDrawing, OnlyPointsInsideTheLimitsGetMarkers)
{
    makeTrace({10, 10.2, 50, 150, 60}, {10, 10.2, 120, 50, std::numeric_limits<double>::infinity()},
              QStringLiteral("x n"))
        .Draw(g);
    // Only (10, 10) is inside and finite with a new pixel: 10.2 repeats it, 120 is above the top,
    // 150 beyond the right and infinity is not finite.
    EXPECT_EQ(g.callsNamed(QStringLiteral("stamp")),
              QStringList{"stamp(drawLine(-3,-3,3,3);drawLine(-3,3,3,-3) at 10,90)"});
}

TEST_F(TraceDrawing, AMarkerOnAPixelAlreadyMarkedIsLeftOut)
{
    // The third point comes back to the first one's pixel.
    makeTrace({10, 50, 10.2, 60}, {10, 50, 10.3, 50}, QStringLiteral("s n")).Draw(g);
    // The repeat is left out although another point came between, so a marked pixel is checked
    // against more than the point just before it.
    EXPECT_EQ(g.callsNamed(QStringLiteral("stamp")),
              QStringList{"stamp(drawPolygon(-3,-3,-3,3,3,3,3,-3) at 10,90 50,50 60,50)"});
}

TEST_F(TraceDrawing, ALineWithMorePointsThanColumnsDrawsAtMostTwoPiecesPerColumn)
{
    // 5000 points over the 101 columns, each column's points running the
    // whole height: one piece into each column and one up or down it.
    QList<double> xs;
    QList<double> ys;
    for (int i = 0; i < 5000; ++i) {
        xs.append(i * 100.0 / 4999);
        // Multiplying by 37 modulo 101 scatters the values, so neighbouring points jump across the
        // whole height.
        ys.append((i * 37) % 101);
    }
    makeTrace(xs, ys, QStringLiteral("-")).Draw(g);
    const QStringList pieces = g.callsNamed(QStringLiteral("drawLine"));
    EXPECT_GT(pieces.size(), 101);
    // More than one piece per column but at most two shows that the points within a column are
    // merged rather than each drawn.
    EXPECT_LE(pieces.size(), 2 * 101);
}

struct StemCase
{
    const char *name;
    double minY;
    double maxY;
    double y;
    QStringList stems;
};

void PrintTo(const StemCase &c, std::ostream *os)
{
    *os << c.name;
}

class Stems : public TraceDrawing, public ::testing::WithParamInterface<StemCase>
{};

TEST_P(Stems, GrowFromZeroOrTheNearestLimit)
{
    const StemCase &c = GetParam();
    graph.SetLimits(0, 100, c.minY, c.maxY);
    Trace &t = makeTrace({40}, {c.y}, QStringLiteral("s n"));
    t.Stem = true;
    t.Draw(g);
    // With this style the only drawLine calls are stems. A stem grows from zero when it lies
    // within the y limits, else from the limit nearest it. With limits 1 to 5, 3 runs from row 100
    // to row 50, 7 is cut at row 0, and 0.5 below the range draws nothing.
    EXPECT_EQ(g.callsNamed(QStringLiteral("drawLine")), c.stems);
}

// Limits 1 to 5 put 1 on row 100, 3 on row 50 and 5 on row 0; -5 to -1 put
// -5 on row 100 and -1 on row 0.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, Stems, ::testing::Values(
    StemCase{"above zero", 1, 5, 3, {"drawLine(40,100,40,50)"}},
    StemCase{"below a range above zero", 1, 5, 0.5, {}},
    StemCase{"above the range, cut at the top", 1, 5, 7, {"drawLine(40,100,40,0)"}},
    StemCase{"below zero", -5, -1, -3, {"drawLine(40,0,40,50)"}},
    StemCase{"above a range below zero", -5, -1, 0, {}},
    StemCase{"around zero", -50, 50, -25, {"drawLine(40,50,40,75)"}}),
    CaseName());
// clang-format on

TEST_F(TraceDrawing, StemsAreSolidWhateverTheLineStyle)
{
    graph.SetLimits(0, 100, -50, 50);
    Trace &t = makeTrace({40}, {50}, QStringLiteral("--"));
    t.Stem = true;
    t.Draw(g);
    // Despite the dashed style, the stem is one piece from zero on row 50 to 50 on row 0.
    EXPECT_EQ(g.callsNamed(QStringLiteral("drawLine")), (QStringList{"drawLine(40,50,40,0)"}));
}

TEST_F(TraceDrawing, ZeroOnALogarithmicAxisGetsNoMarkerAndItsPieceEndsAtTheEdge)
{
    graph.setXScaleType(1);
    graph.SetLimits(1, 100, 0, 100);
    // Zero cannot be placed on the logarithmic x axis, so it gets no marker; its piece runs from
    // the left edge to 10, which sits halfway between 1 and 100 at column 50.
    makeTrace({0, 10}, {50, 50}, QStringLiteral("o")).Draw(g);
    EXPECT_EQ(g.callsNamed(QStringLiteral("stamp")), QStringList{"stamp(drawOval(-3,-3,7,7) at 50,50)"});
    EXPECT_EQ(g.callsNamed(QStringLiteral("drawLine")), (QStringList{"drawLine(0,50,50,50)"}));
}

TEST_F(TraceDrawing, HiddenTracesAndTracesWithNeitherLineNorMarkerDrawNothing)
{
    Trace &hidden = makeTrace({10, 20}, {10, 20}, QStringLiteral("o"));
    hidden.Visible = false;
    hidden.Draw(g);
    Trace &bare = makeTrace({10, 20}, {10, 20}, QStringLiteral("n"));
    bare.Stem = true;
    bare.Draw(g);
    // Both draws go to the same recorder, so the empty record covers the hidden trace and the bare
    // one even with Stem set.
    EXPECT_TRUE(g.calls.isEmpty());
}

TEST_F(TraceDrawing, ASelectedTraceUsesTheSelectionColourAndAWiderPen)
{
    figure.scale = 2;
    Trace &t = makeTrace({10, 20}, {10, 20}, QStringLiteral("r 3"));
    t.Selected = true;
    t.Draw(g);
    // At scale 2 width 3 draws with pen 6 in red, while selection switches to #9fcfff and pen 10.
    EXPECT_EQ(g.calls.mid(0, 2), (QStringList{"foreColor(#9fcfff)", "penWidth(10)"}));
    t.Selected = false;
    g.calls.clear();
    t.Draw(g);
    EXPECT_EQ(g.calls.mid(0, 2), (QStringList{"foreColor(#ff0000)", "penWidth(6)"}));
}

} // namespace
