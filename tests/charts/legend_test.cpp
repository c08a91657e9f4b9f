/*
 * Checks where and how the legend box is drawn by replaying its drawing through RecordingGraphics,
 * whose fixed text metrics turn every size into simple arithmetic. The fixture shows the legend
 * over a 300 x 200 plot box at (100, 50) with text size 16. It adds traces by plotting two points
 * in the circle style and clears the recorder before each draw, so only the legend's calls are
 * compared. Parameterised cases cover the eight placements and out-of-range locations at two
 * scales. Single tests cover call order, scaled text and pens, hidden traces, overflowing rows, a
 * box wider than the plot, unnamed traces and a hidden legend.
 */
#include "charts/graph.h"
#include "charts/legend.h"
#include "charts/trace.h"
#include "fakefigure.h"
#include "recordinggraphics.h"
#include "tests/support/testnames.h"

#include <gtest/gtest.h>

namespace {

// The recording Graphics measures 0.5 x size per character and 1.25 x size
// per line, so at text size 16 a name of five letters is 40 pixels wide and
// a row 20 pixels high.
class LegendTest : public ::testing::Test
{
protected:
    LegendTest()
    {
        graph.setShowLegend(true);
        legend().TextSize = 16;
        graph.BoxDimensions = QRect(100, 50, 300, 200);
    }

    Legend &legend() { return *graph.Legend(); }

    Trace &addTrace(const QString &name, bool visible = true)
    {
        // The data only needs to exist; the legend's sample follows the trace's style, here a
        // circle, so each row records a drawOval and a drawLine.
        Trace &trace = *graph.Plot({0, 1}, {0, 1}, QStringLiteral("o"));
        trace.DisplayName = name;
        trace.Visible = visible;
        return trace;
    }

    QStringList draw()
    {
        // Clearing first drops anything recorded earlier, so each result holds exactly one legend
        // draw.
        g.calls.clear();
        legend().Draw(g);
        return g.calls;
    }

