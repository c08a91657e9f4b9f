/*
 * Builds the grid's one cell editor, a widget over the viewport holding a line edit with arrow
 * buttons and a combo box. Activate shows one of the two, as the current column's setting picks.
 * Keys come in through event() and eventFilter, which map Tab, Return, Escape and the arrows onto
 * HandleKeys. Tab and Return commit through Deactivate and reopen the editor on the next visible
 * column or row, Escape reopens it on the same cell, and the arrows step. Deactivate commits only
 * changed text, then Cancel clears the grid's extra selection and hides the editor.
 */
#include "grid/customcell.h"

#include "grid/columnsetting.h"
#include "grid/customlistbox.h"
#include "platform/anchorlayout.h"
#include "platform/characterwiseinput.h"
#include "session/segmentfield.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

// The rectangles handed to the layout below are set in this 96 by 24 frame.
constexpr QSize DesignSize(96, 24);
// What placeOver adds to the column's width for the spin arrows or the drop-down button.
constexpr int SpinExtraWidth = 13;
constexpr int DropDownExtraWidth = 18;

QToolButton *arrowButton(Qt::ArrowType arrow, const QString &name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAccessibleName(name);
    button->setFocusPolicy(Qt::NoFocus);
    // Holding an arrow repeats its click, and each click steps once more.
    button->setAutoRepeat(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return button;
}

} // namespace

CustomCell::CustomCell(CustomListBox *table)
    : QWidget(table->viewport())
    , m_table(table)
{
    setObjectName(QStringLiteral("CustomCell"));
    setAccessibleName(QStringLiteral("Cell editor"));
    setFocusPolicy(Qt::StrongFocus);
    CreateControls();
    setGeometry(QRect(QPoint(0, 0), DesignSize));
    hide();
}

void CustomCell::CreateControls()
{
    auto *layout = new AnchorLayout(DesignSize, this);

    m_spinTextField = new QLineEdit(this);
    m_spinTextField->setObjectName(QStringLiteral("SpinTextField"));
    m_spinTextField->setAccessibleName(QStringLiteral("Value"));
    // The filter sees the line edit's keys before it does, so Tab, Return, Escape and the arrows
    // never reach it.
    m_spinTextField->installEventFilter(this);
    // What the system's masks "999.99" and "999\%" let through.
    m_hundredthsInput =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}(\\.\\d{0,2})?")), this);
    m_percentInput = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}%?")), this);
    layout->addWidget(m_spinTextField, QRect(0, 2, 83, 22),
                      Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);

    m_spinUpDownArrows = new QWidget(this);
    m_spinUpDownArrows->setObjectName(QStringLiteral("SpinUpDownArrows"));
    auto *arrows = new QVBoxLayout(m_spinUpDownArrows);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    QToolButton *up = arrowButton(Qt::UpArrow, QStringLiteral("Up"), m_spinUpDownArrows);
    QToolButton *down = arrowButton(Qt::DownArrow, QStringLiteral("Down"), m_spinUpDownArrows);
    arrows->addWidget(up);
    arrows->addWidget(down);
    // A click on the arrows leaves the focus where it is, in the text field.
    for (QWidget *arrow : std::initializer_list<QWidget *>{m_spinUpDownArrows, up, down})
        arrow->setFocusProxy(m_spinTextField);
    connect(up, &QToolButton::clicked, this, [this] { HandleKeys(UpArrow, false); });
    connect(down, &QToolButton::clicked, this, [this] { HandleKeys(DownArrow, false); });
    layout->addWidget(m_spinUpDownArrows, QRect(81, 1, 18, 22), Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);

    m_dropDown = new QComboBox(this);
    m_dropDown->setObjectName(QStringLiteral("DropDown"));
    m_dropDown->setAccessibleName(QStringLiteral("Names"));
    m_dropDown->setFocusPolicy(Qt::NoFocus); // the container takes the keys
    m_dropDown->installEventFilter(this);
    layout->addWidget(m_dropDown, QRect(0, 1, 96, 21), Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);

    for (QWidget *child : std::initializer_list<QWidget *>{m_spinTextField, m_spinUpDownArrows, m_dropDown})
        child->hide();
    // The editor filters its own events as well, so a double click on its background also reaches
    // eventFilter.
    installEventFilter(this);
}

