#pragma once

#include <QAbstractButton>
#include <QColor>

// A push button whose picture lies under its caption: the caption is drawn
// centred over the picture, in the button's own text colour.
class BevelButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit BevelButton(QWidget *parent = nullptr);

    // 0 puts the picture at the left edge, 1 centres it.
    int IconAlign() const { return m_iconAlign; }
    void setIconAlign(int align);
    QColor TextColor() const { return m_textColor; }
    void setTextColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_iconAlign = 0;
    QColor m_textColor;
};
