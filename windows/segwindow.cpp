/*
 * Shows one segment of the session in a separate window of spins and pop-ups, built from the
 * Controls table, and writes its edits back to the grid's session document. A single instance is
 * kept in a static QPointer. instance() creates the window, opens every spin and pop-up, then ties
 * it to rows of the session table that setMainWindow registered beforehand. Moving the navigator
 * loads each listed editor from the grid row and hides those whose column is hidden; UpdateSession
 * sends the shown editors' texts back in one setTexts call. The window closes when it loses
 * activation and writes back on close, unless a session load made it close.
 */
#include "windows/segwindow.h"

#include "controls/navigator.h"
#include "controls/popupcontrol.h"
#include "controls/spincontrol.h"
#include "grid/customlistbox.h"
#include "platform/colors.h"
#include "platform/dialogs.h"
#include "platform/format.h"
#include "platform/services.h"
#include "session/sessiondocument.h"
#include "session/tvqsession.h"
#include "windows/bevelbutton.h"
#include "windows/sessiontablerows.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// Which widget class createControl builds for a record.
enum class Kind { Group, Label, Spin, PopUp, Nav, Bevel };

// One control of the window as laid out: window coordinates also inside a
// group; the text is a group's or button's caption, a label's text or a
// spin's caption. Tab indexes count within the enclosing container.
struct ControlRecord
{
    // Object name, used by control<T>() and recordOf() to find the widget and its record again.
    const char *name;
    Kind kind;
    // Name of the containing group, or null for a control placed directly on the window; the group
    // must come earlier in Controls so that it exists when this control is created.
    const char *in;
    QRect geometry;
    const char *text;
    // The session field a spin or pop-up edits, also looked up as its grid column through
    // FindColByField; -1 for controls that edit no field.
    int field;
    // Passed unchanged to the spin's or pop-up's setType; -1 where unused.
    int type;
    int tabIndex;
};

// In creation order, which is also the stacking order: a waveform pop-up
// lies over the end of its label.
constexpr ControlRecord Controls[] = {
    {"GroupBox1", Kind::Group, nullptr, {167, 7, 386, 59}, "Common", -1, -1, 0},
    {"SpinSegTime", Kind::Spin, "GroupBox1", {177, 34, 174, 22}, "Seg Time (s)", 0, 1, 0},
    {"SpinBeat", Kind::Spin, "GroupBox1", {369, 34, 174, 22}, "Beat (Hz)", 1, 1, 1},
    {"SoundGroup", Kind::Group, nullptr, {20, 68, 305, 210}, "Sound", -1, -1, 1},
    {"LblSWave", Kind::Label, "SoundGroup", {31, 208, 87, 20}, "Sound WF", -1, -1, 5},
    {"LblSModWave", Kind::Label, "SoundGroup", {31, 231, 87, 20}, "Mod WF", -1, -1, 8},
    {"SpinSPW", Kind::Spin, "SoundGroup", {216, 206, 100, 22}, "PW", 14, 0, 7},
    {"SpinSModPW", Kind::Spin, "SoundGroup", {216, 229, 100, 22}, "PW", 15, 0, 10},
    {"PopupSWave", Kind::PopUp, "SoundGroup", {112, 207, 92, 20}, "", 10, 0, 6},
    {"PopupSModWave", Kind::PopUp, "SoundGroup", {112, 230, 92, 20}, "", 11, 0, 9},
    {"SpinVolume", Kind::Spin, "SoundGroup", {30, 183, 155, 22}, "Volume", 9, 0, 4},
    {"SpinDepthS", Kind::Spin, "SoundGroup", {30, 160, 155, 22}, "Mod Depth", 7, 0, 3},
    {"SpinPhaseS", Kind::Spin, "SoundGroup", {30, 137, 155, 22}, "Phase", 5, 0, 2},
    {"SpinPitchR", Kind::Spin, "SoundGroup", {30, 114, 174, 22}, "Pitch R (Hz)", 3, 1, 1},
    {"SpinPitchL", Kind::Spin, "SoundGroup", {30, 91, 174, 22}, "Pitch L (Hz)", 2, 1, 0},
    {"SegNavigator", Kind::Nav, nullptr, {271, 284, 178, 24}, "", -1, -1, 3},
    {"LightGroup", Kind::Group, nullptr, {395, 68, 305, 210}, "Light", -1, -1, 2},
    {"LblLModWave", Kind::Label, "LightGroup", {406, 159, 62, 20}, "Mod WF", -1, -1, 3},
    {"LblCS", Kind::Label, "LightGroup", {406, 182, 62, 20}, "ColorSet", -1, -1, 6},
    {"SpinPhaseL", Kind::Spin, "LightGroup", {405, 89, 155, 22}, "Phase", 4, 0, 0},
    {"SpinDepthL", Kind::Spin, "LightGroup", {405, 112, 155, 22}, "Mod Depth", 6, 0, 1},
    {"SpinBright", Kind::Spin, "LightGroup", {405, 135, 155, 22}, "Brightness", 8, 0, 2},
    {"PopupLModWave", Kind::PopUp, "LightGroup", {488, 159, 92, 20}, "", 12, 0, 4},
    {"PopupCS", Kind::PopUp, "LightGroup", {488, 182, 120, 20}, "", 16, 1, 7},
    {"SpinRed", Kind::Spin, "LightGroup", {405, 204, 155, 22}, "Red", 17, 0, 8},
    {"SpinGreen", Kind::Spin, "LightGroup", {405, 227, 155, 22}, "Green", 18, 0, 9},
    {"SpinBlue", Kind::Spin, "LightGroup", {405, 250, 155, 22}, "Blue", 19, 0, 10},
    {"ChooseColorButton", Kind::Bevel, "LightGroup", {592, 215, 100, 48}, "Choose...", -1, -1, 11},
    {"SpinLModPW", Kind::Spin, "LightGroup", {592, 158, 100, 22}, "PW", 13, 0, 5},
};

