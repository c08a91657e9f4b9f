/*
 * Edits a duration as three two-digit text fields over a colon label, with an arrow pair beside
 * them. Time reads the fields' texts into seconds, and setTime writes them back. Each field sends
 * its events through eventFilter, which records the focused field in m_editField. Up and Down keys
 * and arrow clicks then reach HandleKeys, which steps Time by that field's unit, writes the result
 * back and emits stepped.
 */
#include "controls/timecontrol.h"

#include "controls/updownarrows.h"
#include "platform/characterwiseinput.h"
#include "platform/colors.h"
#include "platform/format.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {

constexpr int FieldTop = 1;
constexpr int FieldWidth = 34;
constexpr int FieldHeight = 35;
// Layout sizes are in points of 1/72 inch, which the layout takes as pixels;
// so are the fields' text sizes.
constexpr int FieldTextSize = 22;

// Reads the number the field's text starts with and drops any fraction; Time sums three of these.
qint64 fieldValue(const QLineEdit *field)
{
    return Format::leadingNumber(field->text()).truncated();
}

QString twoDigits(int value)
{
    return Format::number(Fixed4::fromInt(value), Patterns::TwoDigits);
}

} // namespace

TimeControl::TimeControl(QWidget *parent)
    : QWidget(parent)
{
    Layout();
    CreateControls();
}

void TimeControl::Layout()
{
    resize(127, 38);
    setFocusPolicy(Qt::NoFocus);
}

void TimeControl::CreateControls()
{
    // Lowest: the colons show through the gaps between the fields.
    auto *colons = m_colonLabel = new QLabel(QStringLiteral(":  :"), this);
    colons->setObjectName(QStringLiteral("ColonLabel"));
    colons->setAccessibleName(QStringLiteral("Time separators"));
    // Spans x 27 to 88, while the fields cover 0–34, 40–74 and 80–114, leaving the gaps 34–40 and
    // 74–80 for the two colons.
    colons->setGeometry(27, 0, 61, 31);
    colons->setAlignment(Qt::AlignCenter);
    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPixelSize(FieldTextSize);
    colons->setFont(courier);
    QPalette black = colons->palette();
    black.setColor(QPalette::WindowText, rgb(0x000000));
    colons->setPalette(black);
    colons->setAutoFillBackground(true);

    // Created in tab order: hours, minutes, seconds, arrows.
    m_hrText = makeField(QStringLiteral("HrText"), QStringLiteral("Hours"), QString(), 0);
    m_minText = makeField(QStringLiteral("MinText"), QStringLiteral("Minutes"), QStringLiteral("Set the Minutes"), 40);
    QLineEdit *seconds = m_secText =
        makeField(QStringLiteral("SecText"), QStringLiteral("Seconds"), QStringLiteral("Set the Seconds"), 80);

    auto *arrows = m_timeUpDown = new UpDownArrows(this);
    arrows->setObjectName(QStringLiteral("TimeUpDown"));
    arrows->setAccessibleName(QStringLiteral("Step the time"));
    arrows->setGeometry(112, 6, 15, 26);
    arrows->setFocusPolicy(Qt::StrongFocus);
    // The seconds field is drawn over the arrows where they overlap.
    arrows->stackUnder(seconds);

    connect(arrows, &UpDownArrows::down, this, [this] { stepFromArrows(Qt::Key_Down); });
    connect(arrows, &UpDownArrows::up, this, [this] { stepFromArrows(Qt::Key_Up); });
}

QLineEdit *TimeControl::makeField(const QString &name, const QString &accessibleName, const QString &cue, int left)
{
    auto *field = new QLineEdit(twoDigits(0), this);
    field->setObjectName(name);
    field->setAccessibleName(accessibleName);
    field->setPlaceholderText(cue);
    field->setGeometry(left, FieldTop, FieldWidth, FieldHeight);
    field->setMaxLength(2);
    // Accepts at most two digits, and an empty text passes too, so a field can be cleared while
    // typing. The validator is parented to the field and goes with it.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), field));
    QFont font = field->font();
    font.setPixelSize(FieldTextSize);
    field->setFont(font);
    QPalette colours = field->palette();
    colours.setColor(QPalette::Text, rgb(0xFF0000));
    colours.setColor(QPalette::Base, rgb(0xFFFFFF));
    field->setPalette(colours);
    // Routes the field's focus and key events through TimeControl::eventFilter; without it, arrow
    // keys would not step and m_editField would never be set.
    field->installEventFilter(this);
    return field;
}

quint16 TimeControl::Time() const
{
    // Example: 01:02:03 gives 1*3600 + 2*60 + 3 = 3723.
    const qint64 total = fieldValue(HrText()) * 3600 + fieldValue(MinText()) * 60 + fieldValue(SecText());
    // Two-digit fields can hold up to 99:99:99; what lies beyond 16 bits wraps.
    return quint16(total);
}

void TimeControl::setTime(quint16 seconds)
{
    // From 3723: 3723/3600 = 1, 3723/60 % 60 = 2, 3723 % 60 = 3. A quint16 holds at most 65535
    // seconds, about 18 hours, so the hours always fit in two digits.
    HrText()->setText(twoDigits(seconds / 3600));
    MinText()->setText(twoDigits(seconds / 60 % 60));
    SecText()->setText(twoDigits(seconds % 60));
}

bool TimeControl::eventFilter(QObject *watched, QEvent *event)
{
    auto *field = qobject_cast<QLineEdit *>(watched);
    // An event that handOnCharacterwise reports as handled is consumed here and reaches none of
    // the steps below.
    if (field && handOnCharacterwise(field, event))
        return true;
    // A key press in a field returns what HandleKeys answers: Up and Down are consumed, and any
    // other key goes on to the field.
    if (field && event->type() == QEvent::FocusIn) {
        fieldGotFocus(field);
        // The press that focused the field would place the caret and drop
        // the selection: select again once the press is handled.
        if (static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason)
            QMetaObject::invokeMethod(field, &QLineEdit::selectAll, Qt::QueuedConnection);
    } else if (field && event->type() == QEvent::KeyPress)
        return HandleKeys(static_cast<QKeyEvent *>(event)->key());
    return QWidget::eventFilter(watched, event);
}

void TimeControl::fieldGotFocus(QLineEdit *field)
{
    field->selectAll();
    // m_editField is kept after the field loses the focus, which lets a later arrow click step by
    // that field's unit.
    m_editField = field;
}

void TimeControl::stepFromArrows(int key)
{
    // A first click on the arrows steps by one minute.
    if (!m_editField)
        fieldGotFocus(MinText());
    HandleKeys(key);
}

int TimeControl::stepSeconds() const
{
    if (m_editField == MinText())
        return 60;
    if (m_editField == HrText())
        return 3600;
    return 1;
}

bool TimeControl::HandleKeys(int key)
{
    if (!m_editField)
        return false;
    const int time = Time();
    int next;
    if (key == Qt::Key_Up)
        next = time + stepSeconds();
    else if (key == Qt::Key_Down)
        next = time - stepSeconds();
    else
        return false;
    // Below zero or past 65535, the int wraps in the cast: 00:00:00 minus one second is -1, which
    // becomes 65535, shown as 18:12:15.
    setTime(quint16(next));
    emit stepped();
    // The arrows take strong focus on a click, so this hands the focus back to the stepped field;
    // a FocusIn here selects its text again through fieldGotFocus.
    m_editField->setFocus(Qt::OtherFocusReason);
    return true;
}
