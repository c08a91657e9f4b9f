/*
 * Keeps one flag per pixel of an area, row by row, so a pixel drawn on before can be skipped.
 */
#include "charts/pixelset.h"

PixelSet::PixelSet(const QRect &area)
    : m_area(area.isValid() ? area : QRect())
    , m_taken(m_area.isValid() ? std::size_t(m_area.width()) * std::size_t(m_area.height()) : 0)
{}

bool PixelSet::insert(QPoint pixel)
{
    if (pixel.x() < m_area.left() || pixel.x() > m_area.right() || pixel.y() < m_area.top()
        || pixel.y() > m_area.bottom())
        return true;
    const std::size_t at =
        std::size_t(pixel.y() - m_area.top()) * std::size_t(m_area.width()) + std::size_t(pixel.x() - m_area.left());
    if (m_taken[at])
        return false;
    m_taken[at] = true;
    return true;
}
