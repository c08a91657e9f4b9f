/*
 * Builds the shared menu bar of File, Edit and Tools, giving each menu, item and separator an
 * objectName so that item() can find it at any depth. Each action carries an autoEnable property,
 * set when it is made, which also fixes its starting enabled state. autoEnable() later turns on
 * only the flagged actions and leaves the rest as they are. Exit is queued to quit(), which closes
 * the window holding the menus first and then the rest.
 */
#include "app/mainmenubar.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>

namespace {

// Dynamic property name under which each action keeps its flag; setAutoEnable and isAutoEnabled
// must use the same key.
constexpr char AutoEnableProperty[] = "autoEnable";

void setAutoEnable(QAction *action, bool autoEnable)
{
    action->setProperty(AutoEnableProperty, autoEnable);
    // The flag also sets the starting state, so an item made with false, such as EditUndo, starts
    // disabled.
    action->setEnabled(autoEnable);
}

} // namespace

MainMenuBar *MainMenuBar::instance()
{
    // QPointer turns null when the bar is deleted, for instance with the window that owns it, so
    // the next call builds a fresh bar instead of returning a dangling pointer.
    static QPointer<MainMenuBar> shared;
    if (!shared)
        shared = new MainMenuBar;
    return shared;
}

MainMenuBar::MainMenuBar()
{
    setObjectName(QStringLiteral("MainMenuBar"));
    buildFileMenu();
    buildEditMenu();
    buildToolsMenu();
}

QAction *MainMenuBar::item(const QString &name) const
{
    return findChild<QAction *>(name);
}

void MainMenuBar::autoEnable()
{
    // findChildren searches recursively, so items inside the menus and the menus' own title
    // actions are all covered; unflagged actions are never disabled here.
    for (QAction *action : findChildren<QAction *>()) {
        if (isAutoEnabled(action))
            action->setEnabled(true);
    }
}

bool MainMenuBar::isAutoEnabled(const QAction *action)
{
    return action->property(AutoEnableProperty).toBool();
}

void MainMenuBar::buildFileMenu()
{
    QMenu *file = addNamedMenu(QStringLiteral("FileMenu"), QStringLiteral("&File"));
    addItem(file, QStringLiteral("FileNew"), QStringLiteral("New"), QStringLiteral("Ctrl+N"), true);
    addItem(file, QStringLiteral("FileOpen"), QStringLiteral("&Open"), QStringLiteral("Ctrl+O"), true);
    addItem(file, QStringLiteral("FileSave"), QStringLiteral("&Save"), QStringLiteral("Ctrl+S"), true);
    addSeparator(file, QStringLiteral("FileSeparator1"));
    QAction *quit = addItem(file, QStringLiteral("FileQuit"), QStringLiteral("E&xit"), QString(), true);
    quit->setMenuRole(QAction::QuitRole);
    // Queued, so quit runs only after the triggering action's own handling has returned.
    connect(quit, &QAction::triggered, this, &MainMenuBar::quit, Qt::QueuedConnection);
}

void MainMenuBar::quit()
{
    // The window holding the menus first: its question commits what is
    // typed in every window, before another window closing writes back.
    if (QWidget *holder = parentWidget(); holder && !holder->window()->close())
        return;
    // Then the rest one by one, each able to ask about unsaved changes and stop it.
    if (m_closeOtherWindows)
        m_closeOtherWindows();
    else
        QApplication::closeAllWindows();
}

void MainMenuBar::setClosingOfTheOtherWindows(std::function<void()> close)
{
    m_closeOtherWindows = std::move(close);
}

void MainMenuBar::buildEditMenu()
{
    QMenu *edit = addNamedMenu(QStringLiteral("EditMenu"), QStringLiteral("&Edit"));
    addItem(edit, QStringLiteral("EditUndo"), QStringLiteral("&Undo"), QStringLiteral("Ctrl+Z"), false);
    addSeparator(edit, QStringLiteral("EditSeparator1"));
    addItem(edit, QStringLiteral("EditCut"), QStringLiteral("Cu&t"), QStringLiteral("Ctrl+X"), false);
    addItem(edit, QStringLiteral("EditCopy"), QStringLiteral("&Copy"), QStringLiteral("Ctrl+C"), true);
    addItem(edit, QStringLiteral("EditPaste"), QStringLiteral("&Paste"), QStringLiteral("Ctrl+V"), false);
    addItem(edit, QStringLiteral("EditAdd"), QStringLiteral("Add Segment"), QStringLiteral("Ctrl+I"), true);
    addItem(edit, QStringLiteral("EditClear"), QStringLiteral("&Delete"), QStringLiteral("Ctrl+BACKSPACE"), false);
    addSeparator(edit, QStringLiteral("EditSeparator2"));
    addItem(edit, QStringLiteral("EditSelectAll"), QStringLiteral("Select &All"), QStringLiteral("Ctrl+A"), true);
}

void MainMenuBar::buildToolsMenu()
{
    QMenu *tools = addNamedMenu(QStringLiteral("ToolsMenu"), QStringLiteral("Tools"));
    addItem(tools, QStringLiteral("ToolsBrowser"), QStringLiteral("Tavani/Velora Browser..."), QString(), true);
    addSeparator(tools, QStringLiteral("UntitledSeparator"));
    addItem(tools, QStringLiteral("ToolsUpdate"), QStringLiteral("Update Firmware"), QString(), true);
}

QMenu *MainMenuBar::addNamedMenu(const QString &name, const QString &caption)
{
    QMenu *menu = addMenu(caption);
    menu->setObjectName(name);
    // The title action gets the same name, so item() can find a menu through its QAction.
    menu->menuAction()->setObjectName(name);
    setAutoEnable(menu->menuAction(), true);
    return menu;
}

QAction *MainMenuBar::addItem(QMenu *menu, const QString &name, const QString &caption, const QString &shortcut,
                              bool autoEnable)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    // An empty string gives an empty key sequence, so Exit and the Tools items get no shortcut.
    action->setShortcut(QKeySequence(shortcut));
    setAutoEnable(action, autoEnable);
    return action;
}

QAction *MainMenuBar::addSeparator(QMenu *menu, const QString &name)
{
    QAction *separator = menu->addSeparator();
    separator->setObjectName(name);
    // Separators are flagged too, so autoEnable() treats them like any other item.
    setAutoEnable(separator, true);
    return separator;
}
