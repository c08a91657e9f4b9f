#pragma once

#include <QStyledItemDelegate>

class CustomListBox;

// Paints a grid cell as its CellLook says: background, row-number outline,
// then the text in the look's style, or nothing for a blank cell.
class CellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CellDelegate(CustomListBox *grid);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    CustomListBox *m_grid;
};
