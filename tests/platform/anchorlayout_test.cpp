/*
 * Tests AnchorLayout::place, which maps a design rectangle into a resized container by keeping its
 * distance to each locked edge. Also tests AnchorLayout, which applies this to its widgets.
 */
#include "platform/anchorlayout.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct AnchorCase
{
    Qt::Edges locked;
    // With right and bottom locked, the gaps of 260 and 130 stay, so growing by 100 and 60 moves
    // the control to (200, 110).
    QRect expected; // design (100, 50, 40, 20) in a 400x200 design grown to 500x260
};

TEST(AnchorLayout, KeepsTheDistanceToLockedEdges)
{
    const QRect design(100, 50, 40, 20);
    const AnchorCase cases[] = {
        {Qt::LeftEdge | Qt::TopEdge, QRect(100, 50, 40, 20)},
        {Qt::RightEdge | Qt::BottomEdge, QRect(200, 110, 40, 20)},
        {Qt::LeftEdge | Qt::RightEdge | Qt::TopEdge, QRect(100, 50, 140, 20)},
        {Qt::LeftEdge | Qt::RightEdge | Qt::TopEdge | Qt::BottomEdge, QRect(100, 50, 140, 80)},
        {Qt::TopEdge | Qt::RightEdge, QRect(200, 50, 40, 20)},
        {Qt::Edges(), QRect(100, 50, 40, 20)},
    };
    for (const AnchorCase &c : cases)
        EXPECT_EQ(AnchorLayout::place(design, c.locked, QSize(400, 200), QSize(500, 260)), c.expected);
}

TEST(AnchorLayout, AStretchedControlNeverGetsANegativeSize)
{
    // Width 50 minus the 300 lost would be -250, and height 50 minus 100 would be -50; both clamp
    // to zero.
    const QRect placed =
        AnchorLayout::place(QRect(10, 10, 50, 50), Qt::LeftEdge | Qt::RightEdge | Qt::TopEdge | Qt::BottomEdge,
                            QSize(400, 200), QSize(100, 100));
    EXPECT_EQ(placed.size(), QSize(0, 0));
}

TEST(AnchorLayout, MovesWidgetsWhenTheContainerResizes)
{
    QWidget container;
    auto *layout = new AnchorLayout(QSize(400, 200), &container);
    auto *label = new QWidget;
    layout->addWidget(label, QRect(300, 180, 90, 17), Qt::RightEdge | Qt::BottomEdge);
    container.resize(600, 300);
    container.show();
    layout->activate();
    // Right and bottom locked, so growing by 200 and 100 moves the label from (300, 180) to (500,
    // 280).
    EXPECT_EQ(label->geometry(), QRect(500, 280, 90, 17));
}

} // namespace