void CustomCell::Activate()
{
    // eventFilter measures from here to swallow the second press of a double click.
    m_sinceActivation.start();
    m_dropDown->hide();
    m_spinTextField->hide();
    m_spinUpDownArrows->hide();
    const int row = m_table->CurrentRow();
    const int column = m_table->CurrentColumn();
    // With no current cell every control stays hidden and Show is not called.
    if (row < 0 || column < 0)
        return;

    m_field = m_table->fieldOf(column);
    m_cellType = m_table->ColumnSettings(column).Type;
    if (m_cellType == ColumnSetting::NumericEditor) {
        m_spinTextField->clear();
        const bool hundredths = SegmentFields::isHundredths(m_field);
        m_spinTextField->setAlignment(hundredths ? Qt::AlignRight : Qt::AlignHCenter);
        // Hundredths fields take up to three digits, a point and two decimals, such as 12.75. The
        // others take up to three digits and an optional %, such as 100%.
        m_spinTextField->setValidator(hundredths ? m_hundredthsInput : m_percentInput);
        m_spinTextField->setText(m_table->Cell(row, column));
        m_spinTextField->show();
        m_spinUpDownArrows->show();
    } else if (m_cellType == ColumnSetting::NameEditor) {
        m_dropDown->clear();
        for (QLatin1StringView name : SegmentFields::namesOf(m_field))
            m_dropDown->addItem(QString(name));
        // The stored value chooses the entry, not the cell's text.
        const std::optional<quint16> stored = m_table->storedValue(row, m_field);
        // With no stored value the index is -1, so no entry is chosen.
        m_dropDown->setCurrentIndex(stored ? int(*stored) : -1);
        m_dropDown->show();
    }

    QFont font(QStringLiteral("Courier"));
    font.setPointSizeF(m_table->TextSize());
    m_dropDown->setFont(font);
    m_spinTextField->setFont(font);
    Show();
}

QRect CustomCell::placeOver(const QRect &cell, int column) const
{
    // The column's editor, not the last one's: the view places the editor
    // before it activates it.
    const bool names = m_table->ColumnSettings(column).Type == ColumnSetting::NameEditor;
    const int extra = names ? DropDownExtraWidth : SpinExtraWidth;
    // 2 pixels above and below the row, as laid out; none while the row is
    // out of sight, so nothing of the editor shows over the rows that are.
    const bool rowShows = cell.bottom() >= 0 && cell.top() < m_table->viewport()->height();
    // For example, a DefaultRowHeight of 20 gives (24 - 20) / 2 = 2 pixels on each side.
    const int margin = rowShows ? (DesignSize.height() - CustomListBox::DefaultRowHeight) / 2 : 0;
    // The whole column and row: the view's cell leaves out the grid line.
    return {cell.left(), cell.top() - margin, m_table->WidthActual(column) + extra, m_table->rowPitch() + 2 * margin};
}

void CustomCell::Show()
{
    setVisible(true);
    raise();
    // The combo box takes no focus, so a name editor focuses the container, whose keyPressEvent
    // passes the keys on. Selecting all lets typing replace the number.
    if (m_cellType == ColumnSetting::NameEditor) {
        setFocus();
    } else {
        m_spinTextField->setFocus();
        m_spinTextField->selectAll();
    }
}

void CustomCell::Deactivate()
{
    const int row = m_table->CurrentRow();
    const int column = m_table->CurrentColumn();
    // Column 0 has nothing to commit, and the editor is then neither committed nor closed here.
    if (row < 0 || column < 1)
        return;

    const QString text = committedText();
    if (m_cellType == ColumnSetting::NumericEditor)
        m_spinTextField->setText(text);
    // Unchanged text skips the commit and its rebuild.
    if (m_table->Cell(row, column) != text)
        m_table->commitEditedCells();
    Cancel();
}

QString CustomCell::committedText() const
{
    switch (m_cellType) {
    case ColumnSetting::NumericEditor: return SegmentFields::committedText(m_field, m_spinTextField->text());
    case ColumnSetting::NameEditor: return m_dropDown->currentText();
    default: return {};
    }
}

void CustomCell::Cancel()
{
    m_table->clearSelectedCells();
    m_table->closeEditedCell();
    hide();
    m_table->viewport()->update();
}

bool CustomCell::event(QEvent *event)
{
    // Tab reaches the container's keys instead of moving the focus.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Only the five mapped keys are taken, and only when HandleKeys handles them; the rest
        // take QWidget's usual path.
        if (const int code = keyCode(*key); code != 0 && HandleKeys(code, isShifted(*key)))
            return true;
    }
    return QWidget::event(event);
}

