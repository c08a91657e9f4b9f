/*
 * Tests the two beat charts a session is plotted into. One chart plots each segment's beat against
 * its segment number, the other against the elapsed minutes at the end of each segment. Each test
 * builds a format-1 session image from pairs of time and beat in hundredths and plots it through a
 * SessionCharts over two Figures. It then reads back the traces, axis limits, ticks, styles and
 * whether each figure is hidden. Plotting again replaces the earlier plot: an empty session clears
 * and hides both charts, and a later session shows them again.
 */
#include "windows/sessioncharts.h"

#include "charts/figure.h"
#include "session/tvqsession.h"
#include "tests/support/sessionimage.h"
#include "tests/support/testnames.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// Field 0 of a record holds the segment's time in hundredths of a second, and field 1 its beat in
// hundredths of a hertz.
struct Segment
{
    quint16 hundredthsOfSecond;
    quint16 hundredthsOfHertz;
};

// A format-1 session whose records hold the segments' times and beats.
tvqSession sessionOf(const std::vector<Segment> &segments)
{
    SessionImage image(int(segments.size()), 1);
    for (std::size_t n = 0; n < segments.size(); ++n)
        image.field(int(n), 0, segments[n].hundredthsOfSecond).field(int(n), 1, segments[n].hundredthsOfHertz);
    return tvqSession(image);
}

// minutes(1) is 6000 hundredths of a second. Because of quint16, no more than 65535 / 6000, about
// 10.9 minutes, fits.
constexpr quint16 minutes(double value)
{
    return quint16(value * 6000);
}

constexpr quint16 hertz(double value)
{
    // hertz(7.5) is 750 hundredths.
    return quint16(value * 100);
}

// The limits run x minimum, x maximum, y minimum, y maximum. For example, {0, 2, 0, 10} spans
// segments 0 to 2 and beats 0 to 10.
QList<double> limitsOf(const Figure &figure)
{
    return figure.Graph(0)->Limits();
}

class SessionChartsTest : public ::testing::Test
{
protected:
    // The figures sit on a page that is never shown, as on a tab not current.
    QWidget page;
    // The page owns both figures as their Qt parent and deletes them with itself. The page is
    // declared first, so it exists when the figures are built, and charts comes after the figures
    // it refers to.
    Figure &segmentChart = *new Figure(&page);
    Figure &sessionChart = *new Figure(&page);
    SessionCharts charts{segmentChart, sessionChart};
};

TEST_F(SessionChartsTest, PlotsBeatsPerSegmentAndOverElapsedMinutes)
{
    charts.plot(sessionOf({{minutes(1), hertz(10)}, {minutes(2), hertz(7.5)}, {minutes(5), hertz(4)}}));

    for (const Figure *figure : {&segmentChart, &sessionChart}) {
        ASSERT_EQ(figure->GraphCount(), 1);
        ASSERT_EQ(figure->Graph(0)->TraceCount(), 1);
        EXPECT_FALSE(figure->isHidden());
    }
    const Trace &segmentTrace = *segmentChart.Graph(0)->Trace(0);
    EXPECT_EQ(segmentTrace.x, QList<double>({0, 1, 2}));
    EXPECT_EQ(segmentTrace.y, QList<double>({10, 7.5, 4}));
    // Each point lies at the end of its segment, the first not at 0.
    const Trace &sessionTrace = *sessionChart.Graph(0)->Trace(0);
    // Segments of 1, 2 and 5 minutes end at 1, 3 and 8 minutes.
    EXPECT_EQ(sessionTrace.x, QList<double>({1, 3, 8}));
    EXPECT_EQ(sessionTrace.y, QList<double>({10, 7.5, 4}));

    EXPECT_EQ(limitsOf(segmentChart), QList<double>({0, 2, 0, 10}));
    EXPECT_EQ(segmentChart.Graph(0)->XTick(), QList<double>({0, 1, 2}));
    EXPECT_EQ(segmentChart.Graph(0)->XTickLabel(), QStringList({"0", "1", "2"}));
    // The session chart's x range runs from the first end time, 1, up to 8 rounded up to 10. The
    // segment chart keeps 0 to 2 unrounded.
    EXPECT_EQ(limitsOf(sessionChart), QList<double>({1, 10, 0, 10}));
}

TEST_F(SessionChartsTest, GivesEachChartItsStyleTitleAndLabels)
{
    charts.plot(sessionOf({{minutes(1), hertz(10)}, {minutes(2), hertz(7.5)}}));

    struct Expected
    {
        const Figure *figure;
        int lineStyle;
        int markerStyle;
        const char *title;
        const char *xLabel;
    };
    const Expected rows[] = {
        {&segmentChart, Trace::NoLine, Trace::Diamond, "Segment Chart", "Segment #"},
        {&sessionChart, Trace::Solid, Trace::Circle, "Session Chart", "Time (Min)"},
    };
    for (const Expected &row : rows) {
        SCOPED_TRACE(row.title);
        const Graph &graph = *row.figure->Graph(0);
        const Trace &trace = *graph.Trace(0);
        EXPECT_EQ(trace.LineStyle, row.lineStyle);
        EXPECT_EQ(trace.MarkerStyle, row.markerStyle);
        EXPECT_EQ(trace.LineColor, rgb(0xFF0000));
        EXPECT_EQ(trace.LineWidth, 2);
        EXPECT_EQ(graph.Title, QString::fromLatin1(row.title));
        EXPECT_EQ(graph.XLabel, QString::fromLatin1(row.xLabel));
        EXPECT_EQ(graph.YLabel, QStringLiteral("Beat (Hz)"));
    }
}

