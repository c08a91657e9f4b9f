/*
 * Checks the main window's file handling through the fixture's fake dialogs and process services.
 * Each test opens a one-segment session from the temporary folder and usually edits it. It then
 * queues the answers and save paths the fake dialogs return and calls a save, question, close,
 * new, open or firmware-update entry point. Results are read from the recorded dialogs and
 * messages, the bytes on disk, the document's path and modified flag, and the title's trailing "
 * *".
 */
#include "session/tvqsession.h"
#include "tests/fakes/failingdisksync.h"
#include "tests/fakes/filesizelimit.h"
#include "tests/fakes/tempresources.h"
#include "tests/support/longestfilename.h"
#include "tests/support/sessionimage.h"
#include "tests/support/testnames.h"
#include "tests/windows/mainwindowfixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A version-2 session of one 10-second segment at a beat of 10 Hz.
QByteArray oneSegmentSession()
{
    // Field 1 holds the beat in hundredths: 1000 reads as 10.00, and typing 12.00 stores 1200, as
    // the save test checks.
    return SessionImage(1).colorMode(2).field(0, 0, 1000).field(0, 1, 1000).field(0, 2, 20000).field(0, 3, 21000);
}

class MainWindowFileTest : public MainWindowFixture
{
protected:
    // The fixture's destructor deletes any existing main window, so each test starts on a fresh
    // instance.
    void SetUp() override { window = MainWindow::instance(); }

    // Opens a session from a file in the temporary folder.
    QString openSession()
    {
        const QString path = writeFileIn(folder.path(), QStringLiteral("Relax.tvq"), oneSegmentSession());
        window->openDocument(path);
        EXPECT_EQ(document().filePath(), path);
        EXPECT_FALSE(window->ContentsChanged());
        return path;
    }

    // A change the user makes: the beat of the one segment.
    static void edit(const QString &beat = QStringLiteral("12.00"))
    {
        document().setTexts({{0, 1, beat}});
        EXPECT_TRUE(document().isModified());
    }

    MainWindow *window = nullptr;
};

TEST_F(MainWindowFileTest, TitleNamesTheFileAndMarksUnsavedChanges)
{
    openSession();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tavani Basic Session Editor - Relax.tvq"));
    edit();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tavani Basic Session Editor - Relax.tvq *"));
    // Undoing the only edit returns the document to unmodified, and the title's mark goes with it.
    window->_EditUndo_Action();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tavani Basic Session Editor - Relax.tvq"));
}

TEST_F(MainWindowFileTest, SaveWritesTheImageByteForByteUnderTheChosenName)
{
    const QString original = openSession();
    edit();
    // Captured before saving so the written file can be compared with the exact image the document
    // held.
    const QByteArray edited = document().session().Raw();
    const QString chosen = QDir(folder.path()).filePath(QStringLiteral("Copy.tvq"));
    // The fake save dialog returns this path; with none queued the save counts as cancelled.
    dialogs.saveFileResults.enqueue(chosen);

    EXPECT_TRUE(window->Save());

    ASSERT_EQ(dialogs.shown.size(), 2);
    const FakeDialogs::Shown &dialog = dialogs.shown.first();
    EXPECT_EQ(dialog.kind, FakeDialogs::Shown::Kind::SaveFile);
    // The dialog opens in the opened file's folder and suggests its current name, not the one
    // chosen.
    EXPECT_EQ(dialog.folder, QFileInfo(original).absolutePath());
    EXPECT_EQ(dialog.suggestedName, QStringLiteral("Relax.tvq"));
    EXPECT_EQ(dialog.fileTypes, QStringList{QStringLiteral("TVQ File")});
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("File Saved As 'Copy.tvq'.")});
    EXPECT_EQ(fileContents(chosen), edited);
    EXPECT_EQ(tvqSession(fileContents(chosen)).segment(0).Value(1), 1200);
    // The opened file keeps its bytes; only the chosen file is written, and the document then
    // follows it.
    EXPECT_EQ(fileContents(original), oneSegmentSession());
    EXPECT_EQ(document().filePath(), chosen);
    EXPECT_FALSE(window->ContentsChanged());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tavani Basic Session Editor - Copy.tvq"));
}

