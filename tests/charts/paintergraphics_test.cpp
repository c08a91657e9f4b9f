#include "charts/paintergraphics.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

class PainterGraphicsTest : public ::testing::Test
{
protected:
    PainterGraphicsTest()
    {
        image.fill(Qt::white);
    }

    bool isInk(int x, int y) const { return image.pixelColor(x, y) == QColor(Qt::black); }

    QImage image{40, 40, QImage::Format_ARGB32};
};

TEST_F(PainterGraphicsTest, AOnePixelLineCoversExactlyItsPixels)
{
    {
        QPainter painter(&image);
        PainterGraphics g(painter);
        g.setForeColor(Qt::black);
        g.setPenWidth(1);
        g.drawLine(2, 5, 8, 5);
    }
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
    EXPECT_TRUE(isInk(15, 10));
    EXPECT_TRUE(isInk(15, 12));
    EXPECT_FALSE(isInk(15, 9));
    EXPECT_FALSE(isInk(15, 13));
}

TEST_F(PainterGraphicsTest, RectanglesFillAndFrameTheirArea)
{
    {
        QPainter painter(&image);
        PainterGraphics g(painter);
        g.setForeColor(Qt::black);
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

TEST_F(PainterGraphicsTest, MeasuresTextAtItsSize)
{
    QPainter painter(&image);
    PainterGraphics g(painter);
    g.setTextSize(10);
    const double small = g.stringWidth(QStringLiteral("Gg"));
    g.setTextSize(20);
    EXPECT_GT(g.stringWidth(QStringLiteral("Gg")), small);
    EXPECT_GT(g.textAscent(), 0);
}

} // namespace
