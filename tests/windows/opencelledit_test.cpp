#include "app/mainmenubar.h"
#include "device/browserwindow.h"
#include "grid/customcell.h"
#include "grid/customlistbox.h"
#include "tests/support/testnames.h"
#include "tests/windows/editorwithdevice.h"
#include "windows/segwindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int Rows = 40;
constexpr int BeatField = 1;
constexpr int WaveField = 10;
constexpr int SegmentWindowRow = 30;

// A cell edit left open, and what the session holds once it is committed.
struct OpenEdit
{
    const char *name;
    int field;
    int row = 1;
    // Cells of the column clicked into the edit with the modifier: each
    // with Ctrl, with Shift the range up to the last.
    Qt::KeyboardModifier joining = Qt::ControlModifier;
    QList<int> joined = {};
    // Typed into the spin field; none: the drop-down steps one entry down.
    const char *typed = nullptr;
    bool scrolledAway = false;
    // The segment window shows another row, so the command also writes it back.
    bool segmentWindowOpen = false;
    quint16 committed = 0;
};

// Every row the edit's commit writes.
QList<int> writtenRows(const OpenEdit &edit)
{
    if (edit.joining == Qt::ShiftModifier && !edit.joined.isEmpty()) {
        QList<int> rows;
        for (int row = std::min(edit.row, edit.joined.last()); row <= std::max(edit.row, edit.joined.last()); ++row)
            rows << row;
        return rows;
    }
    return QList<int>{edit.row} + edit.joined;
}

// A command that saves, closes or replaces the session, with what it needs
// answered besides the save dialog.
struct Command
{
    const char *name;
    bool asks;
    std::function<void(MainWindow &, const QString &deviceSession)> run;
};

// clang-format off
const OpenEdit Edits[] = {
    {.name = "Number", .field = BeatField, .typed = "12.34", .committed = 1234},
    {.name = "Name", .field = WaveField, .committed = 2},
    {.name = "NumberInSeveralCells", .field = BeatField, .joined = {2, 0}, .typed = "12.34", .committed = 1234},
    {.name = "NumberScrolledAway", .field = BeatField, .typed = "12.34", .scrolledAway = true, .committed = 1234},
    {.name = "NumberInTheFirstRow", .field = BeatField, .row = 0, .typed = "12.34", .committed = 1234},
    {.name = "NameInTheFirstRow", .field = WaveField, .row = 0, .committed = 2},
    {.name = "NumberInSeveralCellsWithTheSegmentWindowOpen", .field = BeatField, .joined = {2, 0},
     .typed = "12.34", .segmentWindowOpen = true, .committed = 1234},
    {.name = "NumberInACellRangeWithTheSegmentWindowOpen", .field = BeatField, .joining = Qt::ShiftModifier,
     .joined = {4}, .typed = "12.34", .segmentWindowOpen = true, .committed = 1234},
};
// clang-format on

