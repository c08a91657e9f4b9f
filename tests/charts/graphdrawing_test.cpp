/*
 * Checks what Graph::Draw paints by drawing into RecordingGraphics, which logs each call as a
 * string such as "drawLine(30,120,30,20)", so expectations compare those strings. The fixture
 * clears the default ticks, and layOutFor sets limits 0 to 100 on a graph sized so the plot box is
 * 101 pixels square. The margins passed to layOutFor must equal those Draw works out for the texts
 * that test sets, since Draw computes the margins itself. The cases cover margins, grid lines and
 * tick marks, thinning of crowded labels, the effect of scale, the box frame and fill, the minor
 * grid, axis labels and drawing order.
 */
#include "charts/graph.h"
#include "charts/legend.h"
#include "charts/trace.h"
#include "fakefigure.h"
#include "recordinggraphics.h"
#include "tests/support/testnames.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The recording Graphics measures 0.5 x size per character with an ascent of
// 0.8 x size: at scale 1 the title's ascent is 14.4, the axis labels' 11.2
// and the tick labels' 9.6, and a tick label character is 6 pixels wide.
class GraphDrawingTest : public ::testing::Test
{
protected:
    // Starts with no ticks or tick labels, so each test draws only the ticks it sets.
    GraphDrawingTest() { withoutTicks(); }

    void withoutTicks()
    {
        graph.XTick().clear();
        graph.YTick().clear();
        graph.XTickLabel().clear();
        graph.YTickLabel().clear();
    }

    // Limits 0 to 100 on a plot box of 101 x 101 pixels once the margins are
    // as given: the value v lies on column left + v and row top + 100 - v.
    void layOutFor(int left, int top, int right, int bottom)
    {
        // Only the size is set; Draw recomputes the margins, so the box is 101 wide only when
        // those margins match the arguments.
        graph.setWidth(left + 101 + right);
        graph.setHeight(top + 101 + bottom);
        graph.setMinX(0);
        graph.setMaxX(100);
        graph.setMinY(0);
        graph.setMaxY(100);
    }

    QStringList draw()
    {
        g.calls.clear();
        graph.Draw(g);
        return g.calls;
    }

    // The lines drawn while the colour was the given one.
    static QStringList linesIn(const QStringList &calls, const QString &color)
    {
        QStringList lines;
        QString current;
        for (const QString &call : calls) {
            if (call.startsWith("foreColor("))
                current = call;
            else if (call.startsWith("drawLine(") && current == "foreColor(" + color + ")")
                lines.append(call);
        }
        return lines;
    }

    FakeFigure figure;
    Graph graph{figure};
    RecordingGraphics g;
};

struct MarginCase
{
    const char *name;
    double scale;
    QString title;
    QString xLabel;
    QString yLabel;
    QStringList xTickLabels;
    QStringList yTickLabels;
    QList<int> margins; // left, top, right, bottom
};

void PrintTo(const MarginCase &c, std::ostream *os)
{
    *os << c.name;
}

class GraphMargins : public GraphDrawingTest, public ::testing::WithParamInterface<MarginCase>
{};

// Worked margins at scale 1: the widest y label "100000" is 6 x 6 = 36 wide, plus a 4-pixel gap
// and the base 20, giving 60; two empty labels give 20 + 4 = 24.
TEST_P(GraphMargins, MakeRoomForTextsAndTickLabels)
{
    const MarginCase &c = GetParam();
    figure.scale = c.scale;
    graph.Title = c.title;
    graph.XLabel = c.xLabel;
    graph.YLabel = c.yLabel;
    graph.XTickLabel() = c.xTickLabels;
    graph.YTickLabel() = c.yTickLabels;
    graph.setLeft(10);
    graph.setTop(20);
    graph.setWidth(400);
    graph.setHeight(300);
    // Set to an odd value first so the test shows Draw replaces it rather than keeping it.
    graph.setMarginLeft(99);
    draw();
    EXPECT_EQ((QList<int>{graph.MarginLeft(), graph.MarginTop(), graph.MarginRight(), graph.MarginBottom()}),
              c.margins);
    const QList<int> &m = c.margins;
    // The plot box is the graph's rectangle shrunk by the four margins.
    EXPECT_EQ(graph.BoxDimensions, QRect(10 + m[0], 20 + m[1], 400 - m[0] - m[2], 300 - m[1] - m[3]));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, GraphMargins, ::testing::Values(
    MarginCase{"bare", 1, {}, {}, {}, {}, {}, {20, 20, 20, 20}},
    MarginCase{"bare at twice the scale", 2, {}, {}, {}, {}, {}, {40, 40, 40, 40}},
    MarginCase{"bare at one and a half", 1.5, {}, {}, {}, {}, {}, {30, 30, 30, 30}},
    MarginCase{"title", 1, "Title", {}, {}, {}, {}, {20, 44, 20, 20}},
    MarginCase{"title at twice the scale", 2, "Title", {}, {}, {}, {}, {40, 88, 40, 40}},
    MarginCase{"axis labels", 1, {}, "x", "y", {}, {}, {41, 20, 20, 41}},
    MarginCase{"a single tick label per axis adds nothing", 1, {}, {}, {}, {"5"}, {"12345"}, {20, 20, 20, 20}},
    MarginCase{"x tick labels", 1, {}, {}, {}, {"0", "5"}, {}, {20, 20, 20, 32}},
    MarginCase{"the widest y tick label", 1, {}, {}, {}, {}, {"1", "100000", ""}, {60, 20, 20, 20}},
    MarginCase{"empty y tick labels still count as labels", 1, {}, {}, {}, {}, {"", ""}, {24, 20, 20, 20}},
    MarginCase{"everything", 1, "Title", "x", "y", {"0", "5"}, {"1", "100"}, {63, 44, 20, 53}}),
    CaseName());
