/*
 * Lays out widgets from design rectangles. addWidget records each widget with its design geometry
 * and locked edges, and setGeometry maps every entry through place. place runs placeSpan once per
 * axis, with the difference between the container's size and the design size. Items given through
 * addItem take their current geometry as design and are locked top-left, so they keep that
 * position. The layout owns every item it holds and deletes them when it is destroyed.
 */
#include "platform/anchorlayout.h"

#include <QWidget>
#include <QWidgetItem>

namespace {

// One axis: start and length of a span inside a container that grew by delta.
std::pair<int, int> placeSpan(int start, int length, bool lockedStart, bool lockedEnd, int delta)
{
    // Locked at both ends, the span keeps its start and stretches by delta, stopping at zero
    // width: length 100 with delta -150 gives 0.
    if (lockedStart && lockedEnd)
        return {start, std::max(0, length + delta)};
    // Locked only at the far end, the span moves with that edge: start 300 with delta 40 gives
    // start 340 and the same length.
    if (lockedEnd)
        return {start + delta, length};
    // Locked at the start, or at neither end, the span stays where it was designed.
    return {start, length};
}

} // namespace

AnchorLayout::AnchorLayout(QSize designSize, QWidget *parent)
    : QLayout(parent)
    , m_designSize(designSize)
{
    // Without margins, design coordinates count from the container's own corner.
    setContentsMargins(0, 0, 0, 0);
}

AnchorLayout::~AnchorLayout()
{
    // takeAt returns null once the list is empty, which ends the loop.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void AnchorLayout::addWidget(QWidget *widget, const QRect &designGeometry, Qt::Edges lockedEdges)
{
    addChildWidget(widget);
    m_entries.append({new QWidgetItem(widget), designGeometry, lockedEdges});
    // The widget shows at its design place even before the first layout pass.
    widget->setGeometry(designGeometry);
    invalidate();
}

void AnchorLayout::addItem(QLayoutItem *item)
{
    // The item's present geometry becomes its design rectangle.
    m_entries.append({item, item->geometry(), Qt::LeftEdge | Qt::TopEdge});
}

QLayoutItem *AnchorLayout::itemAt(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries.at(index).item : nullptr;
}

QLayoutItem *AnchorLayout::takeAt(int index)
{
    if (index < 0 || index >= m_entries.size())
        return nullptr;
    return m_entries.takeAt(index).item;
}

int AnchorLayout::count() const
{
    return int(m_entries.size());
}

QSize AnchorLayout::sizeHint() const
{
    return m_designSize;
}

QSize AnchorLayout::minimumSize() const
{
    return {0, 0};
}

void AnchorLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    for (const Entry &entry : std::as_const(m_entries)) {
        // place works in container coordinates, so the result is shifted to the layout rectangle's
        // origin.
        const QRect placed = place(entry.design, entry.locked, m_designSize, rect.size()).translated(rect.topLeft());
        // Widgets get exactly their laid-out rectangle, whatever their size policy.
        if (QWidget *widget = entry.item->widget())
            widget->setGeometry(placed);
        else
            entry.item->setGeometry(placed);
    }
}

// Each axis's delta is the actual size minus the design size, and it is negative when the
// container is smaller than designed.
QRect AnchorLayout::place(const QRect &design, Qt::Edges locked, QSize designSize, QSize actualSize)
{
    const auto [x, width] = placeSpan(design.x(), design.width(), locked.testFlag(Qt::LeftEdge),
                                      locked.testFlag(Qt::RightEdge), actualSize.width() - designSize.width());
    const auto [y, height] = placeSpan(design.y(), design.height(), locked.testFlag(Qt::TopEdge),
                                       locked.testFlag(Qt::BottomEdge), actualSize.height() - designSize.height());
    return {x, y, width, height};
}