TEST_F(MainWindowFileTest, SavingAnUnchangedSessionUnderAnotherNameRetitlesTheWindow)
{
    openSession();
    dialogs.saveFileResults.enqueue(QDir(folder.path()).filePath(QStringLiteral("Copy.tvq")));
    EXPECT_TRUE(window->Save());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tavani Basic Session Editor - Copy.tvq"));
}

TEST_F(MainWindowFileTest, CancelledSaveChangesNothing)
{
    const QString original = openSession();
    edit();
    // No path is queued, so Save returns false with no message, and the old path, file and pending
    // changes all stay.
    EXPECT_FALSE(window->Save());
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(document().filePath(), original);
    EXPECT_EQ(fileContents(original), oneSegmentSession());
    EXPECT_TRUE(window->ContentsChanged());
}

TEST_F(MainWindowFileTest, AFailedWriteIsReportedAndKeepsTheChanges)
{
    const QString original = openSession();
    edit();
    // The subfolders don't exist, so the write fails.
    dialogs.saveFileResults.enqueue(QDir(folder.path()).filePath(QStringLiteral("missing/folder/Copy.tvq")));
    EXPECT_FALSE(window->Save());
    ASSERT_EQ(dialogs.messages().size(), 1);
    // Only the prefix is checked; the reason after it comes from the system.
    EXPECT_TRUE(dialogs.messages().first().startsWith(QStringLiteral("The file 'Copy.tvq' could not be saved")));
    EXPECT_EQ(document().filePath(), original);
    EXPECT_TRUE(window->ContentsChanged());
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" *")));
}

// A disk that fails the data on its way to it.
struct DiskFailure
{
    const char *name;
    // Makes the disk fail for as long as what it gives lives.
    std::function<std::shared_ptr<void>()> fail;
    // The errno whose system text the save's message must end with.
    int error;
};

void PrintTo(const DiskFailure &c, std::ostream *out)
{
    *out << c.name;
}

class SavingOntoAFailingDisk : public MainWindowFileTest, public ::testing::WithParamInterface<DiskFailure>
{};

TEST_P(SavingOntoAFailingDisk, KeepsTheOldFileAndTheChangesAndSaysWhy)
{
    const QString path = openSession();
    // Gives the file bytes unlike both the session and the edited image, so any overwrite would
    // show.
    const QByteArray old(100, 'o');
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    edit();
    dialogs.saveFileResults.enqueue(path);
    bool saved = true;
    {
        // Keeps the disk failing only while Save runs; released at the block's end so the file
        // reads back normally.
        const std::shared_ptr<void> failing = GetParam().fail();
        saved = window->Save();
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(fileContents(path), old);
    ASSERT_EQ(dialogs.messages().size(), 1);
    // The message ends with qt_error_string of the case's errno, e.g. the text for EFBIG in the
    // Full case.
    EXPECT_EQ(dialogs.messages().first(),
              QStringLiteral("The file 'Relax.tvq' could not be saved: %1.").arg(qt_error_string(GetParam().error)));
    EXPECT_TRUE(window->ContentsChanged());
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" *")));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Failures, SavingOntoAFailingDisk, ::testing::Values(
    DiskFailure{"Full", [] { return std::make_shared<FileSizeLimit>(16); }, EFBIG},
    // The data is written and flushed but cannot be put on the disk before
    // the new file would take the old one's place.
    DiskFailure{"DataNotPutOnTheDisk", [] { return std::make_shared<FailingDiskSync>(EIO); }, EIO}),
    CaseName());
// clang-format on

TEST_F(MainWindowFileTest, ASaveWhoseLastStepFailsKeepsTheOldFileAndTheChanges)
{
    // With a name from longestFileName(), the save's final step fails after the earlier ones
    // succeed.
    const QString path = writeFileIn(folder.path(), longestFileName(), oneSegmentSession());
    window->openDocument(path);
    ASSERT_EQ(document().filePath(), path);
    edit();
    dialogs.saveFileResults.enqueue(path);

    EXPECT_FALSE(window->Save());

    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().first().startsWith(
        QStringLiteral("The file '%1' could not be saved: ").arg(longestFileName())));
    EXPECT_EQ(fileContents(path), oneSegmentSession());
    // The folder still holds only the original file, so the failed save leaves nothing of its own
    // behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{longestFileName()});
    EXPECT_EQ(document().filePath(), path);
    EXPECT_TRUE(document().isModified());
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" *")));
}

