#pragma once

#include <QPointF>

#include <optional>

// The closed rectangle of a graph's limits, in data units; trace drawing
// clips its line pieces to it.
class LimitsBox
{
public:
    LimitsBox(double minX, double maxX, double minY, double maxY);

    bool contains(double x, double y) const;
    bool containsX(double x) const { return m_minX <= x && x <= m_maxX; }
    bool containsY(double y) const { return m_minY <= y && y <= m_maxY; }
    // Both points lie beyond the same side, so no piece between them can
    // reach the box.
    bool bothBeyondOneSide(QPointF a, QPointF b) const;

    // Where the segment from `from` towards `to` meets the box, seen from
    // `from`: `from` itself when it lies inside; none when the segment
    // misses the box.
    std::optional<QPointF> FindEdgePoint(QPointF from, QPointF to) const;

private:
    std::optional<QPointF> edgePointOfVertical(QPointF from) const;
    std::optional<QPointF> edgePointOfSloped(QPointF from, QPointF to) const;

    double m_minX;
    double m_maxX;
    double m_minY;
    double m_maxY;
};