    // The figure is declared before the graph because the graph is built from it and members are
    // constructed in declaration order.
    FakeFigure figure;
    Graph graph{figure};
    RecordingGraphics g;
};

// One placement case: a readable name, the legend location, the figure scale and the single
// fillRect call expected for the background.
struct PlaceCase
{
    const char *name;
    int location;
    double scale;
    const char *box;
};

// gtest calls this to print a parameter, so failures name the case instead of dumping its bytes.
void PrintTo(const PlaceCase &c, std::ostream *os)
{
    *os << c.name;
}

class LegendPlace : public LegendTest, public ::testing::WithParamInterface<PlaceCase>
{};

// One row, a 40-pixel name: 91 x 30 at scale 1 (insets 5, sample 36, row 20);
// 182 x 60 at scale 2.
TEST_P(LegendPlace, SitsInsetFromThePlotBox)
{
    const PlaceCase &c = GetParam();
    // Insets scale with the figure: at scale 2 they become 10, so top right starts at 100 + 300 -
    // 10 - 182 = 208 and y = 50 + 10 = 60.
    figure.scale = c.scale;
    legend().setLocation(c.location);
    addTrace(QStringLiteral("abcde"));
    // At scale 1 top right is 100 + 300 - 5 - 91 = 304 by 50 + 5 = 55; bottom rows start at 250 -
    // 5 - 30 = 215 and middle ones at 150 - 15 = 135.
    EXPECT_EQ(draw().filter(QStringLiteral("fillRect(")), QStringList{c.box});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, LegendPlace, ::testing::Values(
    PlaceCase{"top right", Legend::TopRight, 1, "fillRect(304,55,91,30)"},
    PlaceCase{"top left", Legend::TopLeft, 1, "fillRect(105,55,91,30)"},
    PlaceCase{"bottom right", Legend::BottomRight, 1, "fillRect(304,215,91,30)"},
    PlaceCase{"bottom left", Legend::BottomLeft, 1, "fillRect(105,215,91,30)"},
    PlaceCase{"top centre", Legend::Top, 1, "fillRect(205,55,91,30)"},
    PlaceCase{"bottom centre", Legend::Bottom, 1, "fillRect(205,215,91,30)"},
    PlaceCase{"right middle", Legend::Right, 1, "fillRect(304,135,91,30)"},
    PlaceCase{"left middle", Legend::Left, 1, "fillRect(105,135,91,30)"},
    PlaceCase{"location 8 is top right", 8, 1, "fillRect(304,55,91,30)"},
    PlaceCase{"location -1 is top right", -1, 1, "fillRect(304,55,91,30)"},
    PlaceCase{"top right at twice the scale", Legend::TopRight, 2, "fillRect(208,60,182,60)"},
    PlaceCase{"bottom left at twice the scale", Legend::BottomLeft, 2, "fillRect(110,180,182,60)"}),
    CaseName());
// clang-format on

TEST_F(LegendTest, DrawsBoxThenEachRowsNameMarkerAndSample)
{
    Trace &trace = addTrace(QStringLiteral("abcde"));
    trace.LineColor = rgb(0x123456);
    // The condensed name is limited to the box width, 91; the sample starts an inset past the name
    // column at 304 + 5 + 40 + 5 = 354 and ends 36 later at 390, with the 7-pixel oval starting 3
    // left of its middle, 372.
    EXPECT_EQ(draw(), (QStringList{"textFont(Arial)", "textSize(16)", "penWidth(1)", "foreColor(#ffffff)",
                                   "fillRect(304,55,91,30)", "foreColor(#000000)", "drawRect(304,55,91,30)",
                                   // The name ends 5 + 40 pixels into the box, on the first baseline.
                                   "foreColor(#000000)", "drawCondensedString(abcde,309,75,91)", "foreColor(#123456)",
                                   "penWidth(1)",
                                   // The marker in the middle of the 36-pixel sample, the line over it.
                                   "drawOval(369,62,7,7)", "drawLine(354,65,390,65)"}));
}

TEST_F(LegendTest, TextAndPensGrowWithTheScale)
{
    figure.scale = 2;
    addTrace(QStringLiteral("abcde")).LineWidth = 3;
    const QStringList calls = draw();
    EXPECT_TRUE(calls.contains("textSize(32)"));
    // The frame pen doubles from 1 to 2 and the trace's line width 3 becomes 6, so pens follow the
    // figure scale as text does.
    EXPECT_EQ(calls.filter("penWidth("), (QStringList{"penWidth(2)", "penWidth(6)"}));
}

TEST_F(LegendTest, AHiddenTraceTakesNoRowButWidensTheNameColumn)
{
    addTrace(QStringLiteral("abcdefghij"), false);
    addTrace(QStringLiteral("ab"));
    const QStringList calls = draw();
    // Names 80 pixels wide at most: 36 + 15 + 80.
    EXPECT_EQ(calls.filter("fillRect("), QStringList{"fillRect(264,55,131,30)"});
    // Names are right-aligned in their column: "ab" is 16 wide, so it starts at 264 + 5 + 80 - 16
    // = 333.
    EXPECT_EQ(calls.filter("drawCondensedString("), QStringList{"drawCondensedString(ab,333,75,131)"});
}

TEST_F(LegendTest, AllTracesHiddenLeavesAnEmptyBoxTwoInsetsHigh)
{
    addTrace(QStringLiteral("abcde"), false);
    const QStringList calls = draw();
    // The width stays 91 because the hidden name is still measured; the height is just the inset
    // above and below, with no rows.
    EXPECT_EQ(calls.filter("fillRect("), QStringList{"fillRect(304,55,91,10)"});
    EXPECT_TRUE(calls.filter("drawCondensedString(").isEmpty());
    EXPECT_TRUE(calls.filter("drawOval(").isEmpty());
}

TEST_F(LegendTest, RowsThatDoNotFitEndInAnEllipsis)
{
    legend().TextSize = 12; // rows of 15 pixels
    graph.BoxDimensions = QRect(100, 50, 300, 90);
    for (int i = 0; i < 10; ++i)
        addTrace(QStringLiteral("t%1").arg(i));
    const QStringList calls = draw();
    // 2 x 5 + 10 x 15 = 160 high, clamped to 90 - 10.
    EXPECT_EQ(calls.filter("fillRect("), QStringList{"fillRect(332,55,63,80)"});
    // Only four of the ten rows fit above the ellipsis row; baselines step by 15 from 70, and the
    // width 63 is 36 + 15 + the 12-pixel names.
    EXPECT_EQ(calls.filter("drawCondensedString("),
              (QStringList{"drawCondensedString(t0,337,70,63)", "drawCondensedString(t1,337,85,63)",
                           "drawCondensedString(t2,337,100,63)", "drawCondensedString(t3,337,115,63)",
                           "drawCondensedString(...,337,130,63)"}));
    // The ellipsis row has no sample, so only four markers are drawn.
    EXPECT_EQ(calls.filter("drawOval(").size(), 4);
}

TEST_F(LegendTest, ALegendWiderThanThePlotBoxIsClampedYetPlacedByItsFullWidth)
{
    graph.BoxDimensions = QRect(100, 50, 80, 200);
    addTrace(QStringLiteral("abcde"));
    // The box is placed as if 91 wide, 180 - 5 - 91 = 84, but its width is clamped to 80 - 10 =
    // 70, so it starts left of the plot box.
    EXPECT_EQ(draw().filter("fillRect("), QStringList{"fillRect(84,55,70,30)"});
}

TEST_F(LegendTest, ATraceWithoutANameStillGetsItsSample)
{
    addTrace(QString());
    const QStringList calls = draw();
    // An empty name leaves only sample and insets, 36 + 15 = 51, placed at 400 - 5 - 51 = 344; the
    // line sample is still drawn.
    EXPECT_EQ(calls.filter("fillRect("), QStringList{"fillRect(344,55,51,30)"});
    EXPECT_EQ(calls.filter("drawLine(").size(), 1);
}

TEST_F(LegendTest, AHiddenLegendDrawsNothing)
{
    addTrace(QStringLiteral("abcde"));
    // A trace exists, so the empty record comes from the legend's own flag rather than from having
    // nothing to list.
    legend().Visible = false;
    EXPECT_TRUE(draw().isEmpty());
}

} // namespace
