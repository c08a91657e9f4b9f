/*
 * Tests, through the full main window, what happens to a value typed into the segment window. The
 * value must be clamped, shown and stored whichever way the user leaves. A pop-up over the field
 * must leave the typed text alone, and a half-typed value must count as an unsaved change.
 * TypingInTheSegmentWindow opens the window on row 1 and types into the chosen spin control. Each
 * suite then crosses the typed fields with the ways out or the pop-ups, or runs each file command
 * that asks before discarding changes.
 */
#include "controls/navigator.h"
#include "controls/spincontrol.h"
#include "grid/customlistbox.h"
#include "session/tvqsession.h"
#include "tests/support/activewindow.h"
#include "tests/support/popups.h"
#include "tests/support/testnames.h"
#include "tests/windows/mainwindowfixture.h"
#include "windows/segwindow.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A spin control reached through a SegWindow member-function pointer, the field it edits, the text
// typed, the text shown after clamping, and the value stored.
struct TypedField
{
    const char *name;
    SpinControl *(SegWindow::*spin)() const;
    int field;
    const char *typed;
    const char *shown;
    quint16 stored;
};

struct WayOut
{
    const char *name;
    // Leaves the field or the window in one way, given the segment window and the main window.
    std::function<void(SegWindow &, MainWindow &)> leave;
};

// Each typed value is above its field's range: 700 s and 700.5 Hz clamp to 655.00, stored as
// 65500, and 999 clamps to 100%, stored as 255.
const TypedField Fields[] = {
    {"Time", &SegWindow::SpinSegTime, 0, "700", "655.00", 65500},
    {"Percent", &SegWindow::SpinVolume, 9, "999", "100%", 255},
    {"Pitch", &SegWindow::SpinPitchL, 2, "700.5", "655.00", 65500},
};

