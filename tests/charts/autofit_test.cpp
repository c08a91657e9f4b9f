/*
 * Tests axis fitting and ticking through a Graph owned by a FakeFigure. It covers the default
 * limits of empty linear and logarithmic axes and outward rounding of the limits to the data on
 * both scales. It also covers the X axis fitted to value indexes, logarithmic tick placement and
 * labelling, and the handling of equal or non-positive limits. Minor ticks belong only to linear
 * axes.
 */
#include "charts/graph.h"
#include "charts/graphaxis.h"
#include "fakefigure.h"
#include "tests/support/testnames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Used in the last fit case, where the non-finite values must not affect the limits: {NaN, 1, Inf,
// 5, -Inf} fits to 1..5.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

class AutoFitTest : public ::testing::Test
{
protected:
    FakeFigure figure;
    // FakeFigure reports a scaling factor of 1 and records the auto-scale notices the graph sends
    // it.
    Graph graph{figure};
};

TEST(Log10, IsTheQuotientOfNaturalLogarithms)
{
    // The expected value is what dividing the natural logarithms gives in doubles, so floor yields
    // 2 rather than 3. IsDecadeBoundary must still recognise 1000.
    EXPECT_EQ(GraphAxis::Log10(1000), 2.9999999999999996);
    EXPECT_EQ(std::floor(GraphAxis::Log10(1000)), 2);
    EXPECT_TRUE(GraphAxis::IsDecadeBoundary(1000));
    EXPECT_FALSE(GraphAxis::IsDecadeBoundary(2000));
}

TEST_F(AutoFitTest, AnEmptyLinearGraphRunsFromMinusOneToOne)
{
    // Limits are listed as x min, x max, y min, y max.
    EXPECT_EQ(graph.Limits(), (QList<double>{-1, 1, -1, 1}));
    // Eleven major ticks 0.2 apart span -1..1, with tick 5 exactly at 0.
    ASSERT_EQ(graph.XTick().size(), 11);
    EXPECT_DOUBLE_EQ(graph.XTick(1), -0.8);
    EXPECT_EQ(graph.XTick(5), 0);
    EXPECT_EQ(graph.XTickLabel().size(), 11);
    EXPECT_EQ(graph.XTickLabel()[1], QStringLiteral("-0.8"));
    EXPECT_EQ(graph.XTickLabel()[5], QStringLiteral("0"));
    // Four minor ticks in each of the 10 major intervals, 0.04 apart, so the first is -0.96.
    EXPECT_EQ(graph.XMinorTick().size(), 40);
    EXPECT_DOUBLE_EQ(graph.XMinorTick().first(), -0.96);
    EXPECT_EQ(graph.YMinorTick().size(), 40);
}

