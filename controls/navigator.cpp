#include "controls/navigator.h"

#include "controls/navigablelist.h"
#include "controls/navigatorpictures.h"
#include "platform/format.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

namespace {

constexpr int PartHeight = 24;
constexpr int ButtonWidth = 20;
// A line edit keeps this much room on either side of its text.
constexpr int LineEditTextMargin = 2;
constexpr qreal SmallestPoints = 6.0;
constexpr qreal PointStep = 0.5;
constexpr int SmallestPixels = 8;

// The width a line edit gives its text without scrolling it.
int textRoom(const QLineEdit &field)
{
    QStyleOptionFrame frame;
    frame.initFrom(&field);
    frame.lineWidth = field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &field) : 0;
    const QRect contents = field.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &field);
    return contents.marginsRemoved(field.textMargins()).width() - 2 * LineEditTextMargin;
}

// The width a line edit needs to show text without scrolling it: the
// text and a pixel for the caret at its end.
int widthNeeded(const QFontMetrics &metrics, const QString &text)
{
    return metrics.horizontalAdvance(text) + 1;
}

// One step smaller, in points or pixels as the font is sized; false when it
// is as small as it may get.
bool shrink(QFont &font)
{
    if (font.pointSizeF() > 0) {
        if (font.pointSizeF() - PointStep < SmallestPoints)
            return false;
        font.setPointSizeF(font.pointSizeF() - PointStep);
        return true;
    }
    if (font.pixelSize() <= SmallestPixels)
        return false;
    font.setPixelSize(font.pixelSize() - 1);
    return true;
}

// The font, at the largest size not above its own, in which text fits room.
QFont fittedFont(QFont font, const QString &text, int room)
{
    while (widthNeeded(QFontMetrics(font), text) > room && shrink(font)) {
    }
    return font;
}

} // namespace

Navigator::Navigator(QWidget *parent)
    : QWidget(parent)
{
    Layout();
    CreateControls();
}

void Navigator::Layout()
{
    resize(178, PartHeight);
    setFocusPolicy(Qt::NoFocus);
}

void Navigator::CreateControls()
{
    auto *text = m_navText = new QLineEdit(QStringLiteral("Segment #"), this);
    text->setObjectName(QStringLiteral("NavText"));
    text->setAccessibleName(QStringLiteral("Current segment"));
    text->setReadOnly(true);
    text->setGeometry(38, 0, 102, PartHeight);

    // Each part overlaps its left neighbour by one pixel.
    QToolButton *first = m_firstButton =
        makeButton(QStringLiteral("FirstButton"), QStringLiteral("First segment"), FirstIcon(), 0);
    QToolButton *next = m_nextButton =
        makeButton(QStringLiteral("NextButton"), QStringLiteral("Next segment"), NextIcon(), 139);
    QToolButton *prev = m_prevButton =
        makeButton(QStringLiteral("PrevButton"), QStringLiteral("Previous segment"), PrevIcon(), 19);
    QToolButton *last = m_lastButton =
        makeButton(QStringLiteral("LastButton"), QStringLiteral("Last segment"), LastIcon(), 158);

    setTabOrder(first, prev);
    setTabOrder(prev, text);
    setTabOrder(text, next);
    setTabOrder(next, last);

    connect(first, &QToolButton::clicked, this, &Navigator::FirstButton_Action);
    connect(next, &QToolButton::clicked, this, &Navigator::NextButton_Action);
    connect(prev, &QToolButton::clicked, this, &Navigator::PrevButton_Action);
    connect(last, &QToolButton::clicked, this, &Navigator::LastButton_Action);
}

QToolButton *Navigator::makeButton(const QString &name, const QString &accessibleName, const QIcon &picture, int left)
{
    auto *button = new QToolButton(this);
    button->setObjectName(name);
    button->setAccessibleName(accessibleName);
    button->setIcon(picture);
    button->setGeometry(left, 0, ButtonWidth, PartHeight);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setEnabled(false);
    return button;
}

void Navigator::setList(NavigableList *list)
{
    disconnect(m_listGone);
    m_list = list;
    if (auto *object = dynamic_cast<QObject *>(list))
        m_listGone = connect(object, &QObject::destroyed, this, [this] { m_list = nullptr; });
    emit changed();
}

void Navigator::setRow(qint64 row)
{
    if (!m_list || row < 0 || row >= m_list->ListCount())
        return;
    emit updateRequested();
    if (!m_list)
        return; // unbound while writing back
    m_row = row;
    // The owner may have changed the list while writing back: count afresh.
    NextButton()->setEnabled(m_row < m_list->ListCount() - 1);
    LastButton()->setEnabled(m_row < m_list->ListCount() - 1);
    FirstButton()->setEnabled(m_row > 0);
    PrevButton()->setEnabled(m_row > 0);
    showRowNumber();
    emit changed();
    if (m_list)
        m_list->setListIndex(int(m_row));
}

// The field keeps its width in the layout: a long row number is written
// smaller rather than scrolled out of sight.
void Navigator::showRowNumber()
{
    QLineEdit *field = NavText();
    const QString text = QStringLiteral("Segment # ") + Format::number(Fixed4::fromInt(m_row), Patterns::ThreeDigits);
    const QFont fitted = fittedFont(font(), text, textRoom(*field));
    field->setFont(fitted == font() ? QFont() : fitted);
    field->setText(text);
}

void Navigator::FirstButton_Action()
{
    setRow(0);
}
void Navigator::NextButton_Action()
{
    setRow(m_row + 1);
}
void Navigator::PrevButton_Action()
{
    setRow(m_row - 1);
}

void Navigator::LastButton_Action()
{
    if (m_list)
        setRow(m_list->ListCount() - 1);
}
