#include "device/browserwindow.h"
#include "grid/customcell.h"
#include "grid/customlistbox.h"
#include "tests/fakes/logcapture.h"
#include "tests/support/activewindow.h"
#include "tests/support/desktop.h"
#include "tests/support/testnames.h"
#include "tests/windows/editorwithdevice.h"
#include "windows/bevelbutton.h"
#include "windows/segwindow.h"

#include <QAction>
#include <QLineEdit>
#include <QRegularExpression>
#include <QUrl>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using Kind = FakeDialogs::Shown::Kind;
using Answer = Dialogs::Answer;

constexpr int BeatField = 1;

class HandOverWait;

// A dialog the user has up when the desktop hands documents over: the
// command that brings it, and what the user answers to it and to whatever
// follows.
struct Wait
{
    const char *name;
    bool changed;
    std::function<void(HandOverWait &)> command;
    // The dialog under which the documents arrive.
    Kind under;
    int handedOverUnder;
    QList<Answer> answers;
    // What the open and save dialogs give; empty: cancelled.
    const char *openChosen = "";
    bool saveOverTheSession = false;
    // The file the user's own command loads, before any handed over.
    const char *commandLoads = nullptr;
    // An address that is no file is handed over after the documents.
    bool thenAnAddress = false;
    // What the user ends with once every dialog is gone.
    enum class End { LastHandedOverOpen, SessionKept, ProgramGone } end = End::LastHandedOverOpen;
};

using End = Wait::End;

void PrintTo(const Wait &c, std::ostream *out)
{
    *out << c.name;
}

// The editor on a session of three segments, Exit's and the device
// browser's roads at hand, and sessions to hand over.
class HandOverWait : public EditorWithDevice, public ::testing::WithParamInterface<Wait>
{
public:
    void SetUp() override
    {
        main = startWithDevice(SessionImage(3).colorMode(3).field(1, BeatField, 500), QStringLiteral("First.tvq"));
        sessionPath = document().filePath();
        deviceSession = writeFileIn(deviceFolder(), QStringLiteral("Device.tvq"), SessionImage(5));
    }

    // A new session file, handed over as the desktop does.
    void handOver()
    {
        const int n = ++handedOverCount;
        lastHandedOverBytes = SessionImage(2 + n).field(1, BeatField, quint16(1000 + n));
        lastHandedOver =
            writeFileIn(folder.path(), QStringLiteral("HandedOver%1.tvq").arg(n), lastHandedOverBytes);
        handOverFromTheDesktop(lastHandedOver);
    }

    void changeACell()
    {
        clickCell(1, BeatField);
        QTest::keyClicks(grid()->CC->SpinTextField(), QStringLiteral("12.34"));
        QTest::keyClick(grid()->CC->SpinTextField(), Qt::Key_Return);
        ASSERT_TRUE(document().isModified());
    }

    void openTheColourChooser()
    {
        grid()->setListIndex(1);
        emit grid()->segmentWindowRequested(1);
        SegWindow *seg = SegWindow::instance();
        ASSERT_TRUE(showActive(*seg));
        QTest::mouseClick(seg->ChooseColorButton(), Qt::LeftButton);
    }

    MainWindow *main = nullptr;
    QString sessionPath;
    QString deviceSession;
    int handedOverCount = 0;
    QString lastHandedOver;
    QByteArray lastHandedOverBytes;
    // The diagnostic log names every file loaded, in whichever window.
    LogCapture log;
};

void trigger(MainWindow &main, const char *item)
{
    main.menuItem(QLatin1StringView(item))->trigger();
}

