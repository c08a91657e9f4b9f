#pragma once

#include "app/menupictures.h"
#include "app/tvqfiletypes.h"
#include "session/globals.h"
#include "tests/support/qtprinters.h"
#include "tests/fakes/fakeservices.h"
#include "windows/mainwindow.h"

#include <gtest/gtest.h>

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

    FakeServices services;
    FakeDialogs &dialogs = services.dialogs;
};
