/*
 * Covers quitting the main window while the segment window is active and has an unsaved edit, with
 * the save question answered Cancel or No. It also covers opening a session after the main window
 * is gone. The fixture opens a three-segment session, edits one cell so the window reports changed
 * contents, then opens and activates the segment window. While the question is up, the fake
 * dialogs' hook moves activation back to the main window and runs the pending deletions.
 */
#include "app/app.h"
#include "grid/customlistbox.h"
#include "session/tvqsession.h"
#include "tests/support/activewindow.h"
#include "tests/windows/mainwindowfixture.h"
#include "windows/segwindow.h"

#include <QAction>
#include <QPointer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

class ClosingWithTheSegmentWindowActive : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        window = start(SessionImage(3).field(1, 1, 500).field(2, 1, 700));
        document().setTexts({{2, 1, QStringLiteral("9.00")}});
        // Without a recorded change, quitting would ask no question and both question tests would
        // find no dialog.
        ASSERT_TRUE(window->ContentsChanged());
        emit grid()->segmentWindowRequested(1);
        ASSERT_TRUE(SegWindow::exists());
        ASSERT_TRUE(showActive(*SegWindow::instance()));

        // While the question is up, the segment window loses the activation
        // (it closes itself then), and the question's loop runs the deletions.
        dialogs.whileShown = [this](const FakeDialogs::Shown &) {
            showActive(*window);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
    }

    void exit()
    {
        // Triggering File Quit runs the real quit path. Flushing deferred deletions afterwards
        // lets a closed window actually be destroyed, so the QPointer reads null.
        window->menuItem(QStringLiteral("FileQuit"))->trigger();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // QPointer turns null once the window is deleted, which lets the No test check destruction.
    QPointer<MainWindow> window;
};

TEST_F(ClosingWithTheSegmentWindowActive, TheMainWindowOwnsTheQuestionAndCancelKeepsEverything)
{
    // The queued answer is taken by the fake dialogs when the save question appears.
    dialogs.answers.enqueue(Dialogs::Answer::Cancel);
    exit();

    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown.first().kind, FakeDialogs::Shown::Kind::Question);
    // The question belongs to the main window even though the segment window held activation when
    // quitting began.
    EXPECT_EQ(dialogs.shown.first().owner, window.data());
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->ContentsChanged());
    // The cell still shows the text written in SetUp, so Cancel discarded nothing.
    EXPECT_EQ(grid()->Cell(2, grid()->FindColByField(1)), QStringLiteral("9.00"));
}

TEST_F(ClosingWithTheSegmentWindowActive, NoQuitsCleanly)
{
    dialogs.answers.enqueue(Dialogs::Answer::No);
    exit();

    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_FALSE(window);
    EXPECT_FALSE(SegWindow::exists());
}

using MainWindowClosed = MainWindowFixture;

// Another window of the program (the device browser) may outlive the main
// window; a session opened then brings a main window back to show it.
TEST_F(MainWindowClosed, OpeningASessionMakesTheMainWindowAgain)
{
    MainWindow *window = start(SessionImage(2));
    ASSERT_TRUE(window->close());
    // close() only schedules deletion; exists() turns false once deferred deletions are flushed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(MainWindow::exists());

    const QString path = writeFileIn(folder.path(), QStringLiteral("Later.tvq"), SessionImage(5));
    App::OpenDocument(path);

    ASSERT_TRUE(MainWindow::exists());
    EXPECT_TRUE(MainWindow::instance()->isVisible());
    ASSERT_TRUE(document().isOpen());
    EXPECT_EQ(document().filePath(), path);
    EXPECT_EQ(grid()->ListCount(), 5);
    // No messages means the new session opened without an error report.
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

} // namespace