TEST_F(AutoFitTest, AnEmptyLogarithmicGraphRunsFromOneToTen)
{
    graph.setXScaleType(1);
    EXPECT_EQ(graph.MinX(), 1);
    EXPECT_EQ(graph.MaxX(), 10);
    EXPECT_EQ(graph.XTick(), (QList<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_FALSE(graph.XTickLabel().contains(QString()));
}

struct FitCase
{
    QList<double> values;
    int scaleType;
    double min;
    double max;
};

const char *scaleName(int scaleType)
{
    return scaleType == GraphAxis::Logarithmic ? "Logarithmic" : "Linear";
}

void PrintTo(const FitCase &c, std::ostream *os)
{
    *os << "values {";
    for (qsizetype i = 0; i < c.values.size(); ++i)
        *os << (i ? ", " : "") << c.values.at(i);
    *os << "} on a " << scaleName(c.scaleType) << " scale fit to " << c.min << ".." << c.max;
}

std::string fitCaseName(const ::testing::TestParamInfo<FitCase> &info)
{
    // gtest allows only letters, digits and underscores in parameter names, so each value goes
    // through testNameOf and the pieces are joined with underscores.
    std::string name = std::string(scaleName(info.param.scaleType)) + "Of";
    for (qsizetype i = 0; i < info.param.values.size(); ++i)
        name += (i ? "_" : "") + testNameOf(QString::number(info.param.values.at(i)).toStdString());
    return name;
}

class FitToData : public AutoFitTest, public ::testing::WithParamInterface<FitCase>
{};

TEST_P(FitToData, RoundsTheLimitsOutward)
{
    const FitCase &c = GetParam();
    graph.setYScaleType(c.scaleType);
    graph.Plot(c.values);
    // Some expected minima are 0, where a purely relative tolerance would be zero, so a small
    // absolute term is added.
    EXPECT_NEAR(graph.MinY(), c.min, 1e-9 * std::abs(c.min) + 1e-12);
    EXPECT_NEAR(graph.MaxY(), c.max, 1e-9 * std::abs(c.max));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, FitToData, ::testing::Values(
    FitCase{{2.3, 50, 87.6}, 0, 0, 90},
    FitCase{{-3.2, 7.9}, 0, -4, 8},
    FitCase{{5}, 0, 4, 6},
    FitCase{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, 0, 9},
    FitCase{{0.5, 3, 300}, 1, 0.1, 1000},
    FitCase{{-2, 0, 0.5}, 1, 0.1, 10},
    FitCase{{-2, 0}, 1, 1, 10},
    FitCase{{1000}, 1, 100, 10000},
    FitCase{{NaN, 1, Inf, 5, -Inf}, 0, 1, 5}),
    fitCaseName);
// clang-format on

TEST_F(AutoFitTest, FitsTheXAxisToTheIndexesOfPlottedValues)
{
    // Plotting values alone puts them at indexes 0..9, which is what the X axis fits.
    graph.Plot({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_DOUBLE_EQ(graph.MinX(), 0);
    EXPECT_DOUBLE_EQ(graph.MaxX(), 9);
}

TEST_F(AutoFitTest, AnEmptyFirstTraceLeavesTheFitToTheNextOne)
{
    // The empty trace still counts, but it leaves the default limits in place until real data
    // arrives.
    graph.Plot({}, {}, QString());
    EXPECT_EQ(graph.TraceCount(), 1);
    EXPECT_EQ(graph.Limits(), (QList<double>{-1, 1, -1, 1}));
    graph.Plot({10, 20}, {3, 4}, QString());
    EXPECT_DOUBLE_EQ(graph.MinX(), 10);
    EXPECT_DOUBLE_EQ(graph.MaxX(), 20);
}

TEST_F(AutoFitTest, TicksEveryDigitOfEveryDecadeAndLabelsOnlyTheDecades)
{
    graph.setXScaleType(1);
    graph.SetLimits(1, 10000, 0, 1);
    // Nine digits in each of the four decades from 1 to 10000 give 36 ticks, plus 10000 itself
    // makes 37.
    ASSERT_EQ(graph.XTick().size(), 37);
    EXPECT_EQ(graph.XTick().last(), 10000);
    QStringList labelled;
    for (const QString &label : graph.XTickLabel()) {
        if (!label.isEmpty())
            labelled.append(label);
    }
    EXPECT_EQ(labelled, (QStringList{"1", "10", "100", "1000", "10000"}));
}

TEST_F(AutoFitTest, TheYAxisTicksOnlyTheDecadesNearestItsLimits)
{
    graph.setXScaleType(1);
    graph.setYScaleType(1);
    graph.SetLimits(0.5, 200, 0.5, 200);
    EXPECT_EQ(graph.XTick().size(), 25);
    EXPECT_DOUBLE_EQ(graph.XTick().first(), 0.5);
    EXPECT_EQ(graph.XTick().last(), 200);
    // Eighteen ticks are the nine digits of the decades 1..9 and 10..90. They reach neither 0.5
    // nor 200, unlike the X axis, which runs from 0.5 to 200.
    EXPECT_EQ(graph.YTick().size(), 18);
    EXPECT_EQ(graph.YTick().first(), 1);
    EXPECT_EQ(graph.YTick().last(), 90);
}

TEST_F(AutoFitTest, GivenTicksOnALogarithmicAxisLabelOnlyDecadesFromTwelveOn)
{
    graph.setXScaleType(1);
    // Eleven given ticks are all labelled. Adding a twelfth switches to labelling only the
    // decades, so the tick at 2 (index 1) loses its label and 10 (index 9) keeps one.
    QList<double> ticks{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20};
    graph.setXTick(ticks);
    EXPECT_FALSE(graph.XTickLabel().contains(QString()));
    ticks.append(30);
    graph.setXTick(ticks);
    EXPECT_EQ(graph.XTickLabel()[0], QStringLiteral("1"));
    EXPECT_EQ(graph.XTickLabel()[1], QString());
    EXPECT_EQ(graph.XTickLabel()[9], QStringLiteral("10"));
}

TEST_F(AutoFitTest, TickingAnewLeavesTheCallersListAlone)
{
    const QList<double> given{0, 0.5, 1};
    graph.setXTick(given);
    EXPECT_EQ(graph.XTickLabel(), (QStringList{"0", "0.5", "1"}));
    graph.AutoTickX();
    // AutoTickX must replace the graph's own ticks without changing the list it was given.
    EXPECT_EQ(given, (QList<double>{0, 0.5, 1}));
    EXPECT_EQ(graph.XTick().size(), 11);
}

TEST_F(AutoFitTest, EqualLinearLimitsGetNoTicksAndKeepTheOldLabels)
{
    const QStringList labels = graph.XTickLabel();
    const QList<double> minor = graph.XMinorTick();
    // With no span, no ticks are made, and the labels and minor ticks from the default -1..1 pass
    // are kept.
    graph.SetLimits(3, 3, -1, 1);
    EXPECT_TRUE(graph.XTick().isEmpty());
    EXPECT_EQ(graph.XTickLabel(), labels);
    EXPECT_EQ(graph.XMinorTick(), minor);
}

TEST_F(AutoFitTest, ALogarithmicAxisWithoutAPositiveLowerLimitTakesTheUpperOne)
{
    graph.setXScaleType(1);
    // A lower limit of -5 can't go on a logarithmic axis, so min takes the upper value 50. The
    // limits are then equal and get no ticks.
    graph.SetLimits(-5, 50, 0, 1);
    EXPECT_EQ(graph.MinX(), 50);
    EXPECT_TRUE(graph.XTick().isEmpty());
}

struct LogarithmicLimitsCase
{
    const char *name;
    double min;
    double max;
};

void PrintTo(const LogarithmicLimitsCase &c, std::ostream *os)
{
    *os << "logarithmic limits " << c.min << ".." << c.max;
}

class LogarithmicTicks : public ::testing::TestWithParam<LogarithmicLimitsCase>
{};

// Only a linear axis has minor ticks; those of a linear pass before would be
// stale on the logarithmic axis, whether its limits get ticks or not.
TEST_P(LogarithmicTicks, KeepNoMinorTicksOfALinearPass)
{
    const LogarithmicLimitsCase &c = GetParam();
    // A bare axis, with no graph or figure. Fitting no data gives the linear -1..1 default with
    // its 40 minor ticks.
    GraphAxis axis(GraphAxis::DecadeRange::Enclosing);
    axis.autoFit({});
    ASSERT_EQ(axis.minorTicks().size(), 40);

    axis.setScaleType(GraphAxis::Logarithmic);
    axis.setMin(c.min);
    axis.setMax(c.max);
    axis.autoTick({});

    EXPECT_TRUE(axis.minorTicks().isEmpty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, LogarithmicTicks, ::testing::Values(
    LogarithmicLimitsCase{"OneDecade", 1, 10},
    LogarithmicLimitsCase{"EqualLimits", 5, 5},
    LogarithmicLimitsCase{"NoPositiveLimit", -5, 0}),
    CaseName());
// clang-format on

TEST_F(AutoFitTest, ATickOnZeroIsExactlyZero)
{
    // The tick at index 5 must be exactly 0, not a tiny floating-point residue, so that its label
    // prints as "0".
    graph.SetLimits(-0.3, 0.3, -1, 1);
    EXPECT_EQ(graph.XTick(5), 0);
    EXPECT_EQ(graph.XTickLabel()[5], QStringLiteral("0"));
}

} // namespace