struct QuestionCase
{
    const char *name;
    // Queued in order as the question's answers.
    QList<Dialogs::Answer> answers;
    // Whether a save path is queued for the save that Yes starts.
    bool saveChosen;
    // The expected CheckNeedSave result: true when the caller's pending action must stop, as for
    // Cancel or a save that fails or is cancelled.
    bool abandon;
    bool written;
};

TEST_F(MainWindowFileTest, UnsavedChangesQuestion)
{
    const QuestionCase cases[] = {
        {"cancel", {Dialogs::Answer::Cancel}, false, true, false},
        {"yes, write fails", {Dialogs::Answer::Yes}, true, true, false},
        {"no", {Dialogs::Answer::No}, false, false, false},
        {"yes and save", {Dialogs::Answer::Yes}, true, false, true},
        {"yes, save cancelled", {Dialogs::Answer::Yes}, false, true, false},
    };
    // All cases reuse one window; each reopens and re-edits Relax.tvq.
    for (const QuestionCase &c : cases) {
        SCOPED_TRACE(c.name);
        openSession();
        edit();
        dialogs.shown.clear();
        // A case name containing "fails" targets a missing folder so the write fails; the others
        // write e.g. "yes and save.tvq" in the temporary folder.
        const QString target = QDir(folder.path())
                                   .filePath(QString::fromLatin1(c.name).contains(QStringLiteral("fails"))
                                                 ? QStringLiteral("missing/folder.tvq")
                                                 : QString::fromLatin1(c.name) + QStringLiteral(".tvq"));
        for (Dialogs::Answer answer : c.answers)
            dialogs.answers.enqueue(answer);
        if (c.saveChosen)
            dialogs.saveFileResults.enqueue(target);

        EXPECT_EQ(window->CheckNeedSave(), c.abandon);
        ASSERT_FALSE(dialogs.shown.isEmpty());
        const FakeDialogs::Shown &question = dialogs.shown.first();
        EXPECT_EQ(question.kind, FakeDialogs::Shown::Kind::Question);
#ifdef Q_OS_WIN
        EXPECT_EQ(question.text, QStringLiteral("File Not Saved!\r\n\r\nSave Now?"));
#else
        EXPECT_EQ(question.text, QStringLiteral("File Not Saved!\n\nSave Now?"));
#endif
        EXPECT_EQ(question.title, QStringLiteral("File Not Saved"));
        // Cancel is the default, so the default choice keeps the changes and abandons the action.
        EXPECT_EQ(question.defaultButton, Dialogs::Answer::Cancel);
        EXPECT_EQ(QFileInfo::exists(target), c.written);
        // Cleared so an unused answer or path can't feed the next case.
        dialogs.answers.clear();
        dialogs.saveFileResults.clear();
    }
}

TEST_F(MainWindowFileTest, NoQuestionWithoutUnsavedChanges)
{
    openSession();
    EXPECT_FALSE(window->CheckNeedSave());
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(MainWindowFileTest, ClosingWithChangesCanBeCancelled)
{
    openSession();
    // Shown so close() takes the real close path and visibility can be checked.
    window->show();
    edit();
    dialogs.answers.enqueue(Dialogs::Answer::Cancel);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowFileTest, NewWithoutTemplateAndOpenCancelledChangeNothing)
{
    // A resources folder without a template, so New has nothing to load.
    TempResources resources;
    const QString path = openSession();
    const QByteArray before = document().session().Raw();
    // Both return true though the session and path stay as they were: New finds no template and
    // Open's dialog gets no path.
    EXPECT_TRUE(window->_FileNew_Action());
    EXPECT_TRUE(window->_FileOpen_Action());
    EXPECT_EQ(document().session().Raw(), before);
    EXPECT_EQ(document().filePath(), path);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown.first().kind, FakeDialogs::Shown::Kind::OpenFile);
    EXPECT_EQ(dialogs.shown.first().fileTypes, QStringList{QStringLiteral("TVQ File")});
}

