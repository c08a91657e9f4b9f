/*
 * Checks Graph on its own, built against a FakeFigure that records the figure notices each graph
 * sends and supplies the scaling factor. Each test drives one area: plotting and its colour cycle,
 * refusal of bad input, limits and ticks, mapping values to pixels on linear and logarithmic axes,
 * Initialize, the legend, text labels and the scaling factor. Most tests use the fixture's graph;
 * a few build a second Graph on the same figure to compare.
 */
#include "charts/chartcolors.h"
#include "charts/graph.h"
#include "charts/legend.h"
#include "charts/textlabel.h"
#include "charts/trace.h"
#include "fakefigure.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class GraphTest : public ::testing::Test
{
protected:
    FakeFigure figure;
    // Declared after figure so the figure exists before the graph is built from it.
    Graph graph{figure};
};

TEST_F(GraphTest, PlotOfValuesAloneRunsAgainstTheirIndexes)
{
    // With y alone, x becomes the indexes 0, 1 and 2.
    const Trace *trace = graph.Plot({5, 7, 9});
    ASSERT_NE(trace, nullptr);
    EXPECT_EQ(trace->x, (QList<double>{0, 1, 2}));
    EXPECT_EQ(trace->y, (QList<double>{5, 7, 9}));
}

TEST_F(GraphTest, TracesWithoutAColourTakeTheCycleInTurn)
{
    QList<QColor> colours;
    // Seven traces so the last wraps back to the start of the cycle.
    for (int i = 0; i < 7; ++i)
        colours.append(graph.Plot({5, 7, 9})->LineColor);
    EXPECT_EQ(colours[0], rgb(ChartColors::Blue));
    EXPECT_EQ(colours[1], rgb(ChartColors::Green));
    EXPECT_EQ(colours[5], rgb(ChartColors::Yellow));
    EXPECT_EQ(colours[6], rgb(ChartColors::Blue));
}

TEST_F(GraphTest, ATraceWithItsOwnColourStillMovesTheCycleOn)
{
    // "r" gives red yet uses the first slot of the cycle, so the next trace without a colour takes
    // green, the second.
    EXPECT_EQ(graph.Plot({1, 2}, {3, 4}, QStringLiteral("r"))->LineColor, rgb(ChartColors::Red));
    EXPECT_EQ(graph.Plot({1, 2}, {3, 4}, QString())->LineColor, rgb(ChartColors::Green));
}

TEST_F(GraphTest, ArraysOfUnequalLengthAreRefusedWithoutChangingTheGraph)
{
    graph.Plot({1, 2, 3});
    // Cleared so any notice left afterwards could only come from the refused plots.
    figure.notices.clear();
    // Snapshots of limits, ticks and labels taken before the bad calls, so the refusal can be
    // shown to leave them all unchanged.
    const QList<double> limits = graph.Limits();
    const QList<double> ticks = graph.XTick();
    const QStringList labels = graph.XTickLabel();

    EXPECT_EQ(graph.Plot({1, 2, 3}, {1, 2, 3, 4}, QString()), nullptr);
    EXPECT_EQ(graph.StemPlot({1, 2, 3}, {1, 2}), nullptr);

    EXPECT_EQ(graph.TraceCount(), 1);
    EXPECT_EQ(graph.Limits(), limits);
    EXPECT_EQ(graph.XTick(), ticks);
    EXPECT_EQ(graph.XTickLabel(), labels);
    EXPECT_TRUE(figure.notices.isEmpty());
}

TEST_F(GraphTest, PlotNotifiesTheFigureForXThenY)
{
    graph.Plot({1, 2});
    ASSERT_EQ(figure.notices.size(), 2);
    // Each notice pairs the graph with an axis, 0 for x sent before 1 for y.
    EXPECT_EQ(figure.notices[0], qMakePair(&graph, 0));
    EXPECT_EQ(figure.notices[1], qMakePair(&graph, 1));
}