// Nothing the dialog is about changes while it is up; once it is gone the
// document handed over last takes the road it would have taken at once, and
// no dialog is ever shown over another. A Cancel of the unsaved-changes
// question keeps the session for every document handed over until then.
TEST_P(HandOverWait, LetsTheDialogFinishThenOpensTheLastDocument)
{
    const Wait &c = GetParam();
    if (c.changed)
        ASSERT_NO_FATAL_FAILURE(changeACell());
    const QByteArray sessionAtTheStart = document().session().Raw();
    for (Answer answer : c.answers)
        dialogs.answers.enqueue(answer);
    if (*c.openChosen)
        dialogs.openFileResults.enqueue(writeFileIn(folder.path(), QLatin1StringView(c.openChosen), SessionImage(4)));
    if (c.saveOverTheSession)
        dialogs.saveFileResults.enqueue(sessionPath);
    bool handedOver = false;
    dialogs.whileShown = [&](const FakeDialogs::Shown &shown) {
        if (shown.kind != c.under || handedOver)
            return;
        handedOver = true;
        const QString path = document().filePath();
        const QByteArray bytes = document().session().Raw();
        for (int n = 0; n < c.handedOverUnder; ++n)
            handOver();
        if (c.thenAnAddress)
            handOverFromTheDesktop(QUrl(QStringLiteral("https://example.com/Elsewhere.tvq")));
        EXPECT_EQ(document().filePath(), path);
        EXPECT_EQ(document().session().Raw(), bytes);
    };

    const qsizetype logBefore = log.lines().size();

    c.command(*this);
    // Exit is queued, and so is what waits for the last dialog.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_TRUE(handedOver);
    EXPECT_EQ(dialogs.deepestNesting, 1);
    // One question for each answer, none beyond them.
    const auto questions =
        std::count_if(dialogs.shown.cbegin(), dialogs.shown.cend(),
                      [](const FakeDialogs::Shown &shown) { return shown.kind == Kind::Question; });
    EXPECT_EQ(questions, c.answers.size());
    if (c.saveOverTheSession)
        EXPECT_EQ(fileContents(sessionPath), sessionAtTheStart);
    // The user's command loads its file first; of the documents handed
    // over, only the last is ever loaded.
    QStringList loadsExpected;
    if (c.commandLoads)
        loadsExpected << QLatin1StringView(c.commandLoads);
    switch (c.end) {
    case End::ProgramGone:
        EXPECT_FALSE(MainWindow::exists());
        break;
    case End::SessionKept:
        ASSERT_TRUE(MainWindow::exists());
        EXPECT_EQ(document().filePath(), sessionPath);
        EXPECT_EQ(document().session().Raw(), sessionAtTheStart);
        break;
    case End::LastHandedOverOpen:
        ASSERT_TRUE(MainWindow::exists());
        EXPECT_EQ(document().filePath(), lastHandedOver);
        EXPECT_EQ(document().session().Raw(), lastHandedOverBytes);
        EXPECT_FALSE(document().isModified());
        loadsExpected << QFileInfo(lastHandedOver).fileName();
        break;
    }
    QStringList loads;
    for (const QString &line : log.lines().mid(logBefore)) {
        static const QRegularExpression loaded(QStringLiteral("^File '(.*)' successfully loaded\\.$"));
        if (const QRegularExpressionMatch match = loaded.match(line); match.hasMatch())
            loads << match.captured(1);
    }
    EXPECT_EQ(loads, loadsExpected);
}