// Each pop-up is named by the label beside it.
constexpr std::pair<const char *, const char *> PopUpLabels[] = {
    {"LblSWave", "PopupSWave"},
    {"LblSModWave", "PopupSModWave"},
    {"LblLModWave", "PopupLModWave"},
    {"LblCS", "PopupCS"},
};

// Pop-up index of the square waveform: each pulse-width spin is shown only while its waveform
// pop-up is at this index.
constexpr int WaveformSquare = 1;
// A colour level is a percentage of a byte.
constexpr double LevelScale = 2.55;

// Function-local statics. A QPointer turns null once its object is destroyed, so a closed and
// deleted window reads as absent.
QPointer<SegWindow> &theWindow()
{
    static QPointer<SegWindow> window;
    return window;
}

// Set by setMainWindow; openOnRow places the window below it only when it is set.
QPointer<QWidget> &theMainWindow()
{
    static QPointer<QWidget> window;
    return window;
}

// Set by setMainWindow and read when Event_Open builds the rows that the navigator walks.
QPointer<CustomListBox> &theSessionTable()
{
    static QPointer<CustomListBox> grid;
    return grid;
}

// Converts a fixed array of Latin-1 names into the QStringList the pop-ups take, keeping array
// order.
template <std::size_t N>
QStringList toStringList(const std::array<QLatin1StringView, N> &names)
{
    QStringList list;
    for (QLatin1StringView name : names)
        list << QString(name);
    return list;
}

// Each kind gets a new widget parented to in. Labels are given black text, pop-ups a Courier font
// with a typewriter fallback, and the bevel button near-white text; a spin or pop-up also receives
// its record's field and type.
QWidget *createControl(const ControlRecord &record, QWidget *in)
{
    const QString text = QString::fromLatin1(record.text);
    switch (record.kind) {
    case Kind::Group: return new QGroupBox(text, in);
    case Kind::Label: {
        auto *label = new QLabel(text, in);
        QPalette black = label->palette();
        black.setColor(QPalette::WindowText, rgb(0x000000));
        label->setPalette(black);
        return label;
    }
    case Kind::Spin: {
        auto *spin = new SpinControl(in);
        spin->setLabel(text);
        spin->setField(record.field);
        spin->setType(record.type);
        return spin;
    }
    case Kind::PopUp: {
        auto *popup = new PopUpControl(in);
        QFont courier(QStringLiteral("Courier"));
        courier.setStyleHint(QFont::TypeWriter);
        popup->setFont(courier);
        popup->setField(record.field);
        popup->setType(record.type);
        return popup;
    }
    case Kind::Nav: return new Navigator(in);
    case Kind::Bevel: {
        auto *button = new BevelButton(in);
        button->setText(text);
        button->setTextColor(rgb(0xFEFFFE));
        button->setAccessibleName(QStringLiteral("Choose colour"));
        return button;
    }
    }
    // Reached only for a value outside the enum, since every Kind returns inside the switch.
    return nullptr;
}

