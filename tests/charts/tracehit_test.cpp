/*
 * Checks how a Trace decides whether a mouse position hits it. Each hit case runs through one
 * parameterized test on a 101 by 101 pixel graph. The test starts the out index at 42, so an
 * expected 42 means Contains never wrote it. An expected -1 means no point matched, whether the
 * trace was hit on its line or stem or missed. Two further tests check that a hidden trace is
 * still hit, and probe the static LineContains band directly.
 */
#include "charts/graph.h"
#include "charts/trace.h"
#include "fakefigure.h"
#include "tests/support/testnames.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// One row of the table: the trace's values, style and marker settings, the mouse position in
// values, and the expected result and index.
struct HitCase
{
    // Read by PrintTo and CaseName, so each case reports and names itself by this text.
    const char *name;
    QList<double> x;
    QList<double> y;
    const char *style;
    // Half the size, rounded down, is how far a hit may lie from the point on each axis: size 7
    // hits at 3 pixels but not at 4, size 10 hits at 5, and size 11 misses at 6.
    qint64 markerSize;
    bool stem;
    QPointF mouse;
    bool hit;
    // 42 means Contains left the index alone, -1 that no point was matched, anything else the
    // point found.
    qsizetype index;
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const HitCase &c, std::ostream *os)
{
    *os << c.name;
}

// A plot box of 101 x 101 pixels over limits 0 to 100: the value (x, y) lies
// on the pixel (x, 100 - y).
class TraceHit : public ::testing::TestWithParam<HitCase>
{
protected:
    TraceHit()
    {
        graph.setWidth(101);
        graph.setHeight(101);
        // With one pixel per unit, the value 53 lies 3 pixels from 50, so the cases' offsets are
        // pixel distances.
        graph.SetLimits(0, 100, 0, 100);
    }

    // Declared before graph, because members are built in declaration order and graph is built
    // from figure.
    FakeFigure figure;
    Graph graph{figure};
};

TEST_P(TraceHit, FindsMarkersFirstThenLinesThenStems)
{
    const HitCase &c = GetParam();
    Trace trace(graph, c.x, c.y, QString::fromLatin1(c.style));
    trace.MarkerSize = c.markerSize;
    trace.Stem = c.stem;
    // A value Contains never returns, so an unchanged index shows it was never written.
    qsizetype index = 42;
    EXPECT_EQ(trace.Contains(c.mouse.x(), c.mouse.y(), index), c.hit);
    EXPECT_EQ(index, c.index);
}

// A non-finite y value breaks the line, so the segments around it are not joined.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, TraceHit, ::testing::Values(
    HitCase{"no points", {}, {}, "o", 7, false, {50, 50}, false, 42},
    HitCase{"marker corner, borders included", {50}, {50}, "o", 7, false, {53, 47}, true, 0},
    HitCase{"four pixels off a marker", {50}, {50}, "o", 7, false, {54, 50}, false, -1},
    HitCase{"large marker", {50}, {50}, "o", 10, false, {55, 45}, true, 0},
    HitCase{"beyond a large marker", {50}, {50}, "o", 11, false, {56, 50}, false, -1},
    HitCase{"a trace without markers near its point", {50}, {50}, "-", 30, false, {53, 50}, true, 0},
    HitCase{"a point on the line wins", {10, 60}, {50, 50}, "o", 7, false, {12, 50}, true, 0},
    HitCase{"the earlier of two markers wins", {50, 52}, {50, 50}, "o", 7, false, {51, 50}, true, 0},
    HitCase{"a run on one pixel reports its first point", {10, 30, 30.2}, {10, 30, 30.2}, "o", 7, false,
            {30, 70}, true, 1},
    HitCase{"two pixels off the line", {10, 60}, {50, 50}, "o", 7, false, {35, 52}, true, -1},
    HitCase{"three pixels off the line", {10, 60}, {50, 50}, "o", 7, false, {35, 53}, false, -1},
    HitCase{"no line to hit", {10, 60}, {50, 50}, "o n", 7, false, {35, 50}, false, -1},
    HitCase{"on a stem", {40}, {80}, "o n", 7, true, {41, 60}, true, -1},
    HitCase{"where a stem would be", {40}, {80}, "o n", 7, false, {41, 60}, false, -1},
    HitCase{"a point outside the limits", {150}, {50}, "o", 7, false, {150, 50}, true, 0},
    HitCase{"across a gap of a value that is not finite", {10, NaN, 60}, {50, 50, 50}, "-", 7, false, {35, 50},
            false, -1}),
    CaseName());
// clang-format on

TEST(TraceHitHidden, AHiddenTraceIsStillHit)
{
    // The same 101 by 101 setup as the fixture, outside the parameterized suite.
    FakeFigure figure;
    Graph graph(figure);
    graph.setWidth(101);
    graph.setHeight(101);
    graph.SetLimits(0, 100, 0, 100);
    Trace trace(graph, {50}, {50}, QStringLiteral("o"));
    // Visibility does not stop Contains from reporting a hit.
    trace.Visible = false;
    qsizetype index = 42;
    EXPECT_TRUE(trace.Contains(50, 50, index));
    EXPECT_EQ(index, 0);
}

TEST(LineContains, AcceptsABandCutOffJustBeyondTheEnds)
{
    // The segment runs from (0, 0) to (10, 0); a point 2 units before its start still counts, one
    // 4 units before does not.
    EXPECT_TRUE(Trace::LineContains(-2, 0, 0, 0, 10, 0));
    EXPECT_FALSE(Trace::LineContains(-4, 0, 0, 0, 10, 0));
    EXPECT_TRUE(Trace::LineContains(5, -2.9, 0, 0, 10, 0));
    EXPECT_FALSE(Trace::LineContains(5, 3, 0, 0, 10, 0));
    // A stem on its own baseline is a disc of radius 3.
    EXPECT_TRUE(Trace::LineContains(0, 3, 0, 0, 0, 0));
    // (2.2, 2.2) lies about 3.11 from the origin, just outside the disc of radius 3.
    EXPECT_FALSE(Trace::LineContains(2.2, 2.2, 0, 0, 0, 0));
}

} // namespace