// clang-format on

TEST_F(GraphDrawingTest, ATickOnALimitIsLabelledButNotMarkedAndOneBeyondGetsNothing)
{
    // Gives columns 30 to 130 and rows 20 to 120, each unit one pixel.
    layOutFor(30, 20, 20, 32);
    graph.XTick() = {-10, 0, 50, 100, 150};
    graph.XTickLabel() = {"a", "b", "c", "d", "e"};
    graph.YTick() = {0, 50, 100, 150};
    graph.YTickLabel() = {"p", "q", "r", "s"};
    const QStringList calls = draw();
    EXPECT_EQ(graph.BoxDimensions, QRect(30, 20, 101, 101));
    // Ticks on a limit and beyond it get no grid line, so only 50 is drawn: column 80 and row 70.
    EXPECT_EQ(linesIn(calls, "#c0c0c0"), (QStringList{"drawLine(80,120,80,20)", "drawLine(30,70,130,70)"}));
    // X marks are 5 pixels into the box from both sides, Y marks likewise.
    EXPECT_EQ(linesIn(calls, "#000000"), (QStringList{"drawLine(80,120,80,115)", "drawLine(80,20,80,25)",
                                                      "drawLine(30,70,35,70)", "drawLine(130,70,125,70)"}));
    // X labels centred under their ticks, Y labels right-aligned 4 pixels left of the box.
    EXPECT_EQ(calls.filter("drawString("),
              (QStringList{"drawString(b,27,132.6)", "drawString(c,77,132.6)", "drawString(d,127,132.6)",
                           "drawString(p,20,124.8)", "drawString(q,20,74.8)", "drawString(r,20,24.8)"}));
}

TEST_F(GraphDrawingTest, TicksOnOnePixelGetOneGridLineAndOnePairOfMarks)
{
    // Columns and rows run from 20 to 120.
    layOutFor(20, 20, 20, 32);
    // 10, 10.2 and 10.4 share column 30, 50 and 50.3 column 70; unsorted on purpose.
    graph.XTick() = {10, 10.2, 50, 10.4, 50.3};
    // Empty labels still make the x axis need its 32-pixel bottom margin, matching layOutFor.
    graph.XTickLabel() = {"", "", "", "", ""};
    graph.YTick() = {30, 70, 30.4};
    const QStringList calls = draw();
    // Asserted first because every expected pixel below assumes this box.
    ASSERT_EQ(graph.BoxDimensions, QRect(20, 20, 101, 101));
    EXPECT_EQ(linesIn(calls, "#c0c0c0"), (QStringList{"drawLine(30,120,30,20)", "drawLine(70,120,70,20)",
                                                      "drawLine(20,90,120,90)", "drawLine(20,50,120,50)"}));
    EXPECT_EQ(linesIn(calls, "#000000"),
              (QStringList{"drawLine(30,120,30,115)", "drawLine(30,20,30,25)", "drawLine(70,120,70,115)",
                           "drawLine(70,20,70,25)", "drawLine(20,90,25,90)", "drawLine(120,90,115,90)",
                           "drawLine(20,50,25,50)", "drawLine(120,50,115,50)"}));
}