// The name must be in Controls, because the found iterator is dereferenced unchecked. It is only
// called with a record's in, and every in names a group in the table.
const ControlRecord &recordOf(const char *name)
{
    return *std::find_if(std::begin(Controls), std::end(Controls),
                         [name](const ControlRecord &record) { return qstrcmp(record.name, name) == 0; });
}

// Where a control comes in the keyboard order: its container's place among
// the window's controls, then its own place in the container.
std::pair<int, int> tabPlace(const ControlRecord &record)
{
    // A top-level control sorts before anything inside a group of equal index, because -1 precedes
    // every inner index. Example: GroupBox1 is (0,-1), SpinSegTime (0,0), SpinBeat (0,1),
    // SoundGroup (1,-1), LightGroup (2,-1) and SegNavigator (3,-1), so the order is Common, Sound,
    // Light, then the navigator.
    if (!record.in)
        return {record.tabIndex, -1};
    return {recordOf(record.in).tabIndex, record.tabIndex};
}

// The widget that takes the focus for a control, or none.
QWidget *focusTarget(QWidget *control)
{
    // A spin takes the focus in its text field and a navigator in its first button. Anything else
    // takes it only if its own focus policy allows, so labels and group boxes drop out of the
    // chain.
    if (auto *spin = qobject_cast<SpinControl *>(control))
        return spin->SpinText();
    if (auto *navigator = qobject_cast<Navigator *>(control))
        return navigator->FirstButton();
    return control->focusPolicy() == Qt::NoFocus ? nullptr : control;
}

// Editors are spins or pop-ups only; for a pop-up the result of the cast is used unchecked.
qint64 fieldOf(const QWidget *editor)
{
    if (auto *spin = qobject_cast<const SpinControl *>(editor))
        return spin->Field();
    return qobject_cast<const PopUpControl *>(editor)->Field();
}

// What an editor hands the grid: a spin's typed text is validated first,
// however the value leaves the window.
QString committedText(QWidget *editor)
{
    // Validating before reading hands the grid the checked text rather than whatever was half
    // typed.
    if (auto *spin = qobject_cast<SpinControl *>(editor)) {
        spin->ValidateText();
        return spin->SpinText()->text();
    }
    return qobject_cast<const PopUpControl *>(editor)->currentText();
}

// The colour byte of a level as the chooser reads it: the leading number of
// the editor's text times 2.55, the fraction dropped, so that 100% gives 254.
int levelByte(const SpinControl &spin)
{
    const double level = Format::leadingNumber(spin.SpinText()->text()).toDouble();
    // A typed level the spin has not yet checked may lie beyond 100%.
    return int(std::clamp(std::trunc(level * LevelScale), 0.0, 255.0));
}

// The margins of a window's frame: this window's own once the system has
// framed it, else those of a window of the program that is framed.
QMargins frameMarginsOf(const QWidget &window)
{
    // Before the system frames the window, frameGeometry equals geometry and the margins come out
    // null; framed() relies on that.
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
}

// The area moved, as little as it can be, to lie within bounds; an area
// larger than the bounds keeps its top left corner in them.
QRect keptWithin(QRect area, const QRect &bounds)
{
    // Left is capped at bounds.right()+1-width so the right edge fits, then raised to at least
    // bounds.left(), which wins when the area is wider. Example: bounds 0..1919 and width 720 at
    // left 1500 give min(1500, 1200) = 1200; with width 2000 the cap is -80 and max puts left at
    // 0.
    area.moveLeft(std::max(bounds.left(), std::min(area.left(), bounds.right() + 1 - area.width())));
    area.moveTop(std::max(bounds.top(), std::min(area.top(), bounds.bottom() + 1 - area.height())));
    return area;
}

} // namespace

