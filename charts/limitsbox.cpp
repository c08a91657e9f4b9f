/*
 * Finds where a straight segment first meets a closed data rectangle, seen from its starting
 * point, so trace pieces can be clipped to a graph's limits. FindEdgePoint takes a candidate from
 * the vertical or the sloped case, then drops any candidate lying outside the segment's own
 * bounding box.
 */
#include "charts/limitsbox.h"

#include <algorithm>

LimitsBox::LimitsBox(double minX, double maxX, double minY, double maxY)
    : m_minX(minX)
    , m_maxX(maxX)
    , m_minY(minY)
    , m_maxY(maxY)
{}

bool LimitsBox::contains(double x, double y) const
{
    return containsX(x) && containsY(y);
}

bool LimitsBox::bothBeyondOneSide(QPointF a, QPointF b) const
{
    return (a.x() < m_minX && b.x() < m_minX) || (a.x() > m_maxX && b.x() > m_maxX)
           || (a.y() < m_minY && b.y() < m_minY) || (a.y() > m_maxY && b.y() > m_maxY);
}

std::optional<QPointF> LimitsBox::FindEdgePoint(QPointF from, QPointF to) const
{
    // A vertical segment has no finite slope; it meets the box on its bottom or top.
    const std::optional<QPointF> candidate =
        from.x() == to.x() ? edgePointOfVertical(from) : edgePointOfSloped(from, to);
    // No candidate means the line through both points already misses the box.
    if (!candidate)
        return std::nullopt;
    // The line through the points may meet the box beyond the segment's ends.
    const bool withinSegment =
        std::min(from.x(), to.x()) <= candidate->x() && candidate->x() <= std::max(from.x(), to.x())
        && std::min(from.y(), to.y()) <= candidate->y() && candidate->y() <= std::max(from.y(), to.y());
    return withinSegment ? candidate : std::nullopt;
}

std::optional<QPointF> LimitsBox::edgePointOfVertical(QPointF from) const
{
    if (!containsX(from.x()))
        return std::nullopt;
    // Inside the X range, a vertical segment meets the box where its y is clamped to the limits:
    // from (2, -5) in a box of 0 to 10 each way gives (2, 0), and a start inside comes back
    // unchanged.
    return QPointF(from.x(), std::clamp(from.y(), m_minY, m_maxY));
}

std::optional<QPointF> LimitsBox::edgePointOfSloped(QPointF from, QPointF to) const
{
    const double x1 = from.x();
    const double y1 = from.y();
    // k is the slope and m the intercept of y = kx + m through both points; the four values below
    // are where that line crosses each side's extension.
    const double k = (to.y() - y1) / (to.x() - x1);
    const double m = y1 - k * x1;
    const double yAtMinX = k * m_minX + m;
    const double yAtMaxX = k * m_maxX + m;
    const double xAtMinY = (m_minY - m) / k;
    const double xAtMaxY = (m_maxY - m) / k;

    const auto onBottom = [&]() -> std::optional<QPointF> {
        return containsX(xAtMinY) ? std::optional(QPointF(xAtMinY, m_minY)) : std::nullopt;
    };
    const auto onTop = [&]() -> std::optional<QPointF> {
        return containsX(xAtMaxY) ? std::optional(QPointF(xAtMaxY, m_maxY)) : std::nullopt;
    };
    const auto onLeft = [&]() -> std::optional<QPointF> {
        return containsY(yAtMinX) ? std::optional(QPointF(m_minX, yAtMinX)) : std::nullopt;
    };
    const auto onRight = [&]() -> std::optional<QPointF> {
        return containsY(yAtMaxX) ? std::optional(QPointF(m_maxX, yAtMaxX)) : std::nullopt;
    };

    // A start left of the box enters through the left side, or through the bottom or top when the
    // line passes that side below or above the box. Example: from (-2, 0) to (2, 4) in a box of 0
    // to 10 each way, k = 1 and m = 2, so yAtMinX = 2 and the entry is (0, 2).
    if (x1 < m_minX) {
        if (yAtMinX < m_minY)
            return onBottom();
        return yAtMinX <= m_maxY ? std::optional(QPointF(m_minX, yAtMinX)) : onTop();
    }
    // The same choice mirrored for a start right of the box, through the right side.
    if (x1 > m_maxX) {
        if (yAtMaxX < m_minY)
            return onBottom();
        return yAtMaxX <= m_maxY ? std::optional(QPointF(m_maxX, yAtMaxX)) : onTop();
    }
    // A start within the X range but below or above the box enters through the bottom or top edge,
    // or else through a side.
    if (y1 < m_minY) {
        if (xAtMinY < m_minX)
            return onLeft();
        return xAtMinY <= m_maxX ? std::optional(QPointF(xAtMinY, m_minY)) : onRight();
    }
    if (y1 > m_maxY) {
        if (xAtMaxY < m_minX)
            return onLeft();
        return xAtMaxY > m_maxX ? onRight() : std::optional(QPointF(xAtMaxY, m_maxY));
    }
    // A start inside the box is its own edge point.
    return from;
}
