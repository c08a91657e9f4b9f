/*
 * Checks PainterGraphics by painting into small white QImages and reading the pixels back. Each
 * test wraps a QPainter in a PainterGraphics, sets colour and pen or text size, draws, and ends
 * the painter before inspecting pixels. The tests pin down which pixels lines and rectangles
 * cover. They show that upright and level lines match a square-capped antialiased stroke shifted
 * by half the pen, and that empty rectangles paint nothing. They also cover how condensed, rotated
 * and measured text behave.
 */
#include "charts/paintergraphics.h"
#include "tests/support/testnames.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace {

class PainterGraphicsTest : public ::testing::Test
{
protected:
    PainterGraphicsTest() { image.fill(Qt::white); }

    // Only exact black counts, so grey antialiased edge pixels do not.
    bool isInk(int x, int y) const { return image.pixelColor(x, y) == QColor(Qt::black); }

    QImage image{40, 40, QImage::Format_ARGB32};
};

TEST_F(PainterGraphicsTest, AOnePixelLineCoversExactlyItsPixels)
{
    {
        // The inner block ends the painter before pixels are read, so the drawing is finished
        // first.
        QPainter painter(&image);
        PainterGraphics g(painter);
        g.setForeColor(Qt::black);
        g.setPenWidth(1);
        g.drawLine(2, 5, 8, 5);
    }
    // Both end points are inked; the pixel past the end and those just above and below are not.
    EXPECT_TRUE(isInk(2, 5));
    EXPECT_TRUE(isInk(8, 5));
    EXPECT_FALSE(isInk(9, 5));
    EXPECT_FALSE(isInk(5, 4));
    EXPECT_FALSE(isInk(5, 6));
}

TEST_F(PainterGraphicsTest, AWidePenHangsRightOfAndBelowTheLine)
{
    {
        QPainter painter(&image);
        PainterGraphics g(painter);
        g.setForeColor(Qt::black);
        g.setPenWidth(3);
        g.drawLine(10, 10, 20, 10);
    }
    // Width 3 fills rows 10 to 12: all the extra width goes below the line, none above.
    EXPECT_TRUE(isInk(15, 10));
    EXPECT_TRUE(isInk(15, 12));
    EXPECT_FALSE(isInk(15, 9));
    EXPECT_FALSE(isInk(15, 13));
}

struct StrokeCase
{
    const char *name;
    double pen;
    QLine line;
};

void PrintTo(const StrokeCase &c, std::ostream *os)
{
    *os << c.name;
}

class UprightAndLevelLines : public ::testing::TestWithParam<StrokeCase>
{};

// Such lines are filled rather than stroked; the pixels must be the same as
// a smoothed stroke's, hung right of and below the line with square ends.
TEST_P(UprightAndLevelLines, CoverWhatAStrokeCovers)
{
    const StrokeCase &c = GetParam();
    // Both images are painted with antialiasing into premultiplied ARGB32, so filled and stroked
    // lines pass through the same rasterisation and can be compared pixel for pixel.
    const auto painted = [](const auto &draw) {
        QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
        return image;
    };
    const QImage filled = painted([&](QPainter &painter) {
        PainterGraphics g(painter);
        g.setForeColor(Qt::blue);
        g.setPenWidth(c.pen);
        g.drawLine(c.line.x1(), c.line.y1(), c.line.x2(), c.line.y2());
    });
    const QImage stroked = painted([&](QPainter &painter) {
        QPen pen(Qt::blue, c.pen);
        pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        // The reference stroke is shifted by half the pen but at least half a pixel, so a cosmetic
        // pen of 0 or a pen of 0.4 still moves by 0.5.
        const double half = std::max(c.pen, 1.0) / 2;
        painter.drawLine(QLineF(c.line).translated(half, half));
    });
    // QImage equality compares every pixel, so one differing edge value fails the case.
    EXPECT_EQ(filled, stroked);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, UprightAndLevelLines, ::testing::Values(
    StrokeCase{"LevelThin", 1, QLine(5, 10, 30, 10)},
    StrokeCase{"LevelBackwards", 1, QLine(30, 10, 5, 10)},
    StrokeCase{"UprightTwoWide", 2, QLine(12, 30, 12, 4)},
    StrokeCase{"UprightThreeWide", 3, QLine(12, 4, 12, 30)},
    StrokeCase{"LevelOfTheCosmeticPen", 0, QLine(5, 20, 25, 20)},
    StrokeCase{"LevelBelowOnePixel", 0.4, QLine(5, 20, 25, 20)},
    StrokeCase{"ASinglePixel", 2, QLine(7, 7, 7, 7)},
    StrokeCase{"LevelOfAFractionalPen", 1.5, QLine(5, 20, 25, 20)}),
    CaseName());
// clang-format on

