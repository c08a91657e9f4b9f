#pragma once

#include "app/app.h"
#include "app/menupictures.h"
#include "app/tvqfiletypes.h"
#include "session/sessiondocument.h"
#include "tests/fakes/fakeservices.h"
#include "tests/support/sessionimage.h"
#include "windows/mainwindow.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

class CustomListBox;

// Fake platform services, the editor's file types and, after each test, no
// main window (with its session), open-document road or kept menu picture
// left over.
class MainWindowFixture : public ::testing::Test
{
protected:
    MainWindowFixture() { TVQFileTypes::Initialize(); }
    ~MainWindowFixture() override
    {
        if (MainWindow::exists())
            delete MainWindow::instance();
        App::setDocumentRoad({});
        clearMenuPictures();
    }

    // Starts the editor on a session file of these bytes in the test's folder
    // and waits until the window shows it.
    MainWindow *start(const QByteArray &session, const QString &name = QStringLiteral("Test.tvq"));
    static CustomListBox *grid();
    // Clicks the grid's cell of that row and field, as the user does.
    static void clickCell(int row, int field, Qt::KeyboardModifiers modifiers = {});
    static SessionDocument &document() { return MainWindow::instance()->document(); }

    FakeServices services;
    FakeDialogs &dialogs = services.dialogs;
    QTemporaryDir folder;
};
