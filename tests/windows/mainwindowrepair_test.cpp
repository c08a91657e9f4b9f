/*
 * Tests the repair that follows opening a session whose header count disagrees with its segments.
 * The repair runs only once control returns to the event loop. It shows a mismatch message and
 * offers a save dialog with the count corrected. It then says the program will close, starts the
 * program again detached on the saved file or the blank template, and quits. Each test shows the
 * main window beside another window so quit() can tell that both are gone.
 */
#include "app/app.h"
#include "grid/customlistbox.h"
#include "session/tvqsession.h"
#include "tests/fakes/tempresources.h"
#include "tests/support/shortsessionfiles.h"
#include "tests/support/testnames.h"
#include "tests/windows/mainwindowfixture.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

#ifdef Q_OS_WIN
// Message lines are joined with the platform's line ending.
const QString Eol = QStringLiteral("\r\n");
#else
const QString Eol = QStringLiteral("\n");
#endif

const QString MismatchMessage =
    QStringLiteral("The Header does not match the Segments. Program will try to fix this and save it. "
                   "Please just over-write the existing file.");
// Shown after the repaired file is saved; the not-saved text is shown otherwise.
const QString SavedMessage =
    QStringLiteral("*** PROGRAM WILL NOW CLOSE ***") + Eol + Eol
    + QStringLiteral("The new file SHOULD now be ok when you open it.") + Eol + Eol
    + QStringLiteral(
        "There is also a chance that the file still needs more repair and this same error will come up again.")
    + Eol + QStringLiteral("Just keep repeating this process until it opens properly.");
const QString NotSavedMessage =
    QStringLiteral("*** PROGRAM WILL NOW CLOSE ***") + Eol + Eol
    + QStringLiteral(
        "You did not save the file, so if you try to open the same file this same error will come up again.")
    + Eol + QStringLiteral("If you repeat the process and save the file it will eventually open properly.");

// The main window's save says where it wrote.
QString savedAs(const char *name)
{
    return QStringLiteral("File Saved As '%1'.").arg(QLatin1StringView(name));
}

// A shown main window, with another window of the program beside it that
// only quitting closes, and the resources folder the blank template lives in.
class Repair : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        window = MainWindow::instance();
        window->show();
        // This window stays open unless the whole program quits.
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    QString open(const QByteArray &bytes, const QString &name = QStringLiteral("Damaged.tvq"))
    {
        const QString path = writeFileIn(folder.path(), name, bytes);
        window->openDocument(path);
        EXPECT_EQ(document().filePath(), path);
        return path;
    }

    // The repair waits for the event loop; a closed window goes once it is
    // back there.
    static void runEventLoop()
    {
        QCoreApplication::processEvents();
        // Deferred deletions are sent explicitly so a window the repair closed is deleted before
        // quit() checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Quitting means both the main window deleted and the other window closed.
    bool quit() const { return !MainWindow::exists() && !other.isVisible(); }

    QList<FakeDialogs::Shown::Kind> dialogKinds() const
    {
        QList<FakeDialogs::Shown::Kind> kinds;
        for (const FakeDialogs::Shown &dialog : dialogs.shown)
            kinds << dialog.kind;
        return kinds;
    }

    // The header's segment count while the save dialog is up.
    std::optional<quint16> countOfferedForSaving() const { return m_countOffered; }
    void watchTheSaveDialog()
    {
        // Records the header count when the save dialog appears, after the correction and before
        // anything is written.
        dialogs.whileShown = [this](const FakeDialogs::Shown &dialog) {
            if (dialog.kind == FakeDialogs::Shown::Kind::SaveFile)
                m_countOffered = document().session().Header().Value(0);
        };
    }

    TempResources resources;
    MainWindow *window = nullptr;
    QWidget other;

private:
    std::optional<quint16> m_countOffered;
};

using Kind = FakeDialogs::Shown::Kind;

