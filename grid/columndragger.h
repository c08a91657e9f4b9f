#pragma once

#include <QObject>

class CustomListBox;

// Turns a drag of a grid heading into live column swaps: whenever the pointer
// passes the centre of a neighbouring column, the dragged column and that one
// exchange places with their texts and settings. Column 0 never moves.
class ColumnDragger : public QObject
{
    Q_OBJECT

public:
    explicit ColumnDragger(CustomListBox *grid);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void MouseDown(int x);
    void MouseDrag(int x);
    void MouseMove(int x, int y);
    void MouseUp();
    int GetColumnCenter(int column) const;
    int columnAt(int x) const;

    CustomListBox *m_grid;
    int m_dropCol = 0;
    bool m_pressed = false;
};