// The pointer is stored before openControls and Event_Open run, so a call back into instance()
// from them finds this window instead of building a second one.
SegWindow *SegWindow::instance()
{
    if (!theWindow()) {
        auto *window = new SegWindow;
        theWindow() = window;
        window->openControls();
        window->Event_Open();
    }
    return theWindow();
}

// Tests the pointer without creating the window, unlike instance().
bool SegWindow::exists()
{
    return !theWindow().isNull();
}

// Must come before the window is first created, because Event_Open reads the session table only
// then.
void SegWindow::setMainWindow(QWidget *mainWindow, CustomListBox *sessionTable)
{
    theMainWindow() = mainWindow;
    theSessionTable() = sessionTable;
}

void SegWindow::openOnRow(int row)
{
    SegWindow *window = instance();
    window->SegNavigator()->setRow(row);
    const QWidget *mainWindow = theMainWindow();
    // The first placement comes before show, with the main window's margins standing in for this
    // window's still unknown frame.
    if (mainWindow)
        window->placeBelow(*mainWindow);
    window->show();
    // Placed again once the system has framed it, so the frame fits too.
    if (mainWindow)
        window->placeBelow(*mainWindow);
    // Raised and activated because the window closes whenever it loses activation, so it must
    // start out active.
    window->raise();
    window->activateWindow();
}

// Writes the window's values into the session only when the window exists; it never creates it.
void SegWindow::updateSessionIfOpen()
{
    if (SegWindow *window = theWindow())
        window->UpdateSession();
}

// Closing goes through closeEvent, which writes the values back unless a load has cleared
// m_writesBack.
void SegWindow::closeIfOpen()
{
    if (SegWindow *window = theWindow())
        window->close();
}

// Private: instance() builds it and runs openControls and Event_Open after construction.
SegWindow::SegWindow()
    : QWidget(nullptr, Qt::Window)
{
    Layout();
    CreateControls();
}

// findChild searches recursively by object name, so controls inside groups are found too; the
// result is null when no child has that name and type.
template <typename T>
T *SegWindow::control(const char *name) const
{
    return findChild<T *>(QLatin1StringView(name));
}

