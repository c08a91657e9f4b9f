/*
 * Starts the editor on a session file in the test folder and waits for its window and document;
 * clickCell clicks a row's field cell.
 */
#include "tests/windows/mainwindowfixture.h"

#include "grid/customlistbox.h"
#include "windows/startup.h"

#include <QtTest/QTest>

MainWindow *MainWindowFixture::start(const QByteArray &session, const QString &name)
{
    StartUp(writeFileIn(folder.path(), name, session));
    MainWindow *window = MainWindow::instance();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    // QTRY_VERIFY returns nothing on failure, so it needs this void lambda inside a function
    // returning a pointer.
    [&] { QTRY_VERIFY(window->document().isOpen()); }();
    return window;
}

CustomListBox *MainWindowFixture::grid()
{
    return MainWindow::instance()->SessionTable();
}

void MainWindowFixture::clickCell(int row, int field, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex cell = grid()->model()->index(row, grid()->FindColByField(field));
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, modifiers, grid()->visualRect(cell).center());
}