TEST_F(GraphDrawingTest, LabelsWithoutTextTakeNoRoomFromTheirNeighbours)
{
    // Columns 20 to 320 for 0 to 100: the labelled ticks lie 30 pixels apart,
    // room for every one, while the unlabelled ones between lie 3 apart.
    layOutFor(20, 20, 20, 32);
    // Widens the box to 301 columns, three per unit, so a labelled tick every 10 units lies 30
    // pixels from the next.
    graph.setWidth(20 + 301 + 20);
    QList<double> ticks;
    QStringList labels;
    for (int t = 0; t <= 100; ++t) {
        ticks.append(t);
        labels.append(t % 10 == 0 ? QString::number(t) : QString());
    }
    graph.XTick() = ticks;
    graph.XTickLabel() = labels;
    QStringList drawn;
    for (const QString &call : draw().filter("drawString("))
        drawn.append(call.section(u'(', 1).section(u',', 0, 0));
    EXPECT_EQ(drawn, (QStringList{"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}));
}

struct SegmentLabelCase
{
    const char *name;
    int segments;
    // A case passes when exactly the labels 0, every, 2 x every and so on are drawn.
    int every; // labelled: the segment numbers that are multiples of it
};

void PrintTo(const SegmentLabelCase &c, std::ostream *os)
{
    *os << c.name;
}

class SegmentLabels : public GraphDrawingTest, public ::testing::WithParamInterface<SegmentLabelCase>
{};

// Segment numbers as the segment chart ticks them, on a plot box of 1001
// pixels: a label is 6 pixels per digit and wants a space (6 pixels) clear
// on either side.
TEST_P(SegmentLabels, AreAllShownWhileTheyFitAndEveryKthOnceTheyWouldRunTogether)
{
    const SegmentLabelCase &c = GetParam();
    QList<double> numbers;
    for (int i = 0; i < c.segments; ++i)
        numbers.append(i);
    // A single segment would make both x limits equal, so -1 to 1 is used instead.
    graph.SetLimits(c.segments > 1 ? 0 : -1, c.segments > 1 ? c.segments - 1 : 1, 0, 10);
    // Ticks every segment number from 0; the cases check which of their labels are drawn.
    graph.setXTick(numbers);
    graph.YTick().clear();
    graph.YTickLabel().clear();
    // Margins of 20 either side leave the 1001-pixel box the cases are worked out for.
    graph.setWidth(20 + 1001 + 20);
    graph.setHeight(300);

    QStringList drawn;
    for (const QString &call : draw().filter("drawString("))
        drawn.append(call.section(u'(', 1).section(u',', 0, 0));

    QStringList expected;
    for (int i = 0; i < c.segments; i += c.every)
        expected.append(QString::number(i));
    EXPECT_EQ(drawn, expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Counts, SegmentLabels, ::testing::Values(
    SegmentLabelCase{"One", 1, 1},
    SegmentLabelCase{"Ten", 10, 1},
    SegmentLabelCase{"FortyAsAnOrdinarySession", 40, 1},
    SegmentLabelCase{"FiftySixTheMostThatFit", 56, 1},
    SegmentLabelCase{"FiftySevenEverySecond", 57, 2},
    SegmentLabelCase{"TwoHundredEveryFifth", 200, 5},
    SegmentLabelCase{"ThousandEveryFiftieth", 1000, 50},
    SegmentLabelCase{"TheLongestSessionEveryFiveThousandth", 65535, 5000}),
    CaseName());
// clang-format on

TEST_F(GraphDrawingTest, AtTwiceTheScaleYMarksAndHighlightsGrowButXMarksAndTheTitleLiftDoNot)
{
    // At scale 2 the y marks run 10 pixels (40 to 50), the x marks still only 5 (188 to 183).
    figure.scale = 2;
    graph.Title = "T";
    graph.GraphSelected = true;
    graph.BoxSelected = true;
    // The margins are those Draw computes at scale 2 with a title: 40 each side and 88 on top.
    layOutFor(40, 88, 40, 40);
    graph.XTick() = {50};
    graph.YTick() = {50};
    const QStringList calls = draw();
    EXPECT_EQ(linesIn(calls, "#000000"), (QStringList{"drawLine(90,188,90,183)", "drawLine(90,88,90,93)",
                                                      "drawLine(40,138,50,138)", "drawLine(140,138,130,138)"}));
    // The graph's highlight comes first, then the title, the box, and the
    // box's highlight in place of its frame.
    QStringList outline;
    for (const QString &call : calls) {
        if (call.startsWith("drawRect(") || call.startsWith("fillRect(") || call.startsWith("drawString(")
            || call.startsWith("penWidth(") || call == "foreColor(#9fcfff)")
            outline.append(call);
    }
    // Pen width 6 draws each highlight in #9fcfff, and the pen returns to 2 after each.
    EXPECT_EQ(outline, (QStringList{"penWidth(2)", "foreColor(#9fcfff)", "penWidth(6)", "drawRect(0,0,181,229)",
                                    "penWidth(2)", "drawString(T,81.5,78)", "fillRect(40,88,101,101)",
                                    "foreColor(#9fcfff)", "penWidth(6)", "drawRect(40,88,101,101)", "penWidth(2)"}));
}

TEST_F(GraphDrawingTest, TheBoxIsFramedAndFilledOnlyWhenAsked)
{
    layOutFor(20, 20, 20, 20);
    // Without Box the plot box is not filled but its frame is still drawn, and BoxDimensions is
    // set all the same.
    graph.Box = false;
    QStringList calls = draw();
    EXPECT_TRUE(calls.filter("fillRect(").isEmpty());
    EXPECT_EQ(calls.filter("drawRect("), QStringList{"drawRect(20,20,101,101)"});
    EXPECT_EQ(graph.BoxDimensions, QRect(20, 20, 101, 101));
    // Only clearing BoxFrame as well removes the frame.
    graph.BoxFrame = false;
    calls = draw();
    EXPECT_TRUE(calls.filter("drawRect(").isEmpty());
}

struct MinorGridCase
{
    const char *name;
    int xScale;
    int yScale;
    bool grid;
    bool minorGrid;
    QStringList lines;
};

void PrintTo(const MinorGridCase &c, std::ostream *os)
{
    *os << c.name;
}

class MinorGrid : public GraphDrawingTest, public ::testing::WithParamInterface<MinorGridCase>
{};

TEST_P(MinorGrid, IsDrawnOnLinearAxesAlongsideTheGrid)
{
    const MinorGridCase &c = GetParam();
    // Scale types are set before withoutTicks, since changing them refits the axis and can bring
    // ticks back.
    graph.setXScaleType(c.xScale);
    graph.setYScaleType(c.yScale);
    withoutTicks();
    layOutFor(20, 20, 20, 20);
    graph.Grid = c.grid;
    graph.MinorGrid = c.minorGrid;
    // 500 lies beyond the limit 100; its line is still drawn, at column 520, outside the box.
    graph.XMinorTick() = {10, 500};
    graph.YMinorTick() = {30};
    // Minor lines come in "#dfdfdf" and only on linear axes, and only when Grid and MinorGrid are
    // both on.
    EXPECT_EQ(linesIn(draw(), "#dfdfdf"), c.lines);
}

// A minor value beyond the limits still gets its line, outside the box.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, MinorGrid, ::testing::Values(
    MinorGridCase{"both linear", 0, 0, true, true,
                  {"drawLine(30,120,30,20)", "drawLine(520,120,520,20)", "drawLine(20,90,120,90)"}},
    MinorGridCase{"logarithmic x", 1, 0, true, true, {"drawLine(20,90,120,90)"}},
    MinorGridCase{"logarithmic y", 0, 1, true, true, {"drawLine(30,120,30,20)", "drawLine(520,120,520,20)"}},
    MinorGridCase{"without the grid", 0, 0, false, true, {}},
    MinorGridCase{"without the minor grid", 0, 0, true, false, {}}),
    CaseName());
// clang-format on

TEST_F(GraphDrawingTest, AxisLabelsAreCentredOnThePlotBoxAndTheYLabelReadsUpwards)
{
    graph.XLabel = "Time";
    graph.YLabel = "Volts";
    layOutFor(41, 20, 20, 41);
    const QStringList calls = draw();
    EXPECT_EQ(graph.BoxDimensions, QRect(41, 20, 101, 101));
    // "Time" at size 14 is 4 x 7 = 28 wide; centred on the box's middle column 41 + 50 = 91, it
    // starts at 77.
    EXPECT_EQ(calls.filter("drawString("), QStringList{"drawString(Time,77,142)"});
    // The y label is drawn rotated by minus a quarter turn, at x 25.6 and centred on the box's
    // middle row 70.
    EXPECT_EQ(calls.filter("drawRotatedString("), QStringList{"drawRotatedString(Volts,25.6,70,-1.5707963268)"});
}

TEST_F(GraphDrawingTest, TracesThenLegendThenTextLabelsAreDrawnLast)
{
    layOutFor(20, 20, 20, 20);
    // One diagonal from corner to corner, so its line is easy to find in the calls.
    graph.Plot({0, 100}, {0, 100}, "o");
    graph.SetLimits(0, 100, 0, 100);
    withoutTicks();
    graph.setShowLegend(true);
    graph.AddTextLabel("label", 50, 50);
    const QStringList calls = draw();
    const qsizetype lastTraceLine = calls.lastIndexOf("drawLine(20,120,120,20)");
    // The legend's box is the last filled; the plot box the first.
    const qsizetype legendBox = calls.lastIndexOf(QRegularExpression("fillRect\\(.*"));
    ASSERT_GE(lastTraceLine, 0);
    ASSERT_GE(legendBox, 0);
    EXPECT_LT(lastTraceLine, legendBox);
    // The text label is the very last thing drawn, on top of the traces and the legend.
    EXPECT_EQ(calls.last(), "drawString(label,70,70)");
}

} // namespace