TEST_F(MainWindowFileTest, UpdateFirmwareStartsTheUpdaterOrSaysItIsMissing)
{
    TempResources resources;
    // Expected under FWUpdaterFolder, the platform folder and Pelliton, with .exe on Windows; one
    // byte suffices since starting goes through the fake.
    const QString program = resources.addFile(QStringLiteral("FWUpdaterFolder/" PELLITON_PLATFORM_FOLDER "/Pelliton/")
                                                  + QFileInfo(QStringLiteral("Pelliton")).fileName()
#ifdef Q_OS_WIN
                                                  + QStringLiteral(".exe")
#endif
                                                  ,
                                              QByteArray("x"));
    EXPECT_TRUE(window->_ToolsUpdate_Action());
    ASSERT_EQ(services.processes.calls.size(), 1);
    EXPECT_EQ(services.processes.calls.first().program, program);
    EXPECT_TRUE(services.processes.calls.first().arguments.isEmpty());

    // Without the program no process is started and a message names the missing file.
    QFile::remove(program);
    EXPECT_TRUE(window->_ToolsUpdate_Action());
    EXPECT_EQ(services.processes.calls.size(), 1);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages().first(), QStringLiteral("Error Opening Firmware Updater. (")
                                              + QFileInfo(program).fileName() + QStringLiteral(")"));

    // Recreates the program at the same path relative to the resources folder; mid() drops that
    // folder's path and its separator.
    resources.addFile(QFileInfo(program).filePath().mid(resources.path().size() + 1), QByteArray("x"));
    // The start is still recorded as a call but fails, adding a second message.
    services.processes.startSucceeds = false;
    EXPECT_TRUE(window->_ToolsUpdate_Action());
    EXPECT_EQ(dialogs.messages().size(), 2);
    services.processes.startSucceeds = true;
    QFile::remove(program);

    // With the updater folder renamed it only reports; calls stay at 2, the first start plus the
    // failed one.
    QDir(resources.path()).rename(QStringLiteral("FWUpdaterFolder"), QStringLiteral("Elsewhere"));
    EXPECT_TRUE(window->_ToolsUpdate_Action());
    EXPECT_EQ(dialogs.messages().size(), 3);
    EXPECT_EQ(services.processes.calls.size(), 2);
}

TEST_F(MainWindowFileTest, EnablingFollowsTheSessionTheUndoStackAndTheUpdaterFolder)
{
    TempResources resources;
    // With no session, saving and the edit menu are disabled and Undo shows a count of 0.
    window->EnableItems();
    EXPECT_FALSE(window->menuItem(QStringLiteral("FileSave"))->isEnabled());
    EXPECT_FALSE(window->menuItem(QStringLiteral("EditMenu"))->isEnabled());
    EXPECT_EQ(window->menuItem(QStringLiteral("EditUndo"))->text(), QStringLiteral("&Undo (0)"));
    EXPECT_FALSE(window->menuItem(QStringLiteral("EditUndo"))->isEnabled());
    EXPECT_FALSE(window->menuItem(QStringLiteral("ToolsBrowser"))->isEnabled());
    EXPECT_EQ(window->menuItem(QStringLiteral("ToolsBrowser"))->text(), QStringLiteral("No Tavani or Velora Found"));
    EXPECT_FALSE(window->menuItem(QStringLiteral("ToolsUpdate"))->isEnabled());

    openSession();
    for (const char *beat : {"12.00", "13.00", "14.00"})
        edit(QLatin1StringView(beat));
    // The update item needs only the updater folder, not the program in it.
    QDir(resources.path()).mkdir(QStringLiteral("FWUpdaterFolder"));
    window->EnableItems();
    EXPECT_TRUE(window->menuItem(QStringLiteral("FileSave"))->isEnabled());
    EXPECT_TRUE(window->menuItem(QStringLiteral("EditAdd"))->isEnabled());
    EXPECT_EQ(window->menuItem(QStringLiteral("EditUndo"))->text(), QStringLiteral("&Undo (3)"));
    EXPECT_TRUE(window->menuItem(QStringLiteral("EditUndo"))->isEnabled());
    EXPECT_TRUE(window->menuItem(QStringLiteral("ToolsUpdate"))->isEnabled());
}

} // namespace
