#pragma once

#include <QStyledItemDelegate>

// Paints items as usual and a vertical grid line at each cell's right edge,
// which item views do not draw by themselves.
class GridLinesDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
