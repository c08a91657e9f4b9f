/*
 * Checks the session editor's main window. It covers where each control starts and whether it is
 * enabled and visible, the header pop-ups and tabs, and the version label and device-watch timer
 * that opening brings. It also covers accessible names, how controls follow locked edges on
 * resize, the size limits before and after the grid opens, and the text size controls. The fixture
 * sets the application version to 3.2.0 and takes the single MainWindow instance; open() shows it
 * and waits until it is exposed.
 */
#include "controls/updownarrows.h"
#include "tests/windows/mainwindowfixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

class MainWindowTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        // Set before the window opens, since opening writes it into the version label as "v3.2.0".
        QApplication::setApplicationVersion(QStringLiteral("3.2.0"));
        window = MainWindow::instance();
    }

    void open()
    {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    MainWindow *window = nullptr;
};

struct ControlRow
{
    const char *name;
    QRect designGeometry;
    bool enabled;
    bool visible;
    // Locked to the right edge: moves (or, locked left too, grows) with the
    // four pixels the grid adds to the window's width when it opens.
    enum { Left, Right, Both } horizontal = Left;
};

// Example: the right-locked SplitButton at x 1237 opens at x 1241, and the MainPanel, locked both
// ways, grows from width 1288 to 1292.
QRect openedGeometry(const ControlRow &row)
{
    constexpr int widened = 4;
    switch (row.horizontal) {
    case ControlRow::Left: return row.designGeometry;
    case ControlRow::Right: return row.designGeometry.translated(widened, 0);
    case ControlRow::Both: return row.designGeometry.adjusted(0, 0, widened, 0);
    }
    // Reached only if horizontal holds none of the three enumerators.
    return {};
}

TEST_F(MainWindowTest, ControlsStartAtTheirPlacesAndStates)
{
    const ControlRow rows[] = {
        {"VersionLabel", {1171, 380, 124, 17}, true, true, ControlRow::Right},
        {"MainPanel", {8, 63, 1288, 317}, true, true, ControlRow::Both},
        {"GCSPopup", {330, 30, 120, 20}, false, true},
        {"CCMPopup", {86, 30, 228, 20}, false, true},
        {"CCMLabel", {130, 5, 140, 20}, true, true},
        {"GCSLabel", {342, 5, 103, 20}, true, true},
        {"SessTimeLabel", {1118, 3, 119, 20}, true, true, ControlRow::Right},
        {"TVQVerPopup", {19, 30, 52, 20}, false, true},
        {"TVQVerLabel", {10, 5, 76, 20}, true, true},
        {"SessTime", {1108, 22, 129, 37}, false, true, ControlRow::Right},
        {"SplitButton", {1237, 20, 61, 41}, false, true, ControlRow::Right},
        {"AddButton", {11, 383, 32, 15}, false, true},
        {"ClearButton", {50, 383, 32, 15}, false, true},
        {"TextSizeUpDown", {1226, 379, 13, 20}, true, false, ControlRow::Right},
        {"TextSizeLabel", {1171, 380, 50, 17}, true, false, ControlRow::Right},
    };
    open();
    for (const ControlRow &row : rows) {
        SCOPED_TRACE(row.name);
        auto *widget = window->findChild<QWidget *>(QString::fromLatin1(row.name));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), openedGeometry(row));
        EXPECT_EQ(widget->isEnabled(), row.enabled);
        // isVisibleTo(window) judges visibility relative to the window, so the text size controls
        // count as hidden while the window shows.
        EXPECT_EQ(widget->isVisibleTo(window), row.visible);
    }
    // 1308 is the widened maximum width (see WindowSizeLimitsWidenWhenTheGridOpens).
    EXPECT_EQ(window->centralWidget()->size(), QSize(1308, 400));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tavani Basic Session Editor"));
}

TEST_F(MainWindowTest, HeaderPopupsStartEmptyOrUnselected)
{
    EXPECT_EQ(window->GCSPopup()->count(), 0);
    EXPECT_EQ(window->CCMPopup()->count(), 0);
    // The version pop-up already holds two items, but none is selected.
    EXPECT_EQ(window->TVQVerPopup()->count(), 2);
    EXPECT_EQ(window->TVQVerPopup()->currentIndex(), -1);
    EXPECT_EQ(window->MainPanel()->currentIndex(), 0);
    QStringList tabs;
    for (int i = 0; i < window->MainPanel()->count(); ++i)
        tabs << window->MainPanel()->tabText(i);
    EXPECT_EQ(tabs, (QStringList{QStringLiteral("Session Table"), QStringLiteral("Segment Chart"),
                                 QStringLiteral("Session Chart")}));
}

