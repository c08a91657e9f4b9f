#pragma once

#include <QStyledItemDelegate>

class CustomListBox;

// Paints a grid cell as its CellLook says: background, row-number outline,
// then the text in the look's style, or nothing for a blank cell. It hands
// the view the grid's one cell editor, places it over the edited cell and
// writes its committed text through the model; the editor takes its keys.
class CellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CellDelegate(CustomListBox *grid);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    // The grid keeps its one editor.
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;

protected:
    // No keys or focus changes of the editor end the edit behind its back.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CustomListBox *m_grid;
};
