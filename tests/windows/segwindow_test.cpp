/*
 * Tests the segment detail window: where its controls sit and which fields they edit, its pop-up
 * lists, fonts, window flags, tab order and editor list, and how it opens and closes.
 * SegWindow::instance creates the single window or returns the existing one. Closing it makes
 * exists false, so the next instance is a new object, while the old object is deleted only when
 * deferred deletes are delivered. Tests that open it from the grid use the fixture's double click.
 * ClosingWays checks that each of its three ways out writes the edited value back into the grid
 * and the session.
 */
#include "tests/windows/segwindowfixture.h"

#include "controls/navigator.h"
#include "controls/popupcontrol.h"
#include "controls/spincontrol.h"
#include "windows/bevelbutton.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <ostream>
#include <set>
#include <string>

namespace {

using SegWindowTest = SegWindowFixture;

// One expected control: its object name, class name, parent's object name, geometry in window
// coordinates, caption, and the field and type it edits, with -1 for controls that edit none.
struct ControlRow
{
    const char *name;
    const char *className;
    const char *in;
    QRect windowGeometry;
    const char *text;
    int field;
    int type;
};

// Gives the caption a row expects. The casts are tried in turn, and anything that matches none of
// them, such as a pop-up, falls back to its accessible name.
QString textOf(const QWidget *control)
{
    if (auto *group = qobject_cast<const QGroupBox *>(control))
        return group->title();
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *spin = qobject_cast<const SpinControl *>(control))
        return spin->SpinLabel()->text();
    if (auto *button = qobject_cast<const BevelButton *>(control))
        return button->text();
    // A pop-up is named by its label.
    return control->accessibleName();
}