bool CustomCell::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_spinTextField && handOnCharacterwise(m_spinTextField, event))
        return true;
    if (watched == m_spinTextField && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // A mapped key is consumed when HandleKeys returns true; code 0 falls through to the
        // checks below.
        if (const int code = keyCode(*key); code != 0)
            return HandleKeys(code, isShifted(*key));
    }
    // The first click of a double click on a cell opens this editor over
    // it, so the second lands here: it must not open the drop-down's list.
    if (event->type() == QEvent::MouseButtonPress && watched == m_dropDown && m_sinceActivation.isValid()
        && m_sinceActivation.elapsed() < QApplication::doubleClickInterval())
        return true;
    // A left double click on anything filtered here opens the segment window for the current row.
    if (event->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        m_table->openSegmentWindowOn(m_table->CurrentRow());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CustomCell::keyPressEvent(QKeyEvent *event)
{
    // The container has the keys of a drop-down edit: its drop-down handles
    // them as usual. Whatever the editor's control leaves alone stays here:
    // the grid behind must not move, select or search while an edit is open.
    if (m_cellType == ColumnSetting::NameEditor && !m_forwardingKey) {
        // Keys the drop-down ignores travel back up to this widget. The flag stops them from being
        // sent to it a second time.
        const QScopedValueRollback forwarding(m_forwardingKey, true);
        QCoreApplication::sendEvent(m_dropDown, event);
    }
    // Always accepted, so nothing passes on to the grid.
    event->accept();
}

int CustomCell::keyCode(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Return;
    case Qt::Key_Escape: return Esc;
    case Qt::Key_Up: return UpArrow;
    case Qt::Key_Down: return DownArrow;
    default: return 0;
    }
}

bool CustomCell::isShifted(const QKeyEvent &key)
{
    // Backtab counts as shifted even when it arrives without Shift.
    return key.modifiers().testFlag(Qt::ShiftModifier) || key.key() == Qt::Key_Backtab;
}

bool CustomCell::HandleKeys(int code, bool shift)
{
    switch (code) {
    case Tab: moveToColumn(shift); return true;
    case Return: moveToRow(shift); return true;
    // Activate reloads the cell's text, so Escape throws away what was typed and reopens the
    // editor on the same cell.
    case Esc:
        m_table->clearSelectedCells();
        m_table->ReDraw();
        Activate();
        return true;
    case UpArrow: step(+1); return true;
    case DownArrow: step(-1); return true;
    default: return false;
    }
}

void CustomCell::moveToColumn(bool backwards)
{
    const int row = m_table->CurrentRow();
    const int column = m_table->CurrentColumn();
    Deactivate();
    int target = column;
    if (backwards) {
        // Hidden columns (width 0) are skipped leftwards, but never into column 0. From column 5
        // with 3 and 4 hidden, the target is 2. With nothing visible the editor stays put.
        int i = column - 1;
        while (i >= 2 && m_table->WidthActual(i) == 0)
            --i;
        if (i >= 1 && m_table->WidthActual(i) > 0)
            target = i;
    } else {
        // Rightwards likewise, up to the last column; with no visible column past this one the
        // target stays the same.
        int i = column + 1;
        while (i < m_table->ColumnCount() && m_table->WidthActual(i) == 0)
            ++i;
        if (i < m_table->ColumnCount() && m_table->WidthActual(i) > 0)
            target = i;
    }
    // The row and column were read before Deactivate, which commits and closes the edit.
    m_table->StartEditingCell(row, target);
}

void CustomCell::moveToRow(bool backwards)
{
    int row = m_table->CurrentRow();
    const int column = m_table->CurrentColumn();
    Deactivate();
    // At the first or last row the editor reopens on the same row.
    if (backwards && row > 0)
        --row;
    else if (!backwards && row < m_table->ListCount() - 1)
        ++row;
    m_table->StartEditingCell(row, column);
}

void CustomCell::step(int direction)
{
    // Steps pass the limits by less than one; the commit clamps them.
    const Fixed4 value = Format::leadingNumber(m_spinTextField->text());
    const Fixed4 one = Fixed4::fromInt(1);
    const Fixed4 max = SegmentFields::maximumOf(m_field);
    // With a maximum of 100, 99.5 steps up to 100.5, while 100 stays 100. Downwards, 0.5 steps to
    // -0.5, and 0 stays 0.
    const Fixed4 stepped =
        direction > 0 ? (value < max ? value + one : max) : (value > Fixed4() ? value - one : Fixed4());
    m_spinTextField->setText(Format::number(stepped, SegmentFields::patternOf(m_field)));
    // Up picks the drop-down's previous entry and down the next, each stopping at its end; the
    // spin text is set alongside whichever editor is open.
    const int index = m_dropDown->currentIndex();
    if (direction > 0 && index > 0)
        m_dropDown->setCurrentIndex(index - 1);
    else if (direction < 0 && index < m_dropDown->count() - 1)
        m_dropDown->setCurrentIndex(index + 1);
}