void SegWindow::Layout()
{
    // Title and close button only, with no minimize or maximize. The fixed 720 by 314 size holds
    // the whole Controls layout, whose Light group ends at x 700 and whose navigator ends at y
    // 308. Delete on close means each opening builds a new window.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(720, 314);
    setWindowTitle(QStringLiteral("Segment Detail"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Group captions are bold; what the groups hold is not.
    setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
}

void SegWindow::CreateControls()
{
    // Table geometry is in window coordinates, so it is shifted by the group's position. Example:
    // SpinSegTime at (177,34) inside GroupBox1 at (167,7) becomes (10,27).
    for (const ControlRecord &record : Controls) {
        QWidget *in = record.in ? control<QWidget>(record.in) : this;
        QWidget *widget = createControl(record, in);
        widget->setObjectName(QLatin1StringView(record.name));
        const QPoint origin = in == this ? QPoint() : in->pos();
        widget->setGeometry(record.geometry.translated(-origin));
    }
    // The members are bound once every control exists and before the buddies, tab order and
    // connections that read them.
    bindControls();
    for (const auto &[labelName, popupName] : PopUpLabels) {
        QLabel *label = control<QLabel>(labelName);
        QWidget *popup = control<QWidget>(popupName);
        // The buddy lets the label's mnemonic move the focus to the pop-up, and the label text
        // names the pop-up for accessibility.
        label->setBuddy(popup);
        popup->setAccessibleName(label->text());
    }
    setTabOrders();
    bindEvents();
}

// Each lookup assumes the named control exists with that type; a renamed record leaves its member
// null.
void SegWindow::bindControls()
{
    m_commonGroup = control<QGroupBox>("GroupBox1");
    m_spinSegTime = control<SpinControl>("SpinSegTime");
    m_spinBeat = control<SpinControl>("SpinBeat");
    m_soundGroup = control<QGroupBox>("SoundGroup");
    m_lblSWave = control<QLabel>("LblSWave");
    m_lblSModWave = control<QLabel>("LblSModWave");
    m_spinSPW = control<SpinControl>("SpinSPW");
    m_spinSModPW = control<SpinControl>("SpinSModPW");
    m_popupSWave = control<PopUpControl>("PopupSWave");
    m_popupSModWave = control<PopUpControl>("PopupSModWave");
    m_spinVolume = control<SpinControl>("SpinVolume");
    m_spinDepthS = control<SpinControl>("SpinDepthS");
    m_spinPhaseS = control<SpinControl>("SpinPhaseS");
    m_spinPitchR = control<SpinControl>("SpinPitchR");
    m_spinPitchL = control<SpinControl>("SpinPitchL");
    m_segNavigator = control<Navigator>("SegNavigator");
    m_lightGroup = control<QGroupBox>("LightGroup");
    m_lblLModWave = control<QLabel>("LblLModWave");
    m_lblCS = control<QLabel>("LblCS");
    m_spinPhaseL = control<SpinControl>("SpinPhaseL");
    m_spinDepthL = control<SpinControl>("SpinDepthL");
    m_spinBright = control<SpinControl>("SpinBright");
    m_popupLModWave = control<PopUpControl>("PopupLModWave");
    m_popupCS = control<PopUpControl>("PopupCS");
    m_spinRed = control<SpinControl>("SpinRed");
    m_spinGreen = control<SpinControl>("SpinGreen");
    m_spinBlue = control<SpinControl>("SpinBlue");
    m_chooseColorButton = control<BevelButton>("ChooseColorButton");
    m_spinLModPW = control<SpinControl>("SpinLModPW");
}

void SegWindow::setTabOrders()
{
    // The stable sort keeps table order for equal places. Each focusable target is then chained
    // after the previous one; controls without a focus target are skipped without breaking the
    // chain.
    QList<const ControlRecord *> order;
    for (const ControlRecord &record : Controls)
        order << &record;
    std::stable_sort(order.begin(), order.end(),
                     [](const ControlRecord *a, const ControlRecord *b) { return tabPlace(*a) < tabPlace(*b); });
    QWidget *previous = nullptr;
    for (const ControlRecord *record : order) {
        QWidget *target = focusTarget(control<QWidget>(record->name));
        if (!target)
            continue;
        if (previous)
            setTabOrder(previous, target);
        previous = target;
    }
}

// Only the waveform pop-ups, the navigator, the colour spins and the chooser are connected here;
// the other spins and pop-ups report nothing to this window directly.
void SegWindow::bindEvents()
{
    connect(PopupSWave(), &QComboBox::currentIndexChanged, this, &SegWindow::PopupSWave_Change);
    connect(PopupSModWave(), &QComboBox::currentIndexChanged, this, &SegWindow::PopupSModWave_Change);
    connect(SegNavigator(), &Navigator::changed, this, &SegWindow::SegNavigator_Change);
    connect(SegNavigator(), &Navigator::updateRequested, this, &SegWindow::SegNavigator_Update);
    connect(PopupLModWave(), &QComboBox::currentIndexChanged, this, &SegWindow::PopupLModWave_Change);
    connect(SpinRed(), &SpinControl::changed, this, &SegWindow::SpinRed_Change);
    connect(SpinGreen(), &SpinControl::changed, this, &SegWindow::SpinGreen_Change);
    connect(SpinBlue(), &SpinControl::changed, this, &SegWindow::SpinBlue_Change);
    connect(ChooseColorButton(), &BevelButton::clicked, this, &SegWindow::ChooseColorButton_Action);
}

// Every spin and pop-up is opened, and each pop-up gets both the waveform names and the colour-set
// names. This runs once per window, from instance().
void SegWindow::openControls()
{
    const QStringList waveforms = toStringList(tvqSegment::WFNames);
    const QStringList colourSets = toStringList(tvqSegment::CSNames);
    for (const ControlRecord &record : Controls) {
        if (record.kind == Kind::Spin)
            control<SpinControl>(record.name)->Event_Open();
        else if (record.kind == Kind::PopUp)
            control<PopUpControl>(record.name)->Event_Open(waveforms, colourSets);
    }
}

// The editors listed here are the ones loaded from a row and written back, in the order they were
// appended.
void SegWindow::appendEditor(QWidget *editor)
{
    m_ctrls.append(editor);
}

void SegWindow::PopupSWave_Change()
{
    // The visibility of each pulse-width spin follows its waveform pop-up.
    SpinSPW()->setVisible(PopupSWave()->currentIndex() == WaveformSquare);
}
void SegWindow::PopupSModWave_Change()
{
    SpinSModPW()->setVisible(PopupSModWave()->currentIndex() == WaveformSquare);
}
void SegWindow::PopupLModWave_Change()
{
    SpinLModPW()->setVisible(PopupLModWave()->currentIndex() == WaveformSquare);
}

// The grid behind the rows; null before Event_Open has made the rows.
CustomListBox *SegWindow::sessionTable() const
{
    return m_rows ? m_rows->grid() : nullptr;
}

// A field counts as shown only when the grid has a column for it and that column is wider than
// zero; otherwise the result is -1.
int SegWindow::shownColumn(const CustomListBox &grid, qint64 field)
{
    const int column = grid.FindColByField(int(field));
    return column >= 0 && grid.WidthActual(column) > 0 ? column : -1;
}

void SegWindow::SegNavigator_Change()
{
    // A row past the end of the grid loads nothing, but the dependent controls are still
    // recomputed from the pop-ups as they stand.
    const int row = int(SegNavigator()->Row());
    const CustomListBox *grid = sessionTable();
    if (grid && row < grid->ListCount()) {
        for (QWidget *editor : std::as_const(m_ctrls))
            loadEditor(editor, *grid, row);
    }
    showDependentControls();
}

// An editor whose column is hidden is hidden too, so the window never offers a field the grid does
// not show. A spin is validated with the leading number of the segment's text for the field; a
// pop-up takes the stored value, or index 0 when none is stored.
void SegWindow::loadEditor(QWidget *editor, const CustomListBox &grid, int row)
{
    const int field = int(fieldOf(editor));
    if (shownColumn(grid, field) < 0) {
        editor->hide();
        return;
    }
    if (auto *spin = qobject_cast<SpinControl *>(editor))
        spin->Validate(
            Format::leadingNumber(grid.document().session().segment(row).ValAsString(quint8(field))).toDouble());
    else
        qobject_cast<PopUpControl *>(editor)->setCurrentIndex(grid.document().storedValue(row, field).value_or(0));
    editor->show();
}

void SegWindow::showDependentControls()
{
    // The pulse-width spins are set first. Then each label follows its pop-up, and the chooser
    // button follows the red spin, which loadEditor may have hidden.
    PopupSWave_Change();
    PopupSModWave_Change();
    PopupLModWave_Change();
    LblLModWave()->setVisible(!PopupLModWave()->isHidden());
    LblSModWave()->setVisible(!PopupSModWave()->isHidden());
    LblSWave()->setVisible(!PopupSWave()->isHidden());
    LblCS()->setVisible(!PopupCS()->isHidden());
    ChooseColorButton()->setVisible(!SpinRed()->isHidden());
}

void SegWindow::SegNavigator_Update()
{
    UpdateSession();
}

// Only shown columns are written, each as its editor's committed text, all in one setTexts call. A
// row past the grid's end sends an empty list; difference display is switched on either way.
void SegWindow::UpdateSession()
{
    CustomListBox *grid = sessionTable();
    if (!grid)
        return;
    const int row = int(SegNavigator()->Row());
    QList<SessionDocument::CellText> texts;
    if (row < grid->ListCount()) {
        for (QWidget *editor : std::as_const(m_ctrls)) {
            const int field = int(fieldOf(editor));
            if (shownColumn(*grid, field) >= 0)
                texts.append({row, field, committedText(editor)});
        }
    }
    grid->setShowDiffs(true);
    grid->document().setTexts(texts);
}

void SegWindow::SpinRed_Change()
{
    drawSwatch();
}
void SegWindow::SpinGreen_Change()
{
    drawSwatch();
}
void SegWindow::SpinBlue_Change()
{
    drawSwatch();
}

// Example: levels 100, 50 and 0 give bytes 254, 127 (127.5 with the fraction dropped) and 0.
QColor SegWindow::levelsColor() const
{
    return QColor(levelByte(*SpinRed()), levelByte(*SpinGreen()), levelByte(*SpinBlue()));
}

void SegWindow::drawSwatch()
{
    BevelButton *button = ChooseColorButton();
    // A solid image the size of the button, filled with the levels' colour, becomes its icon; it
    // is redrawn whenever one of the three colour spins changes.
    QImage swatch(button->size(), QImage::Format_RGB32);
    swatch.fill(levelsColor());
    button->setIconAlign(1);
    button->setIcon(QIcon(QPixmap::fromImage(swatch)));
}

void SegWindow::ChooseColorButton_Action()
{
    // Chosen bytes are turned back into percentages: 255 / 2.55 gives 100 and 128 / 2.55 about
    // 50.2, which Validate then takes.
    const QColor initial = levelsColor();
    // The dialog takes the activation; the window must not close for it.
    m_colorPickerOpen = true;
    if (const std::optional<QColor> chosen = Services::dialogs().chooseColor(this, initial, QString())) {
        SpinRed()->Validate(chosen->red() / LevelScale);
        SpinGreen()->Validate(chosen->green() / LevelScale);
        SpinBlue()->Validate(chosen->blue() / LevelScale);
    }
    // Cleared once the dialog returns, whether or not a colour was chosen.
    m_colorPickerOpen = false;
}

void SegWindow::Event_Open()
{
    // The rows object is parented to the window and is deleted with it.
    m_rows = new SessionTableRows(theSessionTable(), this);
    SegNavigator()->setList(m_rows);
    // What this window shows belongs to the session it was opened on; the
    // unsaved-changes question has written it back before any load.
    if (CustomListBox *grid = sessionTable())
        connect(&grid->document(), &SessionDocument::loaded, this, &SegWindow::closeWithoutWritingBack);
}

// Used on a session load: the values shown belong to the old session, so closing must not write
// them into the new one.
void SegWindow::closeWithoutWritingBack()
{
    m_writesBack = false;
    close();
}

void SegWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A hidden window cannot lose the user's attention; it is only closed.
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        Event_Deactivate();
}

// A deactivation while the colour dialog is open leaves the window open.
void SegWindow::Event_Deactivate()
{
    if (!m_colorPickerOpen)
        close();
}

void SegWindow::closeEvent(QCloseEvent *event)
{
    Event_Close();
    // The singleton is cleared only while it still points here, so the next instance() builds a
    // new window.
    if (theWindow() == this)
        theWindow() = nullptr;
    event->accept();
}

void SegWindow::Event_Close()
{
    if (m_writesBack)
        UpdateSession();
}

void SegWindow::placeBelow(const QWidget &mainWindow)
{
    // Only the position changes; the fixed size is kept. Centring takes half the width difference:
    // a main window 1000 wide and this one 720 wide put the left edge 140 beyond the main client
    // left.
    QRect area = geometry();
    // The client top is the main window's client top plus the main window's full frame height, so
    // with equal title bars this frame starts where the main frame ends. Example: main client top
    // 30 and frame height 600 put this client top at 630.
    area.moveTop(mainWindow.geometry().top() + mainWindow.frameGeometry().height());
    // A window not yet on screen comes centred under the main window.
    if (!isVisible())
        area.moveLeft(mainWindow.geometry().left() + (mainWindow.width() - width()) / 2);
    // Below a tall main window lies off the screen, where the window would be
    // active but unseen: it moves up just enough to show whole.
    if (const QScreen *screen = mainWindow.screen())
        area = keptWithin(area, screen->availableGeometry() - framed(mainWindow));
    // The screen area was shrunk by the frame margins before keptWithin, so keeping the client
    // area inside it keeps the whole frame on screen.
    setGeometry(area);
}

// The main window's margins stand in while this window is unframed, so even the first placement
// leaves room for a frame.
QMargins SegWindow::framed(const QWidget &mainWindow) const
{
    const QMargins own = frameMarginsOf(*this);
    return own.isNull() ? frameMarginsOf(mainWindow) : own;
}