TEST_F(SegWindowTest, ControlsStandWhereTheLayoutPutsThem)
{
    const ControlRow rows[] = {
        {"GroupBox1", "QGroupBox", "SegWindow", {167, 7, 386, 59}, "Common", -1, -1},
        {"SpinSegTime", "SpinControl", "GroupBox1", {177, 34, 174, 22}, "Seg Time (s)", 0, 1},
        {"SpinBeat", "SpinControl", "GroupBox1", {369, 34, 174, 22}, "Beat (Hz)", 1, 1},
        {"SoundGroup", "QGroupBox", "SegWindow", {20, 68, 305, 210}, "Sound", -1, -1},
        {"LblSWave", "QLabel", "SoundGroup", {31, 208, 87, 20}, "Sound WF", -1, -1},
        {"LblSModWave", "QLabel", "SoundGroup", {31, 231, 87, 20}, "Mod WF", -1, -1},
        {"SpinSPW", "SpinControl", "SoundGroup", {216, 206, 100, 22}, "PW", 14, 0},
        {"SpinSModPW", "SpinControl", "SoundGroup", {216, 229, 100, 22}, "PW", 15, 0},
        {"PopupSWave", "PopUpControl", "SoundGroup", {112, 207, 92, 20}, "Sound WF", 10, 0},
        {"PopupSModWave", "PopUpControl", "SoundGroup", {112, 230, 92, 20}, "Mod WF", 11, 0},
        {"SpinVolume", "SpinControl", "SoundGroup", {30, 183, 155, 22}, "Volume", 9, 0},
        {"SpinDepthS", "SpinControl", "SoundGroup", {30, 160, 155, 22}, "Mod Depth", 7, 0},
        {"SpinPhaseS", "SpinControl", "SoundGroup", {30, 137, 155, 22}, "Phase", 5, 0},
        {"SpinPitchR", "SpinControl", "SoundGroup", {30, 114, 174, 22}, "Pitch R (Hz)", 3, 1},
        {"SpinPitchL", "SpinControl", "SoundGroup", {30, 91, 174, 22}, "Pitch L (Hz)", 2, 1},
        {"SegNavigator", "Navigator", "SegWindow", {271, 284, 178, 24}, "", -1, -1},
        {"LightGroup", "QGroupBox", "SegWindow", {395, 68, 305, 210}, "Light", -1, -1},
        {"LblLModWave", "QLabel", "LightGroup", {406, 159, 62, 20}, "Mod WF", -1, -1},
        {"LblCS", "QLabel", "LightGroup", {406, 182, 62, 20}, "ColorSet", -1, -1},
        {"SpinPhaseL", "SpinControl", "LightGroup", {405, 89, 155, 22}, "Phase", 4, 0},
        {"SpinDepthL", "SpinControl", "LightGroup", {405, 112, 155, 22}, "Mod Depth", 6, 0},
        {"SpinBright", "SpinControl", "LightGroup", {405, 135, 155, 22}, "Brightness", 8, 0},
        {"PopupLModWave", "PopUpControl", "LightGroup", {488, 159, 92, 20}, "Mod WF", 12, 0},
        {"PopupCS", "PopUpControl", "LightGroup", {488, 182, 120, 20}, "ColorSet", 16, 1},
        {"SpinRed", "SpinControl", "LightGroup", {405, 204, 155, 22}, "Red", 17, 0},
        {"SpinGreen", "SpinControl", "LightGroup", {405, 227, 155, 22}, "Green", 18, 0},
        {"SpinBlue", "SpinControl", "LightGroup", {405, 250, 155, 22}, "Blue", 19, 0},
        {"ChooseColorButton", "BevelButton", "LightGroup", {592, 215, 100, 48}, "Choose...", -1, -1},
        {"SpinLModPW", "SpinControl", "LightGroup", {592, 158, 100, 22}, "PW", 13, 0},
    };
    SegWindow *window = SegWindow::instance();
    // Giving the window this object name makes it match the rows whose parent is SegWindow.
    window->setObjectName(QStringLiteral("SegWindow"));
    for (const ControlRow &row : rows) {
        SCOPED_TRACE(row.name);
        auto *control = window->findChild<QWidget *>(QLatin1StringView(row.name));
        ASSERT_NE(control, nullptr);
        EXPECT_STREQ(control->metaObject()->className(), row.className);
        EXPECT_EQ(control->parentWidget()->objectName(), QLatin1StringView(row.in));
        // Maps the control's origin into window coordinates, so nesting inside a group box does
        // not change the expected position.
        EXPECT_EQ(QRect(control->mapTo(window, QPoint()), control->size()), row.windowGeometry);
        EXPECT_EQ(textOf(control), QLatin1StringView(row.text));
        // Only spin controls and pop-ups carry a field and type; the -1 values in the other rows
        // are never checked.
        if (auto *spin = qobject_cast<SpinControl *>(control)) {
            EXPECT_EQ(spin->Field(), row.field);
            EXPECT_EQ(spin->Type(), row.type);
        } else if (auto *popup = qobject_cast<PopUpControl *>(control)) {
            EXPECT_EQ(popup->Field(), row.field);
            EXPECT_EQ(popup->Type(), row.type);
        }
    }
    // Exactly four rows name SegWindow as their parent, the three group boxes and the navigator,
    // and these must be its only direct children.
    EXPECT_EQ(window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size(), 4);
}

TEST_F(SegWindowTest, PopUpsListTheirNameTables)
{
    SegWindow *window = SegWindow::instance();
    // Counts and entries come from the pop-ups' name tables; indexes 1 and 3 are spot checks.
    EXPECT_EQ(window->PopupSWave()->count(), 6);
    EXPECT_EQ(window->PopupSWave()->itemText(1), QStringLiteral("Square"));
    EXPECT_EQ(window->PopupCS()->count(), 17);
    EXPECT_EQ(window->PopupCS()->itemText(3), QStringLiteral("3. R/G - LR"));
}

TEST_F(SegWindowTest, GroupCaptionsAloneAreBold)
{
    SegWindow *window = SegWindow::instance();
    // Polishing applies the style before the fonts are read, so boldness is judged on the styled
    // widgets.
    window->ensurePolished();
    window->commonGroup()->ensurePolished();
    window->SpinBeat()->SpinLabel()->ensurePolished();
    EXPECT_TRUE(window->commonGroup()->font().bold());
    EXPECT_FALSE(window->SpinBeat()->SpinLabel()->font().bold());
    EXPECT_FALSE(window->LblCS()->font().bold());
}