TEST_F(GraphTest, InitializeAndSetLimitsDoNotNotifyTheFigure)
{
    graph.SetLimits(0, 1, 0, 1);
    graph.Initialize();
    EXPECT_TRUE(figure.notices.isEmpty());
}

TEST_F(GraphTest, StemPlotKeepsZeroInTheYRange)
{
    // Stems grow from zero, so the y range is widened to take in 0: positive data gives a minimum
    // of 0.
    const Trace *stems = graph.StemPlot({3, 5, 8});
    EXPECT_EQ(graph.MinY(), 0);
    EXPECT_EQ(graph.MaxY(), 8);
    EXPECT_TRUE(stems->Stem);
    EXPECT_TRUE(stems->MarkerSolid);
    EXPECT_EQ(stems->MarkerStyle, Trace::Circle);
    EXPECT_EQ(stems->LineStyle, Trace::NoLine);
    EXPECT_EQ(graph.YTick().first(), 0);

    // With only negative values, zero becomes the maximum instead.
    Graph below(figure);
    below.StemPlot({-3, -5});
    EXPECT_EQ(below.MaxY(), 0);
}

TEST_F(GraphTest, StemPlotOnALogarithmicAxisTicksFromTheSmallestPositiveValue)
{
    // A logarithmic y axis cannot reach zero, so the minimum stays at the smallest positive value,
    // 3.
    graph.setYScaleType(1);
    graph.StemPlot({3, 50});
    EXPECT_DOUBLE_EQ(graph.MinY(), 3);
}

TEST_F(GraphTest, MapsLimitsToTheEdgesOfThePlotBox)
{
    graph.setLeft(10);
    graph.setTop(20);
    graph.setWidth(200);
    graph.setHeight(100);
    graph.setMarginLeft(40);
    graph.setMarginTop(10);
    graph.setMarginRight(10);
    graph.setMarginBottom(30);
    graph.SetLimits(-3, 7, 2, 12);

    // The box starts at left 10 plus margin 40, column 50, and spans 200 - 40 - 10 = 150 columns,
    // up to 199.
    EXPECT_EQ(graph.Value2PixelX(graph.MinX()), 50);
    EXPECT_EQ(graph.Value2PixelX(graph.MaxX()), 199);
    // Rows run from 20 + 10 = 30 to 30 + 60 - 1 = 89, with the minimum y at the bottom row.
    EXPECT_EQ(graph.Value2PixelY(graph.MinY()), 89);
    EXPECT_EQ(graph.Value2PixelY(graph.MaxY()), 30);
    // BoxContains takes one pixel past the last column and row: 200 and 90 are in, 201 is out.
    EXPECT_TRUE(graph.BoxContains(200, 90));
    EXPECT_FALSE(graph.BoxContains(201, 90));
    EXPECT_FALSE(graph.BoxContains(49, 50));
    // Contains covers the whole graph, margins included: 10 + 200 = 210 is in, 211 is out.
    EXPECT_TRUE(graph.Contains(210, 120));
    EXPECT_FALSE(graph.Contains(211, 120));

    // Half a pixel in value units: a span of 10 over 149 pixel steps.
    const double halfPixelX = 0.5 * 10 / 149;
    for (double v : {-3.0, -1.234, 0.0, 4.5, 7.0})
        EXPECT_NEAR(graph.Pixel2ValueX(graph.Value2PixelX(v)), v, halfPixelX) << v;
    const double halfPixelY = 0.5 * 10 / 59;
    for (double v : {2.0, 3.3, 11.9})
        EXPECT_NEAR(graph.Pixel2ValueY(graph.Value2PixelY(v)), v, halfPixelY) << v;
}

