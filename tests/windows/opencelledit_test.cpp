#include "device/browserwindow.h"
#include "device/globals.h"
#include "grid/customcell.h"
#include "grid/customlistbox.h"
#include "tests/windows/mainwindowfixture.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int Rows = 40;
constexpr int EditedRow = 1;
constexpr int BeatField = 1;
constexpr int WaveField = 10;

// A cell edit left open, and what the session holds once it is committed.
struct OpenEdit
{
    const char *name;
    int field;
    // Rows besides the edited one whose cells the edit takes too.
    QList<int> extraRows;
    // Typed into the spin field; empty: the drop-down steps one entry down.
    const char *typed;
    bool scrolledAway;
    quint16 committed;
};

// A command that saves, closes or replaces the session, with what it needs
// answered besides the save dialog.
struct Command
{
    const char *name;
    bool asks;
    std::function<void(MainWindow &, const QString &deviceSession)> run;
};

const OpenEdit Edits[] = {
    {"Number", BeatField, {}, "12.34", false, 1234},
    {"Name", WaveField, {}, "", false, 2},
    {"NumberInSeveralCells", BeatField, {2, 0}, "12.34", false, 1234},
    {"NumberScrolledAway", BeatField, {}, "12.34", true, 1234},
};

const Command Commands[] = {
    {"Save", false, [](MainWindow &main, const QString &) { main.menuItem(QStringLiteral("FileSave"))->trigger(); }},
    {"New", true, [](MainWindow &main, const QString &) { main.menuItem(QStringLiteral("FileNew"))->trigger(); }},
    {"Open", true, [](MainWindow &main, const QString &) { main.menuItem(QStringLiteral("FileOpen"))->trigger(); }},
    {"Exit", true,
     [](MainWindow &main, const QString &) {
         main.menuItem(QStringLiteral("FileQuit"))->trigger();
         QCoreApplication::processEvents(); // the quit command is queued
     }},
    {"ClosingTheWindow", true, [](MainWindow &main, const QString &) { main.close(); }},
    {"OpeningFromTheDevice", true,
     [](MainWindow &main, const QString &deviceSession) {
         main.menuItem(QStringLiteral("ToolsBrowser"))->trigger();
         ASSERT_TRUE(BrowserWindow::exists());
         BrowserWindow::instance()->OpenFile(QFileInfo(deviceSession));
     }},
};

void PrintTo(const OpenEdit &c, std::ostream *out)
{
    *out << c.name;
}
void PrintTo(const Command &c, std::ostream *out)
{
    *out << c.name;
}

using Case = std::tuple<Command, OpenEdit>;

class OpenCellEditBeforeACommand : public MainWindowFixture, public ::testing::WithParamInterface<Case>
{
protected:
    void SetUp() override
    {
        before = SessionImage(Rows);
        for (int row = 0; row < Rows; ++row)
            before.field(row, BeatField, 500).field(row, WaveField, 1);
        main = start(before);
        QDir(folder.path()).mkdir(QStringLiteral("device"));
        deviceSession =
            writeFileIn(folder.filePath(QStringLiteral("device")), QStringLiteral("Device.tvq"), SessionImage(2));
        Globals::TavaniVols().append(Volume{folder.filePath(QStringLiteral("device")), QStringLiteral("TAVANI"),
                                            QStringLiteral("/dev/sdz1"), true});
        main->EnableItems();
    }
    void TearDown() override
    {
        if (BrowserWindow::exists())
            BrowserWindow::instance()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BrowserWindow::setEditor({});
        Globals::resetDeviceLists();
    }

    void click(int row, int field, Qt::KeyboardModifiers modifiers = {})
    {
        const QModelIndex cell = grid()->model()->index(row, grid()->FindColByField(field));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, modifiers, grid()->visualRect(cell).center());
    }

    // Opens the edit and types into it, leaving it open.
    void type(const OpenEdit &edit)
    {
        click(EditedRow, edit.field);
        ASSERT_EQ(grid()->CurrentRow(), EditedRow);
        for (int row : edit.extraRows)
            click(row, edit.field, Qt::ControlModifier);
        ASSERT_EQ(grid()->SelectedCells().size(), edit.extraRows.size());
        if (edit.field == WaveField)
            QTest::keyClick(grid()->CC, Qt::Key_Down);
        else
            QTest::keyClicks(grid()->CC->SpinTextField(), QLatin1StringView(edit.typed));
        if (edit.scrolledAway) {
            grid()->setScrollPosition(Rows - 5);
            ASSERT_FALSE(grid()->editedCellInSight());
        }
        ASSERT_EQ(grid()->CurrentRow(), EditedRow);
        ASSERT_EQ(document().undoCount(), 0);
        ASSERT_FALSE(document().isModified());
    }

    SessionImage before{0};
    MainWindow *main = nullptr;
    QString deviceSession;
};

// The typed value reaches the session as Return would commit it, in one undo
// step, before the command looks at the session: the question is asked, and
// the file written holds the value.
TEST_P(OpenCellEditBeforeACommand, CommitsItFirst)
{
    const auto &[command, edit] = GetParam();
    ASSERT_NO_FATAL_FAILURE(type(edit));

    const QString saved = folder.filePath(QStringLiteral("Saved.tvq"));
    if (command.asks)
        dialogs.answers.enqueue(Dialogs::Answer::Yes);
    dialogs.saveFileResults.enqueue(saved);
    int undoStepsWhenSaving = -1;
    dialogs.whileShown = [&](const FakeDialogs::Shown &shown) {
        if (shown.kind == FakeDialogs::Shown::Kind::SaveFile)
            undoStepsWhenSaving = document().undoCount();
    };
    command.run(*main, deviceSession);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_FALSE(dialogs.shown.isEmpty());
    EXPECT_EQ(dialogs.shown.first().kind,
              command.asks ? FakeDialogs::Shown::Kind::Question : FakeDialogs::Shown::Kind::SaveFile);
    EXPECT_EQ(undoStepsWhenSaving, 1);
    SessionImage expected = before;
    for (int row : QList<int>{EditedRow} + edit.extraRows)
        expected.field(row, edit.field, edit.committed);
    EXPECT_EQ(fileContents(saved), expected.bytes());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryCommand, OpenCellEditBeforeACommand,
                         ::testing::Combine(::testing::ValuesIn(Commands), ::testing::ValuesIn(Edits)),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             return std::string(std::get<0>(info.param).name) + "With" + std::get<1>(info.param).name;
                         });
// clang-format on

} // namespace
