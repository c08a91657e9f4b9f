#include "charts/polylinedecimator.h"

#include <algorithm>
#include <utility>

PolylineDecimator::PolylineDecimator(bool perColumn, PieceHandler piece)
    : m_perColumn(perColumn)
    , m_piece(std::move(piece))
{}

void PolylineDecimator::add(const Vertex &vertex)
{
    if (m_perColumn)
        addToColumn(vertex);
    else
        pass(vertex);
}

void PolylineDecimator::breakLine()
{
    flushColumn();
    m_previous.reset();
}

void PolylineDecimator::addToColumn(const Vertex &vertex)
{
    const Kept kept{vertex, m_count++};
    if (m_column && m_column->first.vertex.pixel.x() != vertex.pixel.x())
        flushColumn();
    if (!m_column) {
        m_column = Column{kept, kept, kept, kept};
        return;
    }
    // Device rows grow downwards; on a tie the earlier point stays.
    if (vertex.pixel.y() < m_column->highest.vertex.pixel.y())
        m_column->highest = kept;
    if (vertex.pixel.y() > m_column->lowest.vertex.pixel.y())
        m_column->lowest = kept;
    m_column->last = kept;
}

void PolylineDecimator::flushColumn()
{
    if (!m_column)
        return;
    const Column column = *std::exchange(m_column, std::nullopt);
    // Every piece between the column's points runs up or down the column,
    // within its highest and lowest point: one stroke between those two
    // covers them all. The line comes in at the first point and leaves from
    // the last.
    pass(column.first.vertex);
    const auto inOrder = [](const Kept &a, const Kept &b) { return a.order < b.order; };
    const auto [earlier, later] = std::minmax(column.highest, column.lowest, inOrder);
    if (earlier.vertex.pixel != later.vertex.pixel)
        m_piece(earlier.vertex.value, later.vertex.value);
    m_previous = column.last.vertex;
}

void PolylineDecimator::pass(const Vertex &vertex)
{
    if (m_previous && m_previous->pixel != vertex.pixel)
        m_piece(m_previous->value, vertex.value);
    m_previous = vertex;
}