TEST_F(GraphTest, MapsLogarithmicValuesByTheirDecades)
{
    graph.setLeft(5);
    graph.setWidth(301);
    graph.setHeight(100);
    graph.setXScaleType(1);
    graph.SetLimits(1, 1000, 0, 1);
    // Three decades share 300 pixel steps, so each decade takes 100 and 10 lands 100 pixels right
    // of the left edge at 5.
    EXPECT_EQ(graph.Value2PixelX(10), 5 + 100);
    EXPECT_EQ(graph.Value2PixelX(100), 5 + 200);
    EXPECT_NEAR(graph.Pixel2ValueX(5 + 200), 100, 1e-9);
}

TEST_F(GraphTest, ValuesTheScaleCannotPlaceStillMapToAPixel)
{
    graph.setWidth(101);
    graph.setHeight(101);
    graph.setXScaleType(1);
    graph.SetLimits(1, 100, 5, 5);
    // Zero and negative values have no logarithm, yet they are still placed left of the lowest
    // limit rather than failing.
    EXPECT_LT(graph.Value2PixelX(0), graph.Value2PixelX(1));
    EXPECT_LT(graph.Value2PixelX(-4), graph.Value2PixelX(1));
    EXPECT_EQ(graph.Value2PixelY(5), 100); // equal limits: the lower limit's row
}

TEST_F(GraphTest, ScaleTypesOtherThanLogarithmicAreLinearAndRefitTheAxis)
{
    // Turning a linear axis logarithmic refits it to 1 through 10.
    graph.setXScaleType(1);
    EXPECT_EQ(graph.XScaleType(), 1);
    EXPECT_EQ(graph.MinX(), 1);
    EXPECT_EQ(graph.MaxX(), 10);
    // Any type other than 1 is taken as 0, linear, and the axis is refitted to -1 through 1.
    graph.setXScaleType(2);
    EXPECT_EQ(graph.XScaleType(), 0);
    EXPECT_EQ(graph.MinX(), -1);
    graph.setYScaleType(-1);
    EXPECT_EQ(graph.YScaleType(), 0);
}

TEST_F(GraphTest, SettingOneLimitLeavesTheTicksAlone)
{
    const QList<double> ticks = graph.XTick();
    // Only the limit moves; ticks are recomputed by SetLimits, not by a single setter.
    graph.setMaxX(5);
    EXPECT_EQ(graph.MaxX(), 5);
    EXPECT_EQ(graph.XTick(), ticks);
}

TEST_F(GraphTest, LimitsRoundTripAndTickAnew)
{
    graph.SetLimits(0, 10, -5, 5);
    const QList<double> limits = graph.Limits();
    EXPECT_EQ(limits, (QList<double>{0, 10, -5, 5}));
    // The ticks are emptied on purpose so the count of 11 afterwards shows SetLimits rebuilt them.
    graph.XTick().clear();
    graph.SetLimits(limits);
    EXPECT_EQ(graph.Limits(), limits);
    EXPECT_EQ(graph.XTick().size(), 11);

    // A list that does not hold exactly four limits is ignored.
    graph.SetLimits(QList<double>{1, 2, 3});
    EXPECT_EQ(graph.Limits(), limits);
}

TEST_F(GraphTest, IndexesOutsideTheListsAreReported)
{
    graph.Plot({1, 2});
    EXPECT_EQ(graph.XTick(-1), 0);
    // Eleven ticks exist, the last at MaxX, so index 10 is valid and 11 throws.
    EXPECT_EQ(graph.XTick(10), graph.MaxX());
    EXPECT_THROW(graph.XTick(11), std::out_of_range);
    EXPECT_THROW(graph.Trace(-1), std::out_of_range);
    EXPECT_THROW(graph.Trace(1), std::out_of_range);
    EXPECT_THROW(graph.TextLabel(0), std::out_of_range);
}

TEST_F(GraphTest, FindsItsOwnTraces)
{
    const Trace *first = graph.Plot({1});
    const Trace *second = graph.Plot({2});
    EXPECT_EQ(graph.IndexOfTrace(second), 1);
    EXPECT_EQ(graph.Trace(0), first);
    Graph other(figure);
    // A trace from another graph is not found, giving -1.
    EXPECT_EQ(other.IndexOfTrace(first), -1);
}