const Command Commands[] = {
    {"Save", false, [](MainWindow &main, const QString &) { main.menuItem(QStringLiteral("FileSave"))->trigger(); }},
    {"New", true, [](MainWindow &main, const QString &) { main.menuItem(QStringLiteral("FileNew"))->trigger(); }},
    {"Open", true, [](MainWindow &main, const QString &) { main.menuItem(QStringLiteral("FileOpen"))->trigger(); }},
    {"Exit", true,
     [](MainWindow &main, const QString &) {
         // The other windows close in no set order; the segment window
         // first of them is the order that loses the grid's extra cells,
         // unless Exit closes the main window before them all.
         qobject_cast<MainMenuBar *>(main.menuBar())->setClosingOfTheOtherWindows([] {
             SegWindow::closeIfOpen();
             QApplication::closeAllWindows();
         });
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

// Rows alike: every beat 5.00 Hz, every sound waveform the second name.
SessionImage sessionOf(int rows)
{
    SessionImage image(rows);
    for (int row = 0; row < rows; ++row)
        image.field(row, BeatField, 500).field(row, WaveField, 1);
    return image;
}

class OpenCellEdit : public EditorWithDevice
{
protected:
    void SetUp() override
    {
        before = sessionOf(Rows);
        main = startWithDevice(before);
        deviceSession = writeFileIn(deviceFolder(), QStringLiteral("Device.tvq"), SessionImage(2));
    }

    // Opens the edit and types into it, leaving it open.
    void type(const OpenEdit &edit)
    {
        if (edit.segmentWindowOpen) {
            grid()->openSegmentWindowOn(SegmentWindowRow);
            ASSERT_TRUE(SegWindow::exists());
        }
        clickCell(edit.row, edit.field);
        ASSERT_EQ(grid()->CurrentRow(), edit.row);
        for (int row : edit.joined)
            clickCell(row, edit.field, edit.joining);
        if (edit.typed)
            QTest::keyClicks(grid()->CC->SpinTextField(), QLatin1StringView(edit.typed));
        else
            QTest::keyClick(grid()->CC, Qt::Key_Down);
        if (edit.scrolledAway) {
            grid()->setScrollPosition(Rows - 5);
            ASSERT_FALSE(grid()->editedCellInSight());
        }
        ASSERT_EQ(grid()->CurrentRow(), edit.row);
        ASSERT_EQ(document().undoCount(), 0);
        ASSERT_FALSE(document().isModified());
    }

    SessionImage before{0};
    MainWindow *main = nullptr;
    QString deviceSession;
};

using Case = std::tuple<Command, OpenEdit>;

class OpenCellEditBeforeACommand : public OpenCellEdit, public ::testing::WithParamInterface<Case>
{};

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
    for (int row : writtenRows(edit))
        expected.field(row, edit.field, edit.committed);
    EXPECT_EQ(fileContents(saved), expected.bytes());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryCommand, OpenCellEditBeforeACommand,
                         ::testing::Combine(::testing::ValuesIn(Commands), ::testing::ValuesIn(Edits)),
                         (PairedCaseName<0, 1>{"With"}));
// clang-format on

// A command that appends a segment.
struct Adding
{
    const char *name;
    std::function<void(MainWindow &)> add;
};

void PrintTo(const Adding &c, std::ostream *out)
{
    *out << c.name;
}

const Adding Addings[] = {
    {"AddButton", [](MainWindow &main) { QTest::mouseClick(main.AddButton(), Qt::LeftButton); }},
    {"EditAddSegment", [](MainWindow &main) { main.menuItem(QStringLiteral("EditAdd"))->trigger(); }},
};

using AddingCase = std::tuple<Adding, OpenEdit>;

class OpenCellEditBeforeAdding : public OpenCellEdit, public ::testing::WithParamInterface<AddingCase>
{};

// Adding a segment ends an open cell edit without writing it: the typed value
// never reaches the session, neither with the new row nor with a later
// commit such as a save's.
TEST_P(OpenCellEditBeforeAdding, DropsItForGood)
{
    const auto &[adding, edit] = GetParam();
    ASSERT_NO_FATAL_FAILURE(type(edit));

    adding.add(*main);

    EXPECT_EQ(grid()->CurrentRow(), -1);
    EXPECT_EQ(document().undoCount(), 1);
    EXPECT_EQ(document().session().Raw(), sessionOf(Rows + 1).bytes());
    const QString saved = folder.filePath(QStringLiteral("Saved.tvq"));
    dialogs.saveFileResults.enqueue(saved);
    main->menuItem(QStringLiteral("FileSave"))->trigger();
    EXPECT_EQ(fileContents(saved), sessionOf(Rows + 1).bytes());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryEdit, OpenCellEditBeforeAdding,
                         ::testing::Combine(::testing::ValuesIn(Addings), ::testing::ValuesIn(Edits)),
                         (PairedCaseName<0, 1>{"With"}));
// clang-format on

} // namespace
