/*
 * Paints a push button in layers: the style's bevel, sunken while pressed, then the icon scaled to
 * the button, then the caption centred over it in the set colour, and last a focus frame when
 * focused. Each setter repaints at once.
 */
#include "windows/bevelbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

BevelButton::BevelButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void BevelButton::setIconAlign(int align)
{
    m_iconAlign = align;
    update();
}

void BevelButton::setTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

void BevelButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    if (!icon().isNull()) {
        const QPixmap picture = icon().pixmap(size());
        // Any alignment other than 1 draws at the left edge; centred, a 40-wide picture on a
        // 100-wide button starts at (100 - 40) / 2 = 30.
        const int left = m_iconAlign == 1 ? (width() - picture.width()) / 2 : 0;
        painter.drawPixmap(left, (height() - picture.height()) / 2, picture);
    }

    painter.setPen(m_textColor);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