TEST_F(MainWindowTest, OpeningShowsTheVersionAndStartsTheDeviceWatch)
{
    // The device watch starts only when the window opens, and then ticks every 100 ms.
    EXPECT_FALSE(window->CheckForTavaniTimer()->isActive());
    open();
    EXPECT_EQ(window->VersionLabel()->text(), QStringLiteral("v3.2.0"));
    // Text size starts at 11 pt.
    EXPECT_EQ(window->TextSizeLabel()->text(), QStringLiteral("11pt"));
    EXPECT_TRUE(window->CheckForTavaniTimer()->isActive());
    EXPECT_EQ(window->CheckForTavaniTimer()->interval(), 100);
}

QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// A screen reader reads labels by their texts and buttons by their captions.
TEST_F(MainWindowTest, LabelsAndButtonsAreNamedByWhatTheyShow)
{
    open();
    EXPECT_EQ(accessibleName(window->VersionLabel()), QStringLiteral("v3.2.0"));
    for (QLabel *label : {window->TVQVerLabel(), window->CCMLabel(), window->GCSLabel(), window->SessTimeLabel()})
        EXPECT_EQ(accessibleName(label), label->text());
    for (QPushButton *button : {window->SplitButton(), window->AddButton(), window->ClearButton()}) {
        EXPECT_EQ(accessibleName(button), button->text());
        EXPECT_FALSE(button->accessibleDescription().isEmpty());
    }
}

TEST_F(MainWindowTest, ControlsKeepTheirDistanceToLockedEdgesOnResize)
{
    open();
    // The width shrinks by 304 and the height grows by 200, so 1308 by 400 becomes 1004 by 600.
    // Right-locked controls move left 304 (the SplitButton from x 1241 to 937), bottom ones move
    // down 200 (AddButton from y 383 to 583), and the MainPanel grows to 988 by 517.
    const QSize grow(-304, 200);
    window->resize(window->size() + grow);
    // QTRY_COMPARE retries until the resize has reached the central widget.
    QTRY_COMPARE(window->centralWidget()->size(), QSize(1004, 600));
    EXPECT_EQ(window->MainPanel()->geometry(), QRect(8, 63, 988, 517));
    EXPECT_EQ(window->SplitButton()->geometry(), QRect(937, 20, 61, 41));
    EXPECT_EQ(window->AddButton()->geometry(), QRect(11, 583, 32, 15));
    EXPECT_EQ(window->VersionLabel()->geometry(), QRect(871, 580, 124, 17));
    EXPECT_EQ(window->TVQVerPopup()->geometry(), QRect(19, 30, 52, 20));
}

TEST_F(MainWindowTest, WindowSizeLimitsWidenWhenTheGridOpens)
{
    // Both limits include the menu bar's height. Opening adds 4 to both widths and sets the width
    // to the new maximum of 1308.
    const int menu = window->menuBar()->sizeHint().height();
    EXPECT_EQ(window->minimumSize(), QSize(651, 250 + menu));
    EXPECT_EQ(window->maximumSize(), QSize(1304, 3200 + menu));
    open();
    EXPECT_EQ(window->minimumSize(), QSize(655, 250 + menu));
    EXPECT_EQ(window->maximumSize(), QSize(1308, 3200 + menu));
    EXPECT_EQ(window->width(), 1308);
}

TEST_F(MainWindowTest, TextSizeControlsShowWhileThePointerIsOverTheVersion)
{
    open();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(window->VersionLabel(), &enter);
    EXPECT_TRUE(window->TextSizeLabel()->isVisible());
    EXPECT_TRUE(window->TextSizeUpDown()->isVisible());
    // The pointer is put at the window's corner, away from the version label, before the Leave
    // event is sent.
    QCursor::setPos(window->mapToGlobal(QPoint(5, 5)));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(window->VersionLabel(), &leave);
    EXPECT_FALSE(window->TextSizeLabel()->isVisible());
    EXPECT_FALSE(window->TextSizeUpDown()->isVisible());
}

TEST_F(MainWindowTest, TextSizeStepsStayWithinEightAndTwenty)
{
    open();
    QStringList down, up;
    // From 11 pt, four steps down give 10, 9 and 8 and then stay at 8. Thirteen steps up from 8
    // would pass 20 but stop there.
    for (int i = 0; i < 4; ++i) {
        emit window->TextSizeUpDown()->down();
        down << window->TextSizeLabel()->text();
    }
    EXPECT_EQ(down, (QStringList{QStringLiteral("10pt"), QStringLiteral("9pt"), QStringLiteral("8pt"),
                                 QStringLiteral("8pt")}));
    for (int i = 0; i < 13; ++i)
        emit window->TextSizeUpDown()->up();
    EXPECT_EQ(window->TextSizeLabel()->text(), QStringLiteral("20pt"));
    EXPECT_EQ(window->textSize(), 20);
}

TEST_F(MainWindowTest, IsOneWindowCreatedOnDemand)
{
    EXPECT_TRUE(MainWindow::exists());
    EXPECT_EQ(MainWindow::instance(), window);
}

} // namespace