TEST_F(PainterGraphicsTest, RectanglesFillAndFrameTheirArea)
{
    {
        QPainter painter(&image);
        PainterGraphics g(painter);
        g.setForeColor(Qt::black);
        // Fills x 1 to 3 and y 1 to 2; the 5 x 5 frame below inks columns and rows 10 to 14 and
        // leaves its inside white.
        g.fillRect(1, 1, 3, 2);
        g.setPenWidth(1);
        g.drawRect(10, 10, 5, 5);
    }
    EXPECT_TRUE(isInk(1, 1));
    EXPECT_TRUE(isInk(3, 2));
    EXPECT_FALSE(isInk(4, 1));
    EXPECT_FALSE(isInk(1, 3));
    EXPECT_TRUE(isInk(10, 10));
    EXPECT_TRUE(isInk(14, 14));
    EXPECT_FALSE(isInk(15, 15));
    EXPECT_FALSE(isInk(12, 12));
}

TEST_F(PainterGraphicsTest, RectanglesWithoutAreaDrawNothing)
{
    {
        QPainter painter(&image);
        PainterGraphics g(painter);
        g.setForeColor(Qt::black);
        // Negative and zero sizes; the whole image is scanned afterwards and the first inked pixel
        // stops the test with its coordinates.
        g.fillRect(20, 20, -5, 3);
        g.fillRect(20, 20, 3, 0);
        g.drawRect(30, 30, 4, -4);
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ASSERT_FALSE(isInk(x, y)) << x << "," << y;
    }
}

TEST_F(PainterGraphicsTest, CondensedTextIsShortenedToItsWidth)
{
    QImage wide(400, 40, QImage::Format_ARGB32);
    const auto inkColumns = [&](auto draw) {
        wide.fill(Qt::white);
        {
            QPainter painter(&wide);
            PainterGraphics g(painter);
            g.setForeColor(Qt::black);
            g.setTextSize(20);
            draw(g);
        }
        // Returns the rightmost column holding any non-white pixel, or -1 if nothing was drawn, so
        // antialiased edges count here.
        int last = -1;
        for (int x = 0; x < wide.width(); ++x) {
            for (int y = 0; y < wide.height(); ++y) {
                if (wide.pixelColor(x, y) != QColor(Qt::white))
                    last = x;
            }
        }
        return last;
    };
    const QString text = QStringLiteral("a rather long legend entry");
    const int full = inkColumns([&](Graphics &g) { g.drawString(text, 0, 30); });
    const int condensed = inkColumns([&](Graphics &g) { g.drawCondensedString(text, 0, 30, 100); });
    // The full text runs past 150 pixels, while the condensed one stays within its 100-pixel limit
    // yet reaches past 50, so it is shortened rather than dropped.
    EXPECT_GT(full, 150);
    EXPECT_GT(condensed, 50);
    EXPECT_LE(condensed, 100);
}

// Turned a quarter back, the text reads upwards centred on its anchor, its
// glyphs left of the baseline.
TEST_F(PainterGraphicsTest, RotatedTextTurnsAboutItsAnchor)
{
    QImage tall(40, 200, QImage::Format_ARGB32);
    tall.fill(Qt::white);
    {
        QPainter painter(&tall);
        PainterGraphics g(painter);
        g.setForeColor(Qt::black);
        g.setTextSize(16);
        g.drawRotatedString(QStringLiteral("HHHHHHHH"), 30, 100, -1.5707963268);
    }
    QRect ink;
    for (int y = 0; y < tall.height(); ++y) {
        for (int x = 0; x < tall.width(); ++x) {
            if (tall.pixelColor(x, y) != QColor(Qt::white))
                ink |= QRect(x, y, 1, 1);
        }
    }
    // Eight letters reading upwards make the ink over three times taller than wide; its right edge
    // stays at the anchor's x of 30 and its middle within 3 pixels of y 100.
    EXPECT_GT(ink.height(), 3 * ink.width());
    EXPECT_LE(ink.right(), 30);
    EXPECT_NEAR(ink.center().y(), 100, 3);
}

TEST_F(PainterGraphicsTest, MeasuresTextAtItsSize)
{
    // No pixels are read, so the painter can stay open for the whole test.
    QPainter painter(&image);
    PainterGraphics g(painter);
    g.setTextSize(10);
    const double small = g.stringWidth(QStringLiteral("Gg"));
    g.setTextSize(20);
    EXPECT_GT(g.stringWidth(QStringLiteral("Gg")), small);
    EXPECT_GT(g.textAscent(), 0);
    // A wrap width of 1000 keeps "Gg" on one line, and the line break must add more than half a
    // line again.
    EXPECT_GE(g.textHeight(QStringLiteral("Gg"), 1000), g.textAscent());
    EXPECT_GT(g.textHeight(QStringLiteral("Gg\nGg"), 1000), 1.5 * g.textHeight(QStringLiteral("Gg"), 1000));
}

} // namespace
