/*
 * Checks LimitsBox, a rectangle of x and y limits, in two ways. It finds where a segment from one
 * point toward another first meets the box, and it counts the box's borders as inside. Edge cases
 * use the box 0 to 10 on both axes and compare with a tolerance of 1e-12, since edge points come
 * from fractional arithmetic.
 */
#include "charts/limitsbox.h"
#include "tests/support/testnames.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct EdgeCase
{
    const char *name;
    QPointF from;
    QPointF to;
    std::optional<QPointF> edge;
};

void PrintTo(const EdgeCase &c, std::ostream *os)
{
    *os << c.name;
}

class FindEdgePoint : public ::testing::TestWithParam<EdgeCase>
{};

TEST_P(FindEdgePoint, MeetsTheBoxWithinTheSegment)
{
    const EdgeCase &c = GetParam();
    const LimitsBox box(0, 10, 0, 10);
    // A start inside comes back unchanged. Otherwise, from (2, 12) toward (-4, 3) the top y = 10
    // is reached 2/9 of the way along, so x = 2 - 6 x 2/9 = 2 - 4/3. Segments that miss the box or
    // stop short yield no value.
    const std::optional<QPointF> edge = box.FindEdgePoint(c.from, c.to);
    // Asserting first stops the test before c.edge is dereferenced when it holds no value.
    ASSERT_EQ(edge.has_value(), c.edge.has_value());
    if (edge) {
        EXPECT_NEAR(edge->x(), c.edge->x(), 1e-12);
        EXPECT_NEAR(edge->y(), c.edge->y(), 1e-12);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, FindEdgePoint, ::testing::Values(
    EdgeCase{"inside", {3, 4}, {20, 20}, QPointF(3, 4)},
    EdgeCase{"from the left", {-5, 5}, {5, 5}, QPointF(0, 5)},
    EdgeCase{"from the right", {12, 5}, {8, 7}, QPointF(10, 6)},
    EdgeCase{"from below the left edge onto the bottom", {-1, -3}, {3, 5}, QPointF(0.5, 0)},
    EdgeCase{"from above the right edge onto the top", {12, 14}, {8, 6}, QPointF(10, 10)},
    EdgeCase{"from below", {5, -4}, {7, 4}, QPointF(6, 0)},
    EdgeCase{"from above", {2, 12}, {-4, 3}, QPointF(2 - 4.0 / 3, 10)},
    EdgeCase{"from above through the top left corner", {1, 11}, {-3, 7}, QPointF(0, 10)},
    EdgeCase{"diagonal through a corner", {-5, -5}, {15, 15}, QPointF(0, 0)},
    EdgeCase{"beside a corner", {-5, 8}, {8, 21}, std::nullopt},
    EdgeCase{"beside a corner from above", {1, 12}, {-5, 3}, std::nullopt},
    EdgeCase{"ends before the box", {-5, 5}, {-1, 5}, std::nullopt},
    EdgeCase{"vertical from above", {5, 15}, {5, 5}, QPointF(5, 10)},
    EdgeCase{"vertical from below", {5, -5}, {5, 5}, QPointF(5, 0)},
    EdgeCase{"vertical ending above the box", {5, 15}, {5, 12}, std::nullopt},
    EdgeCase{"vertical beside the box", {11, -5}, {11, 5}, std::nullopt}),
    CaseName());
// clang-format on

TEST(LimitsBox, CountsItsBordersAsInside)
{
    // The constructor takes the x limits then the y limits, as the corner checks (0, -1) and (10,
    // 1) show.
    const LimitsBox box(0, 10, -1, 1);
    EXPECT_TRUE(box.contains(0, -1));
    EXPECT_TRUE(box.contains(10, 1));
    EXPECT_FALSE(box.contains(10.001, 0));
    // Both points lie left of x = 0, which is enough even though (-2, 5) is also above the top.
    EXPECT_TRUE(box.bothBeyondOneSide({-1, 0}, {-2, 5}));
    EXPECT_FALSE(box.bothBeyondOneSide({-1, 0}, {2, 5}));
}

} // namespace
