#pragma once

#include "app/menupictures.h"
#include "app/tvqfiletypes.h"
#include "session/globals.h"
#include "tests/support/qtprinters.h"
#include "tests/fakes/fakeservices.h"
#include "tests/support/sessionimage.h"
#include "windows/mainwindow.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

class CustomListBox;

// Fake platform services, the editor's file types and, after each test, no
// main window, session or kept menu picture left over.
class MainWindowFixture : public ::testing::Test
{
protected:
    MainWindowFixture() { TVQFIleTypes::Initialize(); }
    ~MainWindowFixture() override
    {
        if (MainWindow::exists()) {
            MainWindow::instance()->setContentsChanged(false);
            delete MainWindow::instance();
        }
        Globals::reset();
        clearMenuPictures();
    }

    // Starts the editor on a session file of these bytes in the test's folder
    // and waits until the window shows it.
    MainWindow *start(const QByteArray &session, const QString &name = QStringLiteral("Test.tvq"));
    static CustomListBox *grid();

    FakeServices services;
    FakeDialogs &dialogs = services.dialogs;
    QTemporaryDir folder;
};