TEST_F(SegWindowTest, IsAFixedHiddenWindowWithACloseBoxOnly)
{
    SegWindow *window = SegWindow::instance();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Segment Detail"));
    EXPECT_EQ(window->size(), QSize(720, 314));
    // Equal minimum and maximum sizes keep the window fixed at 720 by 314.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowFullscreenButtonHint));
}

// Walks the focus chain from the widget to the next widget that accepts Tab focus, skipping
// widgets outside the tab order.
const QWidget *nextTabStop(const QWidget *widget)
{
    const QWidget *next = widget->nextInFocusChain();
    while (!(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

TEST_F(SegWindowTest, KeyboardFocusFollowsTheTabIndexes)
{
    SegWindow *window = SegWindow::instance();
    // Spin controls take focus through their line edits, so those edits are listed; the order ends
    // at the navigator's first button.
    const QWidget *expected[] = {
        window->SpinSegTime()->SpinText(),
        window->SpinBeat()->SpinText(),
        window->SpinPitchL()->SpinText(),
        window->SpinPitchR()->SpinText(),
        window->SpinPhaseS()->SpinText(),
        window->SpinDepthS()->SpinText(),
        window->SpinVolume()->SpinText(),
        window->PopupSWave(),
        window->SpinSPW()->SpinText(),
        window->PopupSModWave(),
        window->SpinSModPW()->SpinText(),
        window->SpinPhaseL()->SpinText(),
        window->SpinDepthL()->SpinText(),
        window->SpinBright()->SpinText(),
        window->PopupLModWave(),
        window->SpinLModPW()->SpinText(),
        window->PopupCS(),
        window->SpinRed()->SpinText(),
        window->SpinGreen()->SpinText(),
        window->SpinBlue()->SpinText(),
        window->ChooseColorButton(),
        window->SegNavigator()->FirstButton(),
    };
    // Checks each adjacent pair, so a wrong step is reported by the index of the entry before it.
    for (std::size_t i = 1; i < std::size(expected); ++i)
        EXPECT_EQ(nextTabStop(expected[i - 1]), expected[i]) << "after entry " << i - 1;
}

TEST_F(SegWindowTest, CtrlsHoldsTwentyEditorsCoveringEveryFieldOnce)
{
    // Runs twice with a close in between, so a window built after the first one closes must also
    // list each editor once.
    for (int opening = 0; opening < 2; ++opening) {
        SegWindow *window = SegWindow::instance();
        // A multiset keeps repeats, so one field covered twice cannot hide another field that is
        // left out.
        std::multiset<qint64> fields;
        int spins = 0;
        for (QWidget *editor : window->Ctrls()) {
            if (auto *spin = qobject_cast<SpinControl *>(editor)) {
                ++spins;
                fields.insert(spin->Field());
            } else {
                fields.insert(qobject_cast<PopUpControl *>(editor)->Field());
            }
        }
        // 20 editors, 16 of them spins and hence 4 pop-ups, must cover fields 0 to 19 exactly once
        // each.
        EXPECT_EQ(window->Ctrls().size(), 20);
        EXPECT_EQ(spins, 16);
        std::multiset<qint64> everyField;
        for (qint64 field = 0; field < 20; ++field)
            everyField.insert(field);
        EXPECT_EQ(fields, everyField);
        window->close();
    }
}

TEST_F(SegWindowTest, OneWindowUntilItCloses)
{
    load(3);
    SegWindow *first = SegWindow::instance();
    EXPECT_EQ(SegWindow::instance(), first);
    // QPointer becomes null once the closed window is destroyed, which happens only when deferred
    // deletes are delivered.
    QPointer<SegWindow> closed = first;
    first->close();
    // close makes exists false at once, before the old object is deleted.
    EXPECT_FALSE(SegWindow::exists());
    SegWindow *second = SegWindow::instance();
    EXPECT_NE(second, first);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
}

TEST_F(SegWindowTest, ClosingForTheMainWindowCreatesNoWindow)
{
    load(3);
    // Neither call opens a window when none is open.
    SegWindow::closeIfOpen();
    SegWindow::updateSessionIfOpen();
    EXPECT_FALSE(SegWindow::exists());
    EXPECT_FALSE(grid.ShowDiffs());
}

TEST_F(SegWindowTest, OpensJustBelowTheMainWindow)
{
    load(3);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Placed near the screen's top-left, so the space below the main window is free.
    mainWindow.setGeometry(screen.left() + 20, screen.top() + 10, 700, 150);
    SegWindow &seg = doubleClickRow(1);
    EXPECT_TRUE(seg.isVisible());
    // The window's top sits at the main window's top plus the main frame's height, and the two
    // windows share a horizontal centre.
    EXPECT_EQ(seg.geometry().top(), mainWindow.geometry().top() + mainWindow.frameGeometry().height());
    EXPECT_EQ(seg.geometry().center().x(), mainWindow.geometry().center().x());
}

// A main window reaching down to the screen's edge leaves no room below it.
TEST_F(SegWindowTest, OpensOnTheScreenWhenBelowTheMainWindowIsOffIt)
{
    load(3);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The main window's right edge extends 100 past the screen's right edge, so a window placed
    // below it and centred would leave the screen.
    mainWindow.setGeometry(screen.right() - 600, screen.bottom() - 200, 700, 150);
    SegWindow &seg = doubleClickRow(1);
    EXPECT_TRUE(screen.contains(seg.frameGeometry())) << "screen " << screen.width() << "x" << screen.height();
    // The window is pushed back so that its frame meets the screen's bottom and right edges.
    EXPECT_EQ(seg.frameGeometry().bottom(), screen.bottom());
    EXPECT_EQ(seg.frameGeometry().right(), screen.right());
}

// Ways the window closes; each writes the edited segment back first.
enum class Closing { CloseBox, Deactivation, MainWindowCloses };

// Gives each way of closing a readable test name; the final return covers a value that no case
// names.
const char *nameOf(Closing closing)
{
    switch (closing) {
    case Closing::CloseBox: return "CloseBox";
    case Closing::Deactivation: return "Deactivation";
    case Closing::MainWindowCloses: return "MainWindowCloses";
    }
    return "";
}

void PrintTo(Closing closing, std::ostream *out)
{
    *out << nameOf(closing);
}

class ClosingWays : public SegWindowFixture, public ::testing::WithParamInterface<Closing>
{};

TEST_P(ClosingWays, WriteTheShownSegmentBack)
{
    load(4);
    // The main window is made active first, so that activating it again after the segment window
    // is a real change of activation.
    ASSERT_TRUE(activate(mainWindow));
    SegWindow &seg = doubleClickRow(2);
    ASSERT_TRUE(activate(seg));
    // Validate sets the beat to 12.5 through the spin control, leaving the way of closing to write
    // it back.
    seg.SpinBeat()->Validate(12.5);
    switch (GetParam()) {
    case Closing::CloseBox: seg.close(); break;
    case Closing::Deactivation: ASSERT_TRUE(activate(mainWindow)); break;
    case Closing::MainWindowCloses: SegWindow::closeIfOpen(); break;
    }
    EXPECT_FALSE(SegWindow::exists());
    EXPECT_EQ(cellOf(2, 1), QStringLiteral("12.50"));
    // Stored in hundredths: 12.5 becomes 1250, and the grid shows it with two decimals.
    EXPECT_EQ(segment(2).Value(1), 1250);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ClosingWays,
                         ::testing::Values(Closing::CloseBox, Closing::Deactivation, Closing::MainWindowCloses),
                         [](const ::testing::TestParamInfo<Closing> &info) { return std::string(nameOf(info.param)); });
// clang-format on

TEST_F(SegWindowTest, TheUnsavedChangesQuestionSeesTheOpenWindowsEdits)
{
    load(4);
    SegWindow &seg = doubleClickRow(3);
    seg.SpinPitchL()->Validate(3.25);
    // updateSessionIfOpen writes the open window's value, 3.25 stored as 325, and marks the
    // document modified while the window stays open.
    SegWindow::updateSessionIfOpen();
    EXPECT_EQ(segment(3).Value(2), 325);
    EXPECT_TRUE(seg.isVisible());
    EXPECT_TRUE(document.isModified());
}

} // namespace
