/*
 * Builds two tool buttons in the constructor and relays each one's clicked signal as up() or
 * down(). resizeEvent keeps the two buttons sharing the widget's full height.
 */
#include "controls/updownarrows.h"

#include <QToolButton>

UpDownArrows::UpDownArrows(QWidget *parent)
    : QWidget(parent)
    , m_up(makeButton(Qt::UpArrow, QStringLiteral("Up")))
    , m_down(makeButton(Qt::DownArrow, QStringLiteral("Down")))
{
    setFocusPolicy(Qt::NoFocus);
    connect(m_up, &QToolButton::clicked, this, &UpDownArrows::up);
    connect(m_down, &QToolButton::clicked, this, &UpDownArrows::down);
}

QToolButton *UpDownArrows::makeButton(Qt::ArrowType arrow, const QString &name)
{
    auto *button = new QToolButton(this);
    button->setObjectName(name + QStringLiteral("Arrow"));
    button->setAccessibleName(name);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    return button;
}

void UpDownArrows::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The lower button takes the odd pixel: a height of 25 gives 12 above and 13 below.
    const int upperHeight = height() / 2;
    m_up->setGeometry(0, 0, width(), upperHeight);
    m_down->setGeometry(0, upperHeight, width(), height() - upperHeight);
}
