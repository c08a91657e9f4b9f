/*
 * Checks where a TextLabel puts its text by recording its drawString call on a 101 x 101 plot box
 * over limits 0 to 100. The anchor in data units maps to a pixel, and the label's horizontal and
 * vertical alignment move the baseline start away from it. Other tests cover font, size and colour
 * under scale, following the data point when the limits change, and hiding.
 */
#include "charts/graph.h"
#include "charts/textlabel.h"
#include "fakefigure.h"
#include "recordinggraphics.h"
#include "tests/support/testnames.h"

#include <gtest/gtest.h>

namespace {

// A plot box of 101 x 101 pixels over limits 0 to 100: the anchor (50, 50)
// lies on the pixel (50, 50).
class TextLabelTest : public ::testing::Test
{
protected:
    TextLabelTest()
    {
        graph.setWidth(101);
        graph.setHeight(101);
        graph.SetLimits(0, 100, 0, 100);
    }

    QStringList draw(const TextLabel &label)
    {
        g.calls.clear();
        label.Draw(g);
        return g.calls;
    }

    FakeFigure figure;
    Graph graph{figure};
    RecordingGraphics g;
};

struct OffsetCase
{
    const char *name;
    int textSize;
    int length;
    int horizontal;
    int vertical;
    QPoint baselineStart;
};

void PrintTo(const OffsetCase &c, std::ostream *os)
{
    *os << c.name;
}

class TextLabelOffset : public TextLabelTest, public ::testing::WithParamInterface<OffsetCase>
{};

// At text size 2 a character is 1 pixel wide; at size 12 a line is 15 high.
TEST_P(TextLabelOffset, AlignsTheTextToItsAnchor)
{
    const OffsetCase &c = GetParam();
    // At size 2 each character is one pixel wide, so the string is exactly c.length pixels long.
    TextLabel &label = *graph.AddTextLabel(QString(c.length, u'x'), 50, 50);
    label.TextSize = c.textSize;
    label.HorizontalAlignment = c.horizontal;
    label.VerticalAlignment = c.vertical;
    // Centring 41 pixels moves left by 20.5, truncated to 20, giving 30; ending at the anchor
    // gives 50 - 41 = 9; at size 12 half a 15-pixel line is 7.5, truncated to 7, giving 57.
    const QStringList drawn = draw(label).filter("drawString(");
    ASSERT_EQ(drawn.size(), 1);
    // Only the trailing coordinates are compared; on failure the whole call is printed.
    EXPECT_TRUE(drawn[0].endsWith(QStringLiteral(",%1,%2)").arg(c.baselineStart.x()).arg(c.baselineStart.y())))
        << drawn[0].toStdString();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, TextLabelOffset, ::testing::Values(
    OffsetCase{"begins at the anchor", 2, 41, 0, 0, {50, 50}},
    OffsetCase{"centred, truncated toward zero", 2, 41, 1, 0, {30, 50}},
    OffsetCase{"ends at the anchor", 2, 41, 2, 0, {9, 50}},
    OffsetCase{"horizontal 5 acts as 0", 2, 41, 5, 0, {50, 50}},
    OffsetCase{"horizontal -1 acts as 0", 2, 41, -1, 0, {50, 50}},
    OffsetCase{"baseline half a height lower", 12, 3, 0, 1, {50, 57}},
    OffsetCase{"baseline a height lower", 12, 3, 0, 2, {50, 65}},
    OffsetCase{"vertical 3 acts as 0", 12, 3, 0, 3, {50, 50}}),
    CaseName());
// clang-format on

TEST_F(TextLabelTest, DrawsInItsOwnFontSizeAndColourTimesTheScale)
{
    figure.scale = 2;
    TextLabel &label = *graph.AddTextLabel(QStringLiteral("ab"), 50, 50);
    label.TextColor = rgb(0x336699);
    // At scale 2 the size is recorded as 24, and font, size and colour are all set before the
    // single drawString.
    EXPECT_EQ(draw(label),
              (QStringList{"textFont(Arial)", "textSize(24)", "foreColor(#336699)", "drawString(ab,50,50)"}));
}

TEST_F(TextLabelTest, FollowsItsDataPointWhenTheLimitsChange)
{
    TextLabel &label = *graph.AddTextLabel(QStringLiteral("ab"), 50, 50);
    // Data (50, 50) over limits 0 to 200 lands a quarter of the way in: column 25 and row 100 - 25
    // = 75.
    graph.SetLimits(0, 200, 0, 200);
    EXPECT_EQ(draw(label).filter("drawString("), QStringList{"drawString(ab,25,75)"});
}

TEST_F(TextLabelTest, AHiddenLabelDrawsNothing)
{
    TextLabel &label = *graph.AddTextLabel(QStringLiteral("ab"), 50, 50);
    label.Visible = false;
    EXPECT_TRUE(draw(label).isEmpty());
}

} // namespace
