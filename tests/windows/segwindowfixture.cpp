/*
 * Sets up and tears down the segment window fixture: fake dialogs installed in Services, and a
 * main window whose grid's segmentWindowRequested signal opens the window on a row, plus helpers
 * to open, activate and read it.
 */
#include "tests/windows/segwindowfixture.h"

#include "platform/services.h"
#include "tests/fakes/fakedialogs.h"

#include <QCoreApplication>
#include <QTest>

SegWindowFixture::SegWindowFixture()
{
    // Services takes the fake; the raw pointer lets tests queue answers and inspect what was
    // shown.
    auto fake = std::make_unique<FakeDialogs>();
    dialogs = fake.get();
    Services::setDialogs(std::move(fake));
    mainWindow.setGeometry(100, 40, 900, 420);
    SegWindow::setMainWindow(&mainWindow, &grid);
    QObject::connect(&grid, &CustomListBox::segmentWindowRequested, &mainWindow, &SegWindow::openOnRow);
}

SegWindowFixture::~SegWindowFixture()
{
    // Closes the window and delivers deferred deletes so it is destroyed before the main window is
    // unset and Services is reset.
    SegWindow::closeIfOpen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SegWindow::setMainWindow(nullptr, nullptr);
    Services::reset();
}

SegWindow &SegWindowFixture::doubleClickRow(int row)
{
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(row, 0));
    return *SegWindow::instance();
}

SegWindow &SegWindowFixture::doubleClickWithoutSelection()
{
    // Clears the selection and calls the double-click handler directly, since a real click would
    // select a row.
    grid.setListIndex(-1);
    grid.Event_DoubleClick();
    return *SegWindow::instance();
}

bool SegWindowFixture::activate(QWidget &window)
{
    window.show();
    window.activateWindow();
    // Returns whether the window became active within QTest's default wait.
    return QTest::qWaitForWindowActive(&window);
}

QString SegWindowFixture::cellOf(int row, int field) const
{
    // Finds the column by field, so it reads the right cell after columns have been moved.
    return grid.Cell(row, grid.FindColByField(field));
}