// clang-format off
const Wait Waits[] = {
    {.name = "SaveDialog", .changed = false,
     .command = [](HandOverWait &t) { trigger(*t.main, "FileSave"); },
     .under = Kind::SaveFile, .handedOverUnder = 1, .answers = {}, .saveOverTheSession = true},
    {.name = "SaveDialogOfAChangedSession", .changed = true,
     .command = [](HandOverWait &t) { trigger(*t.main, "FileSave"); },
     .under = Kind::SaveFile, .handedOverUnder = 1, .answers = {}, .saveOverTheSession = true},
    {.name = "SaveDialogThenAnAddress", .changed = false,
     .command = [](HandOverWait &t) { trigger(*t.main, "FileSave"); },
     .under = Kind::SaveFile, .handedOverUnder = 1, .answers = {}, .saveOverTheSession = true,
     .thenAnAddress = true},
    {.name = "SaveDialogThreeTimes", .changed = true,
     .command = [](HandOverWait &t) { trigger(*t.main, "FileSave"); },
     .under = Kind::SaveFile, .handedOverUnder = 3, .answers = {}, .saveOverTheSession = true},
    {.name = "SaveDialogCancelled", .changed = true,
     .command = [](HandOverWait &t) { trigger(*t.main, "FileSave"); },
     .under = Kind::SaveFile, .handedOverUnder = 2, .answers = {Answer::No}},
    {.name = "SavedMessage", .changed = true,
     .command = [](HandOverWait &t) { trigger(*t.main, "FileSave"); },
     .under = Kind::Message, .handedOverUnder = 1, .answers = {}, .saveOverTheSession = true},
    {.name = "OpensQuestion", .changed = true,
     .command = [](HandOverWait &t) { trigger(*t.main, "FileOpen"); },
     .under = Kind::Question, .handedOverUnder = 1, .answers = {Answer::No}, .openChosen = "Chosen.tvq",
     .commandLoads = "Chosen.tvq"},
    {.name = "OpensQuestionThenTheOpenDialogCancelled", .changed = true,
     .command = [](HandOverWait &t) { trigger(*t.main, "FileOpen"); },
     .under = Kind::Question, .handedOverUnder = 2, .answers = {Answer::No, Answer::No}},
    {.name = "OpenDialog", .changed = false,
     .command = [](HandOverWait &t) { trigger(*t.main, "FileOpen"); },
     .under = Kind::OpenFile, .handedOverUnder = 1, .answers = {}, .openChosen = "Chosen.tvq",
     .commandLoads = "Chosen.tvq"},
    {.name = "NewsQuestion", .changed = true,
     .command = [](HandOverWait &t) { trigger(*t.main, "FileNew"); },
     .under = Kind::Question, .handedOverUnder = 1, .answers = {Answer::Cancel, Answer::No}},
    {.name = "ExitsQuestionAnsweredNo", .changed = true,
     .command = [](HandOverWait &t) { trigger(*t.main, "FileQuit"); },
     .under = Kind::Question, .handedOverUnder = 1, .answers = {Answer::No}, .end = End::ProgramGone},
    {.name = "ExitsQuestionCancelled", .changed = true,
     .command = [](HandOverWait &t) { trigger(*t.main, "FileQuit"); },
     .under = Kind::Question, .handedOverUnder = 1, .answers = {Answer::Cancel, Answer::No}},
    {.name = "ClosingTheWindowsQuestion", .changed = true,
     .command = [](HandOverWait &t) {
         trigger(*t.main, "ToolsBrowser");
         t.main->close();
     },
     .under = Kind::Question, .handedOverUnder = 1, .answers = {Answer::No}, .end = End::ProgramGone},
    {.name = "DeviceBrowsersQuestion", .changed = true,
     .command = [](HandOverWait &t) {
         trigger(*t.main, "ToolsBrowser");
         BrowserWindow::instance()->OpenFile(QFileInfo(t.deviceSession));
     },
     .under = Kind::Question, .handedOverUnder = 1, .answers = {Answer::No}, .commandLoads = "Device.tvq"},
    {.name = "ColourChooser", .changed = false,
     .command = [](HandOverWait &t) { t.openTheColourChooser(); },
     .under = Kind::Color, .handedOverUnder = 1, .answers = {}},
    {.name = "QuestionOfAHandedOverDocument", .changed = true,
     .command = [](HandOverWait &t) { t.handOver(); },
     .under = Kind::Question, .handedOverUnder = 2, .answers = {Answer::No}},
    {.name = "QuestionOfAHandedOverDocumentCancelled", .changed = true,
     .command = [](HandOverWait &t) { t.handOver(); },
     .under = Kind::Question, .handedOverUnder = 2, .answers = {Answer::Cancel}, .end = End::SessionKept},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Dialogs, HandOverWait, ::testing::ValuesIn(Waits), CaseName());

} // namespace