const WayOut WaysOut[] = {
    {"TabThenClose",
     [](SegWindow &seg, MainWindow &) {
         // Tab moves focus off the field before the window closes.
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
         seg.close();
     }},
    {"ClickIntoTheMainWindow",
     [](SegWindow &, MainWindow &main) {
         // Clicks near the grid's top-left corner, then activates the main window as that click
         // would.
         QTest::mouseClick(main.SessionTable()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
         showActive(main);
     }},
    {"LosingTheActivation", [](SegWindow &, MainWindow &main) { showActive(main); }},
    {"Closing", [](SegWindow &seg, MainWindow &) { seg.close(); }},
    {"Navigator",
     [](SegWindow &seg, MainWindow &) { QTest::mouseClick(seg.SegNavigator()->NextButton(), Qt::LeftButton); }},
    {"SaveCommand", [](SegWindow &, MainWindow &main) { main.menuItem(QStringLiteral("FileSave"))->trigger(); }},
};

void PrintTo(const TypedField &c, std::ostream *out)
{
    *out << c.name;
}
void PrintTo(const WayOut &c, std::ostream *out)
{
    *out << c.name;
}

// The editor on a session of three segments, with the segment window open
// and active on row 1.
class TypingInTheSegmentWindow : public MainWindowFixture
{
protected:
    // Types the field's value into its spin control, as the user does.
    void typeInto(const TypedField &typed)
    {
        // Three segments with row 1's time set to 1000, and the header length derived from the
        // times.
        main = start(SessionImage(3).field(1, 0, 1000).lengthFromTimes());
        grid()->setListIndex(1);
        emit grid()->segmentWindowRequested(1);
        seg = SegWindow::instance();
        ASSERT_TRUE(showActive(*seg));
        // Calls through the member-function pointer to reach the chosen spin control's line edit.
        text = (seg->*typed.spin)()->SpinText();
        text->setFocus();
        // Selecting the old text first makes the typed keys replace it.
        text->selectAll();
        QTest::keyClicks(text, QLatin1StringView(typed.typed));
        // Typing alone must not clamp; the raw text stays until the field is left.
        ASSERT_EQ(text->text(), QLatin1StringView(typed.typed));
    }

    MainWindow *main = nullptr;
    SegWindow *seg = nullptr;
    QLineEdit *text = nullptr;
};

using Case = std::tuple<TypedField, WayOut>;

class TypedValueLeavingTheSegmentWindow : public TypingInTheSegmentWindow, public ::testing::WithParamInterface<Case>
{};

// However a typed value leaves, it reaches the grid clamped and formatted as
// the spin control shows it, and the session stores what the grid shows.
TEST_P(TypedValueLeavingTheSegmentWindow, ReachesTheGridWithinTheFieldsRange)
{
    const auto &[typed, way] = GetParam();
    ASSERT_NO_FATAL_FAILURE(typeInto(typed));

    // Queues a save path so the SaveCommand way has a file to save to; the other ways leave it
    // unused.
    dialogs.saveFileResults.enqueue(folder.filePath(QStringLiteral("Saved.tvq")));
    way.leave(*seg, *main);
    // Delivers deferred deletes so that a closed window is destroyed before the grid and the
    // session are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(grid()->Cell(1, grid()->FindColByField(typed.field)), QLatin1StringView(typed.shown));
    EXPECT_EQ(document().storedValue(1, typed.field), std::optional<quint16>(typed.stored));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryWayOut, TypedValueLeavingTheSegmentWindow,
                         ::testing::Combine(::testing::ValuesIn(Fields), ::testing::ValuesIn(WaysOut)),
                         (PairedCaseName<0, 1>{"By"}));
// clang-format on

using PopUpCase = std::tuple<TypedField, PopUp>;

class TypedValueUnderAPopUp : public TypingInTheSegmentWindow, public ::testing::WithParamInterface<PopUpCase>
{};

// A pop-up over the field leaves the typed text as it stands and writes
// nothing; leaving the field afterwards clamps it, and closing commits it.
TEST_P(TypedValueUnderAPopUp, StaysAsTypedUntilTheFieldIsLeft)
{
    const auto &[typed, popUp] = GetParam();
    ASSERT_NO_FATAL_FAILURE(typeInto(typed));
    const int column = grid()->FindColByField(typed.field);
    const QString cellBefore = grid()->Cell(1, column);
    const std::optional<quint16> storedBefore = document().storedValue(1, typed.field);
    // Records the cell, the stored value and the undo count to show that the pop-up changes none
    // of them.
    const int undoSteps = document().undoCount();

    ASSERT_TRUE(popUp.openAndClose(text));
    EXPECT_EQ(text->text(), QLatin1StringView(typed.typed));
    EXPECT_TRUE(text->hasFocus());
    ASSERT_TRUE(SegWindow::exists());
    EXPECT_EQ(grid()->Cell(1, column), cellBefore);
    EXPECT_EQ(document().storedValue(1, typed.field), storedBefore);
    EXPECT_EQ(document().undoCount(), undoSteps);

    // Tab leaves the field, which clamps the text, and only the close writes the value to the grid
    // and the session.
    QTest::keyClick(text, Qt::Key_Tab);
    EXPECT_EQ(text->text(), QLatin1StringView(typed.shown));
    seg->close();
    EXPECT_EQ(grid()->Cell(1, column), QLatin1StringView(typed.shown));
    EXPECT_EQ(document().storedValue(1, typed.field), std::optional<quint16>(typed.stored));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryPopUp, TypedValueUnderAPopUp,
                         ::testing::Combine(::testing::ValuesIn(Fields), ::testing::ValuesIn(PopUps)),
                         (PairedCaseName<0, 1>{"Under"}));
// clang-format on

struct AskingAction
{
    const char *name;
    std::function<void(MainWindow &)> act;
};

void PrintTo(const AskingAction &c, std::ostream *out)
{
    *out << c.name;
}

class HalfTypedSegmentValue : public MainWindowFixture, public ::testing::WithParamInterface<AskingAction>
{};

// A value typed into the segment window and not yet written back is an
// unsaved change, even of a session that has none otherwise.
TEST_P(HalfTypedSegmentValue, IsAskedAboutAndKeptOnCancel)
{
    // Row 1's beat field holds 500, and the session starts unmodified.
    MainWindow *main = start(SessionImage(3).field(1, 1, 500));
    const QString path = document().filePath();
    grid()->setListIndex(1);
    emit grid()->segmentWindowRequested(1);
    SegWindow *seg = SegWindow::instance();
    ASSERT_TRUE(showActive(*seg));
    QLineEdit *beat = seg->SpinBeat()->SpinText();
    beat->setFocus();
    beat->selectAll();
    QTest::keyClicks(beat, QStringLiteral("12.5"));
    // Typing alone does not mark the document modified, yet the question must still be asked.
    ASSERT_FALSE(document().isModified());
    // Cancel is the answer to the unsaved-changes question.
    dialogs.answers.enqueue(Dialogs::Answer::Cancel);

    GetParam().act(*main);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Exactly one question is shown. After Cancel the main window, the file path and the typed
    // value all remain, with the value now written back as 12.50 and 1250.
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown.first().kind, FakeDialogs::Shown::Kind::Question);
    EXPECT_TRUE(dialogs.shown.first().text.startsWith(QStringLiteral("File Not Saved!")));
    ASSERT_TRUE(MainWindow::exists());
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(document().filePath(), path);
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(grid()->Cell(1, grid()->FindColByField(1)), QStringLiteral("12.50"));
    EXPECT_EQ(document().storedValue(1, 1), std::optional<quint16>(1250));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(FileCommands, HalfTypedSegmentValue, ::testing::Values(
    AskingAction{"Exit", [](MainWindow &main) {
        main.menuItem(QStringLiteral("FileQuit"))->trigger();
        QCoreApplication::processEvents(); // the quit command is queued
    }},
    AskingAction{"New", [](MainWindow &main) { main.menuItem(QStringLiteral("FileNew"))->trigger(); }},
    AskingAction{"Open", [](MainWindow &main) { main.menuItem(QStringLiteral("FileOpen"))->trigger(); }},
    AskingAction{"ClosingTheMainWindow", [](MainWindow &main) { main.close(); }}),
    CaseName());
// clang-format on

} // namespace
