#pragma once

#include <QWidget>

class QToolButton;

// A small pair of arrows stacked one above the other. A click on the upper
// half raises up(), on the lower half down(); holding a button repeats it.
// The buttons never take the focus themselves: whether a click focuses the
// pair is the pair's own focus policy (no focus by default).
class UpDownArrows : public QWidget
{
    Q_OBJECT

public:
    explicit UpDownArrows(QWidget *parent = nullptr);

    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

signals:
    void up();
    void down();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *makeButton(Qt::ArrowType arrow, const QString &name);

    QToolButton *m_up;
    QToolButton *m_down;
};