TEST_F(Repair, WaitsUntilTheLoadIsOver)
{
    open(damagedFile());

    // Nothing is shown while loading: the header still says 3 and the grid has 3 rows.
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(document().session().Header().Value(0), 3);
    EXPECT_EQ(grid()->ListCount(), 3);
    // Painting the missing segment reads zeros and starts nothing.
    grid()->viewport()->repaint();
    // Row 2 has no record, so its beat reads 0.00.
    EXPECT_EQ(grid()->Cell(2, grid()->FindColByField(1)), QStringLiteral("0.00"));
    EXPECT_TRUE(dialogs.shown.isEmpty());

    watchTheSaveDialog();
    runEventLoop();

    // The save is offered with the count corrected from 3 to the 2 segments the file holds.
    EXPECT_EQ(countOfferedForSaving(), std::optional<quint16>(2));
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().first(), MismatchMessage);
}

TEST_F(Repair, AfterASaveRelaunchesOnTheSavedFileAndQuits)
{
    const QString damaged = open(damagedFile());
    const QString saved = folder.filePath(QStringLiteral("fixed.tvq"));
    dialogs.saveFileResults.enqueue(saved);

    runEventLoop();

    // Mismatch message, save dialog, the saved-as message, then the closing notice.
    EXPECT_EQ(dialogKinds(), (QList<Kind>{Kind::Message, Kind::SaveFile, Kind::Message, Kind::Message}));
    EXPECT_EQ(dialogs.messages(), (QStringList{MismatchMessage, savedAs("fixed.tvq"), SavedMessage}));
    // The save dialog opens on the damaged file.
    EXPECT_EQ(dialogs.shown[1].folder, QFileInfo(damaged).absolutePath());
    EXPECT_EQ(dialogs.shown[1].suggestedName, QStringLiteral("Damaged.tvq"));
    // The saved file is a plain two-segment image, and the damaged file is left as it was.
    EXPECT_EQ(fileContents(saved), SessionImage(2).bytes());
    EXPECT_EQ(fileContents(damaged), damagedFile());
    ASSERT_EQ(services.processes.calls.size(), 1);
    const FakeProcesses::Call &relaunch = services.processes.calls.first();
    // Started detached with the program's own path and the saved file as its only argument.
    EXPECT_EQ(relaunch.kind, FakeProcesses::Call::Kind::StartDetached);
    EXPECT_EQ(relaunch.program, QCoreApplication::applicationFilePath());
    EXPECT_EQ(relaunch.arguments, QStringList{saved});
    // The new instance takes its argument as the document to open.
    EXPECT_EQ(App::documentFromArguments(QStringList{relaunch.program} + relaunch.arguments), saved);
    EXPECT_TRUE(quit());
}

TEST_F(Repair, TheMainWindowOwnsItsDialogs)
{
    open(damagedFile());
    dialogs.saveFileResults.enqueue(folder.filePath(QStringLiteral("fixed.tvq")));
    // Guarded by QPointer because the repair deletes the window while the fake's callback is still
    // set.
    const QPointer<MainWindow> owner = window;
    dialogs.whileShown = [owner](const FakeDialogs::Shown &dialog) { EXPECT_EQ(dialog.owner, owner.data()); };

    runEventLoop();

    // All four dialogs went through the owner check.
    EXPECT_EQ(dialogs.shown.size(), 4);
}

TEST_F(Repair, WithoutASaveRelaunchesOnTheBlankTemplate)
{
    // A blank template in the resources folder; no save path is queued, so the save dialog is
    // cancelled.
    const QString blank = resources.addFile(QStringLiteral("new.tvq"), SessionImage(1));
    const QString damaged = open(damagedFile());

    runEventLoop();

    EXPECT_EQ(dialogKinds(), (QList<Kind>{Kind::Message, Kind::SaveFile, Kind::Message}));
    EXPECT_EQ(dialogs.messages(), (QStringList{MismatchMessage, NotSavedMessage}));
    EXPECT_EQ(fileContents(damaged), damagedFile());
    ASSERT_EQ(services.processes.calls.size(), 1);
    EXPECT_EQ(services.processes.calls.first().program, QCoreApplication::applicationFilePath());
    // The relaunch opens the blank template instead.
    EXPECT_EQ(services.processes.calls.first().arguments, QStringList{blank});
    EXPECT_TRUE(quit());
}

