#pragma once

#include <QMenuBar>

#include <functional>

class QAction;
class QMenu;

// The editor's one menu bar: File, Edit and Tools. Every menu and item
// carries its item name as objectName; the main window finds them by it.
class MainMenuBar : public QMenuBar
{
    Q_OBJECT

public:
    // The shared instance, built on first use. The main window owns it once
    // it has set it; after that window is gone the next call builds a new one.
    static MainMenuBar *instance();

    // The menu title or item of that name, at any depth; null when none.
    QAction *item(const QString &name) const;

    // Enables every item whose AutoEnable is set, as the menus are brought up
    // to date before the main window's own enabling runs.
    void autoEnable();

    static bool isAutoEnabled(const QAction *action);

    // How Exit closes the windows left once the window holding the menus has
    // closed: with Qt's closeAllWindows(), in no set order, unless a test
    // puts an order of its own. Empty restores Qt's.
    void setClosingOfTheOtherWindows(std::function<void()> close);

private:
    MainMenuBar();

    // File > Exit: every window closes, unless one of them keeps the program.
    void quit();

    void buildFileMenu();
    void buildEditMenu();
    void buildToolsMenu();

    QMenu *addNamedMenu(const QString &name, const QString &caption);
    QAction *addItem(QMenu *menu, const QString &name, const QString &caption, const QString &shortcut,
                     bool autoEnable);
    QAction *addSeparator(QMenu *menu, const QString &name);

    std::function<void()> m_closeOtherWindows;
};
