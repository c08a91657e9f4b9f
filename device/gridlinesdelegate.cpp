/*
 * Draws the normal item first, then a Midlight line down the cell's right edge. The painter is
 * saved and restored around the line so the pen does not carry over to later items.
 */
#include "device/gridlinesdelegate.h"

#include <QPainter>

void GridLinesDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    painter->setPen(option.palette.color(QPalette::Midlight));
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->restore();
}
