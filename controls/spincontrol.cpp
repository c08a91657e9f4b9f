#include "controls/spincontrol.h"

#include "controls/fieldeditorhost.h"
#include "controls/updownarrows.h"
#include "platform/characterwiseinput.h"
#include "platform/colors.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {

// Design size; the parts keep their distances to the locked edges when an
// instance is laid out at another size.
constexpr int DesignWidth = 230;
constexpr int DesignHeight = 22;
constexpr int TextLeft = 96;
constexpr int TextWidth = 120;
// The caption "PW" pulls the text field left over the label.
constexpr int NarrowTextLeft = TextLeft - 55;
constexpr int NarrowTextWidth = 45;

// What the user may type: up to three digits and a percent sign, or up to
// three digits and two decimals.
QRegularExpression inputPattern(bool percent)
{
    return QRegularExpression(percent ? QStringLiteral("[0-9]{0,3}%?") : QStringLiteral("[0-9]{0,3}(\\.[0-9]{0,2})?"));
}

// The field is not left when another window comes to the front, nor while
// a pop-up shows (a context menu; a drop-down's list, which takes the focus
// a second time with an ordinary reason): no reason to validate. The first
// also keeps a closing window from hearing changed() while it is being torn
// down.
bool leavesTheField(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && !QApplication::activePopupWidget();
}

} // namespace

SpinControl::SpinControl(QWidget *parent)
    : QWidget(parent)
{
    Layout();
    CreateControls();
}

void SpinControl::Layout()
{
    resize(DesignWidth, DesignHeight);
    setFocusPolicy(Qt::NoFocus);
}

void SpinControl::CreateControls()
{
    auto *label = m_spinLabel = new QLabel(QStringLiteral("Untitled"), this);
    label->setObjectName(QStringLiteral("SpinLabel"));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette black = label->palette();
    black.setColor(QPalette::WindowText, rgb(0x000000));
    label->setPalette(black);

    auto *arrows = m_spinArrows = new UpDownArrows(this);
    arrows->setObjectName(QStringLiteral("SpinArrows"));

    auto *text = m_spinText = new QLineEdit(this);
    text->setObjectName(QStringLiteral("SpinText"));
    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::TypeWriter);
    text->setFont(courier);
    QPalette colours = text->palette();
    colours.setColor(QPalette::Text, rgb(0x000000));
    colours.setColor(QPalette::Base, rgb(0xFFFFFF));
    text->setPalette(colours);
    text->installEventFilter(this);
    label->setBuddy(text);

    placeParts();

    connect(arrows, &UpDownArrows::down, this, [this] { HandleKeys(Qt::Key_Down); });
    connect(arrows, &UpDownArrows::up, this, [this] { HandleKeys(Qt::Key_Up); });
}

void SpinControl::placeParts()
{
    const int extraWidth = width() - DesignWidth;
    const int extraHeight = height() - DesignHeight;
    SpinLabel()->setGeometry(1, 0, 91, 20 + extraHeight);
    SpinArrows()->setGeometry(215 + extraWidth, -1, 18, 22);
    if (m_narrowText)
        SpinText()->setGeometry(NarrowTextLeft, 0, NarrowTextWidth, DesignHeight + extraHeight);
    else
        SpinText()->setGeometry(TextLeft, 0, qMax(0, TextWidth + extraWidth), DesignHeight + extraHeight);
}

void SpinControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeParts();
}

void SpinControl::Event_Open()
{
    const bool percent = m_type == 0;
    m_max = percent ? 100 : 655;
    m_fmt = percent ? Patterns::Percent : Patterns::Hundredths;
    SpinText()->setValidator(new QRegularExpressionValidator(inputPattern(percent), SpinText()));

    SpinLabel()->setText(m_label);
    SpinText()->setAccessibleName(m_label);
    SpinArrows()->setAccessibleName(QStringLiteral("Step ") + m_label);

    m_narrowText = m_label == QStringLiteral("PW");
    placeParts();

    if (FieldEditorHost *host = FieldEditorHost::of(this))
        host->appendEditor(this);
}

void SpinControl::Validate(double x)
{
    const double value = x <= 0 ? 0.0 : x >= double(m_max) ? double(m_max) : x;
    SpinText()->setText(Format::number(value, m_fmt));
    emit changed();
}

void SpinControl::ValidateText()
{
    Validate(Format::leadingNumber(SpinText()->text()).toDouble());
}

bool SpinControl::HandleKeys(int key)
{
    int step;
    if (key == Qt::Key_Down)
        step = -1;
    else if (key == Qt::Key_Up)
        step = 1;
    else
        return false;
    const double shown = Format::leadingNumber(SpinText()->text()).toDouble();
    SpinText()->setFocus(Qt::OtherFocusReason);
    Validate(shown + step);
    return true;
}

bool SpinControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == SpinText()) {
        if (handOnCharacterwise(SpinText(), event))
            return true;
        if (event->type() == QEvent::KeyPress)
            return HandleKeys(static_cast<QKeyEvent *>(event)->key());
        if (event->type() == QEvent::FocusOut && leavesTheField(static_cast<QFocusEvent *>(event)->reason()))
            ValidateText();
    }
    return QWidget::eventFilter(watched, event);
}