TEST_F(GraphTest, InitializeEmptiesTheChartAndKeepsLayoutAndTextLabels)
{
    graph.setWidth(300);
    graph.setMarginLeft(7);
    graph.setXScaleType(1);
    graph.Plot({1, 2, 300}, {1, 2, 3}, QStringLiteral("r"));
    graph.AddTextLabel(QStringLiteral("peak"), 2, 3);
    graph.Title = QStringLiteral("Beat");
    graph.GridColor = rgb(0x123456);

    // Clears the traces, title and grid colour, but keeps the size, margins, scale type and text
    // labels; the limits refit to 1 through 10 for the logarithmic x axis and -1 through 1 for y.
    graph.Initialize();

    EXPECT_EQ(graph.TraceCount(), 0);
    EXPECT_TRUE(graph.Title.isEmpty());
    EXPECT_EQ(graph.GridColor, rgb(0xC0C0C0));
    EXPECT_EQ(graph.Width(), 300);
    EXPECT_EQ(graph.MarginLeft(), 7);
    EXPECT_EQ(graph.XScaleType(), 1);
    EXPECT_EQ(graph.Limits(), (QList<double>{1, 10, -1, 1}));
    ASSERT_EQ(graph.TextLabelCount(), 1);
    EXPECT_EQ(graph.TextLabel(0)->Text, QStringLiteral("peak"));
}

TEST_F(GraphTest, TheLegendIsDroppedByInitializeAndMadeAgainByShowLegend)
{
    // A new graph has a legend object that is not shown.
    ASSERT_NE(graph.Legend(), nullptr);
    EXPECT_FALSE(graph.ShowLegend());
    graph.Initialize();
    EXPECT_EQ(graph.Legend(), nullptr);
    EXPECT_FALSE(graph.ShowLegend());
    // Asking to hide the legend still builds a new one, left invisible.
    graph.setShowLegend(false);
    ASSERT_NE(graph.Legend(), nullptr);
    EXPECT_FALSE(graph.Legend()->Visible);
    graph.setShowLegend(true);
    EXPECT_TRUE(graph.ShowLegend());
}

TEST_F(GraphTest, LegendLocationsOutsideTheTableSitTopRight)
{
    // Location 5 is Bottom; 8 and -1 lie outside the table and fall back to TopRight.
    Legend legend(graph, 5);
    EXPECT_EQ(legend.Location(), Legend::Bottom);
    legend.setLocation(8);
    EXPECT_EQ(legend.Location(), Legend::TopRight);
    legend.setLocation(-1);
    EXPECT_EQ(legend.Location(), Legend::TopRight);
}

TEST_F(GraphTest, ANewTextLabelIsVisibleBlackArialAnchoredOnItsBaseline)
{
    const TextLabel *label = graph.AddTextLabel(QStringLiteral("a"), 1.5, -2);
    EXPECT_TRUE(label->Visible);
    EXPECT_EQ(label->TextColor, rgb(0x000000));
    EXPECT_EQ(label->TextSize, 12);
    EXPECT_EQ(label->TextFont, QStringLiteral("Arial"));
    EXPECT_EQ(label->HorizontalAlignment, TextLabel::AlignLeft);
    EXPECT_EQ(label->VerticalAlignment, TextLabel::OnBaseline);
    EXPECT_EQ(label->x, 1.5);
}

TEST_F(GraphTest, ScalingFactorIsTheFiguresAtEveryUse)
{
    const Trace *trace = graph.Plot({1});
    // Set after the trace exists: graph, trace and legend all read the figure's current scale
    // instead of keeping a copy.
    figure.scale = 2;
    EXPECT_EQ(graph.ScalingFactor(), 2);
    EXPECT_EQ(trace->ScalingFactor(), 2);
    EXPECT_EQ(graph.Legend()->ScalingFactor(), 2);
}

} // namespace