struct LimitsCase
{
    const char *name;
    std::vector<Segment> segments;
    QList<double> segmentLimits;
    QList<double> sessionLimits;
};

void PrintTo(const LimitsCase &limitsCase, std::ostream *out)
{
    *out << limitsCase.name;
}

class SessionChartsLimitsTest : public SessionChartsTest, public ::testing::WithParamInterface<LimitsCase>
{};

// Equal values are widened by one either side. For example, one segment with beat 10 gives beats 9
// to 11, which start at 0 and round up to 20, and its segment number 0 gives the x range -1 to 1.
TEST_P(SessionChartsLimitsTest, StartsBeatsAtZeroAndRoundsTopsUpToTens)
{
    charts.plot(sessionOf(GetParam().segments));

    EXPECT_EQ(limitsOf(segmentChart), GetParam().segmentLimits);
    EXPECT_EQ(limitsOf(sessionChart), GetParam().sessionLimits);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Fits, SessionChartsLimitsTest,
    ::testing::Values(
        // Equal values are widened to one either side before rounding.
        LimitsCase{"OneSegment", {{minutes(5), hertz(10)}}, {-1, 1, 0, 20}, {4, 10, 0, 20}},
        LimitsCase{"AllBeatsZero", {{minutes(1), 0}, {minutes(2), 0}}, {0, 1, 0, 10}, {1, 10, 0, 10}},
        LimitsCase{"AllTimesZero", {{0, hertz(3)}, {0, hertz(6)}}, {0, 1, 0, 10}, {-1, 10, 0, 10}},
        LimitsCase{"TopExactlyTen", {{minutes(2), hertz(5)}, {minutes(2), hertz(10)}}, {0, 1, 0, 10}, {2, 10, 0, 10}},
        LimitsCase{"TopJustAboveTen", {{minutes(2), hertz(10)}, {minutes(9), hertz(10.5)}}, {0, 1, 0, 20},
                   {2, 20, 0, 20}}),
    CaseName());
// clang-format on

TEST_F(SessionChartsTest, TicksEverySegmentFromZeroToTheLast)
{
    // Twelve segments give a tick and a label at every segment number from 0 to 11.
    const std::vector<Segment> segments(12, {minutes(1), hertz(8)});

    charts.plot(sessionOf(segments));

    QList<double> expected;
    for (int i = 0; i < 12; ++i)
        expected.append(i);
    EXPECT_EQ(segmentChart.Graph(0)->XTick(), expected);
    EXPECT_EQ(segmentChart.Graph(0)->XTickLabel().last(), QStringLiteral("11"));
}

TEST_F(SessionChartsTest, EndTimesCarryNoRoundingFromTheSum)
{
    // 18 segments of 10000 hundredths are 1800 s, exactly 30 minutes. Both the last point and MaxX
    // must be exactly 30.0, with no error gathered from adding 10000 / 6000 minutes 18 times.
    const std::vector<Segment> segments(18, {10000, hertz(8)});

    charts.plot(sessionOf(segments));

    EXPECT_EQ(sessionChart.Graph(0)->Trace(0)->x.last(), 30.0);
    EXPECT_EQ(sessionChart.Graph(0)->MaxX(), 30.0);
}

TEST_F(SessionChartsTest, HidesClearedChartsForASessionWithoutSegmentsAndShowsThemAgainLater)
{
    charts.plot(sessionOf({{minutes(1), hertz(10)}}));

    // An empty session leaves one graph per figure but clears its trace and title, and hides the
    // figure.
    charts.plot(sessionOf({}));

    for (const Figure *figure : {&segmentChart, &sessionChart}) {
        ASSERT_EQ(figure->GraphCount(), 1);
        EXPECT_EQ(figure->Graph(0)->TraceCount(), 0);
        EXPECT_TRUE(figure->Graph(0)->Title.isEmpty());
        EXPECT_TRUE(figure->isHidden());
    }

    charts.plot(sessionOf({{minutes(2), hertz(6)}}));

    EXPECT_FALSE(segmentChart.isHidden());
    EXPECT_FALSE(sessionChart.isHidden());
}

TEST_F(SessionChartsTest, ReplotsFromNothing)
{
    charts.plot(sessionOf({{minutes(1), hertz(10)}, {minutes(1), hertz(50)}}));

    // The second plot replaces the first: one trace each. The single beat 4 is widened to 3 to 5,
    // then starts at 0 and rounds up to 10.
    charts.plot(sessionOf({{minutes(3), hertz(4)}}));

    for (const Figure *figure : {&segmentChart, &sessionChart})
        ASSERT_EQ(figure->Graph(0)->TraceCount(), 1);
    EXPECT_EQ(segmentChart.Graph(0)->Trace(0)->y, QList<double>({4}));
    EXPECT_EQ(limitsOf(segmentChart), QList<double>({-1, 1, 0, 10}));
    EXPECT_EQ(sessionChart.Graph(0)->Trace(0)->x, QList<double>({3}));
}

} // namespace