TEST_F(Repair, WithoutAFileToReopenOnlyQuits)
{
    open(damagedFile());

    runEventLoop();

    EXPECT_EQ(dialogs.messages(), (QStringList{MismatchMessage, NotSavedMessage}));
    // With neither a saved file nor a template, nothing is started.
    EXPECT_TRUE(services.processes.calls.isEmpty());
    EXPECT_TRUE(quit());
}

TEST_F(Repair, ARelaunchThatFailsIsReportedAndTheEditorStillQuits)
{
    open(damagedFile());
    dialogs.saveFileResults.enqueue(folder.filePath(QStringLiteral("fixed.tvq")));
    // The relaunch fails; a fourth message says so, and the editor still quits.
    services.processes.startSucceeds = false;

    runEventLoop();

    ASSERT_EQ(dialogs.messages().size(), 4);
    EXPECT_EQ(dialogs.messages().last(),
              QStringLiteral("The editor could not be started again. Please start it yourself."));
    EXPECT_TRUE(quit());
}

TEST_F(Repair, RunsOnceHoweverOftenTheMissingSegmentIsRead)
{
    open(damagedFile());
    dialogs.saveFileResults.enqueue(folder.filePath(QStringLiteral("fixed.tvq")));
    // Several reads of the missing row before the loop runs.
    grid()->viewport()->repaint();
    grid()->Cell(2, -1);
    grid()->viewport()->repaint();

    // A second loop pass must not start a second repair.
    runEventLoop();
    runEventLoop();

    EXPECT_EQ(dialogKinds(), (QList<Kind>{Kind::Message, Kind::SaveFile, Kind::Message, Kind::Message}));
    EXPECT_EQ(services.processes.calls.size(), 1);
}

TEST_F(Repair, IsDroppedWhenARebuildHasReplacedTheDamagedImage)
{
    open(damagedFile());
    document().rebuild(); // three rows: the image now holds three records

    runEventLoop();

    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(services.processes.calls.isEmpty());
    ASSERT_TRUE(MainWindow::exists());
    EXPECT_EQ(document().session().Header().Value(0), 3);
    // 84 bytes: (6 + 12 * 3) * 2, a full image of three records, not the damaged one.
    EXPECT_EQ(document().session().Raw().size(), (6 + 12 * 3) * 2);
}

TEST_F(Repair, IsDroppedWhenAnotherFileWasOpenedFirst)
{
    open(damagedFile());
    // A second open replaces the damaged document before the repair gets to run.
    open(SessionImage(4), QStringLiteral("Sound.tvq"));

    runEventLoop();

    EXPECT_TRUE(dialogs.shown.isEmpty());
    ASSERT_TRUE(MainWindow::exists());
    EXPECT_EQ(grid()->ListCount(), 4);
}

class RepairOfAShortFile : public Repair, public ::testing::WithParamInterface<ShortSessionFile>
{};

// The count becomes the number of whole records in one cycle: a file short
// of thousands of records needs no thousands of save-and-relaunch cycles.
TEST_P(RepairOfAShortFile, CountsTheWholeRecordsTheFileHoldsInOneCycle)
{
    const ShortSessionFile &c = GetParam();
    const QString saved = folder.filePath(QStringLiteral("fixed.tvq"));
    dialogs.saveFileResults.enqueue(saved);
    open(c.image);

    runEventLoop();

    EXPECT_EQ(dialogs.messages(), (QStringList{MismatchMessage, savedAs("fixed.tvq"), SavedMessage}));
    // Reads back the saved file; its count equals its whole records, however short the file was.
    const tvqSession repaired(fileContents(saved));
    EXPECT_EQ(repaired.Header().Value(0), c.repairedCount);
    EXPECT_EQ(repaired.wholeRecords(), quint64(c.repairedCount));
    ASSERT_TRUE(quit());

    dialogs.shown.clear();
    // The old window was deleted, so instance() gives a new one to reopen the repaired file in.
    MainWindow::instance()->openDocument(saved);
    runEventLoop();
    // No repair this time: the repaired file is consistent.
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(grid()->ListCount(), c.repairedCount);
}

// CaseName names each case from its parameter.
INSTANTIATE_TEST_SUITE_P(Table, RepairOfAShortFile, ::testing::ValuesIn(shortSessionFiles()), CaseName());

} // namespace
