/*
 * Checks the shared main menu bar against a table of every expected item, walked in order. The
 * table gives each item's menu, object name, caption, shortcut, separator status and auto-enable
 * flag, and the tests also cover the top-level menu order, the single instance, autoEnable and the
 * quit role. Every test uses MainMenuBar::instance(), so an item one test disables stays disabled
 * for later tests in the same run.
 */
#include "app/mainmenubar.h"

#include <QMenu>

#include <gtest/gtest.h>

namespace {

// One expected menu item. An empty shortcut string means an item with no key, which is different
// from the null that marks a separator.
struct MenuRow
{
    const char *menu;
    const char *name;
    const char *caption;
    const char *shortcut; // nullptr: a separator
    // Expected both as the item's auto-enable flag and as its enabled state when the bar is first
    // built.
    bool autoEnable;
};

// The menus as the user sees them, in order.
const MenuRow Table[] = {
    {"FileMenu", "FileNew", "New", "Ctrl+N", true},
    {"FileMenu", "FileOpen", "&Open", "Ctrl+O", true},
    {"FileMenu", "FileSave", "&Save", "Ctrl+S", true},
    {"FileMenu", "FileSeparator1", "", nullptr, true},
    {"FileMenu", "FileQuit", "E&xit", "", true},
    {"EditMenu", "EditUndo", "&Undo", "Ctrl+Z", false},
    {"EditMenu", "EditSeparator1", "", nullptr, true},
    {"EditMenu", "EditCut", "Cu&t", "Ctrl+X", false},
    {"EditMenu", "EditCopy", "&Copy", "Ctrl+C", true},
    {"EditMenu", "EditPaste", "&Paste", "Ctrl+V", false},
    {"EditMenu", "EditAdd", "Add Segment", "Ctrl+I", true},
    {"EditMenu", "EditClear", "&Delete", "Ctrl+Backspace", false},
    {"EditMenu", "EditSeparator2", "", nullptr, true},
    {"EditMenu", "EditSelectAll", "Select &All", "Ctrl+A", true},
    {"ToolsMenu", "ToolsBrowser", "Tavani/Velora Browser...", "", true},
    {"ToolsMenu", "UntitledSeparator", "", nullptr, true},
    {"ToolsMenu", "ToolsUpdate", "Update Firmware", "", true},
};

TEST(MainMenuBar, HasFileEditAndToolsInOrder)
{
    MainMenuBar *bar = MainMenuBar::instance();
    QStringList titles, names;
    for (QAction *action : bar->actions()) {
        titles << action->text();
        names << action->objectName();
    }
    EXPECT_EQ(titles, (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("Tools")}));
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("FileMenu"), QStringLiteral("EditMenu"), QStringLiteral("ToolsMenu")}));
}

TEST(MainMenuBar, EveryItemHasItsNameCaptionShortcutAndInitialState)
{
    MainMenuBar *bar = MainMenuBar::instance();
    QMap<QString, int> positionInMenu;
    for (const MenuRow &row : Table) {
        SCOPED_TRACE(row.name);
        const QString menuName = QString::fromLatin1(row.menu);
        auto *menu = bar->findChild<QMenu *>(menuName);
        ASSERT_NE(menu, nullptr);
        // QMap inserts 0 for a menu it hasn't seen, and the post-increment both gives this row its
        // position and counts the menu's rows. For example, the third FileMenu row gets position 2
        // and leaves the counter at 3.
        const int position = positionInMenu[menuName]++;
        // Keeps the at() call below in range when a menu has fewer actions than the table lists.
        ASSERT_LT(position, menu->actions().size());
        QAction *action = menu->actions().at(position);
        EXPECT_EQ(action->objectName(), QString::fromLatin1(row.name));
        // The bar's lookup by object name must return the very action found by position.
        EXPECT_EQ(bar->item(QString::fromLatin1(row.name)), action);
        EXPECT_EQ(action->isSeparator(), row.shortcut == nullptr);
        // A separator's caption and shortcut aren't compared.
        if (row.shortcut) {
            EXPECT_EQ(action->text(), QString::fromLatin1(row.caption));
            EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(row.shortcut)));
        }
        EXPECT_EQ(MainMenuBar::isAutoEnabled(action), row.autoEnable);
        EXPECT_EQ(action->isEnabled(), row.autoEnable);
        EXPECT_TRUE(action->isVisible());
    }
    // Each counter now holds the number of table rows for its menu, for example 5 for FileMenu.
    // Matching it against the action count catches actions the table doesn't list.
    for (const QString &menu : positionInMenu.keys())
        EXPECT_EQ(bar->findChild<QMenu *>(menu)->actions().size(), positionInMenu[menu]) << menu.toStdString();
}

TEST(MainMenuBar, IsOneSharedInstance)
{
    EXPECT_EQ(MainMenuBar::instance(), MainMenuBar::instance());
}

TEST(MainMenuBar, AutoEnableTurnsOnlyAutoEnabledItemsBackOn)
{
    MainMenuBar *bar = MainMenuBar::instance();
    // EditMenu names a top-level menu, so item() is expected to find menus as well as items. The
    // items left disabled after autoEnable, EditCut and EditUndo, are the ones the table already
    // expects to be disabled.
    for (const char *name : {"FileSave", "EditMenu", "EditCut", "EditUndo"})
        bar->item(QString::fromLatin1(name))->setEnabled(false);
    bar->autoEnable();
    EXPECT_TRUE(bar->item(QStringLiteral("FileSave"))->isEnabled());
    EXPECT_TRUE(bar->item(QStringLiteral("EditMenu"))->isEnabled());
    EXPECT_FALSE(bar->item(QStringLiteral("EditCut"))->isEnabled());
    EXPECT_FALSE(bar->item(QStringLiteral("EditUndo"))->isEnabled());
}

TEST(MainMenuBar, ExitIsTheQuitItem)
{
    EXPECT_EQ(MainMenuBar::instance()->item(QStringLiteral("FileQuit"))->menuRole(), QAction::QuitRole);
}

} // namespace
