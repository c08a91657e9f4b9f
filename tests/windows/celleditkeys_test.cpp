/*
 * Checks that while a grid cell's editor is open, keys reach only that editor. A parameterized
 * suite crosses four editor states with eleven keys. After one key it checks that the raw session
 * bytes, undo count, colour-control-mode pop-up, current row, selection, scroll position and focus
 * are all unchanged. Further tests cover an editor scrolled out of sight, which still takes typing
 * and Return, and Ctrl+Z in an editor, which undoes typed text first and otherwise the last
 * committed edit. SetUp loads a 200-row session, and open() brings the editor into the chosen
 * state.
 */
#include "grid/customcell.h"
#include "grid/customlistbox.h"
#include "session/tvqsession.h"
#include "tests/support/testnames.h"
#include "tests/windows/mainwindowfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// The states the editor can be in when the key arrives: shown, scrolled out of sight, a drop-down
// cell's editor, or a spin editor whose up arrow has just been clicked.
enum class EditState { Visible, ScrolledAway, DropDown, ArrowsClicked };

struct KeyCase
{
    const char *name;
    Qt::Key key;
    // The text sent with the key, empty for keys that type nothing.
    const char *text;
};

const KeyCase Keys[] = {
    {"Left", Qt::Key_Left, ""},    {"Right", Qt::Key_Right, ""},   {"Home", Qt::Key_Home, ""},
    {"End", Qt::Key_End, ""},      {"PageUp", Qt::Key_PageUp, ""}, {"PageDown", Qt::Key_PageDown, ""},
    {"Space", Qt::Key_Space, " "}, {"LetterS", Qt::Key_S, "s"},    {"Digit5", Qt::Key_5, "5"},
    {"Up", Qt::Key_Up, ""},        {"Down", Qt::Key_Down, ""},
};

struct StateCase
{
    EditState state;
    const char *name;
};

const StateCase States[] = {
    {EditState::Visible, "Visible"},
    {EditState::ScrolledAway, "ScrolledAway"},
    {EditState::DropDown, "DropDown"},
    {EditState::ArrowsClicked, "ArrowsClicked"},
};

// Lets googletest name a case by its name in failure output.
void PrintTo(const KeyCase &c, std::ostream *out)
{
    *out << c.name;
}
void PrintTo(const StateCase &c, std::ostream *out)
{
    *out << c.name;
}

using Case = std::tuple<StateCase, KeyCase>;

// A session long enough to scroll, with the colour-control-mode pop-up next
// in the focus chain after the grid.
class KeysWithAnOpenEdit : public MainWindowFixture, public ::testing::WithParamInterface<Case>
{
protected:
    // Row 2 holds 200 in field 1, shown as "2.00".
    static constexpr int EditedRow = 2;

    void SetUp() override
    {
        // Field 1 of each row holds 100 times the row number and field 10 holds 1. The colour mode
        // of 2 is the pop-up index the key tests expect to stay selected.
        SessionImage image(200);
        image.colorMode(2);
        for (int row = 0; row < 200; ++row)
            image.field(row, 1, quint16(100 * row)).field(row, 10, 1);
        window = start(image);
        window->activateWindow();
        // Key events need an active window, so SetUp fails early if the window never becomes
        // active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    void open(EditState state)
    {
        // The drop-down state opens the editor on field 10; every other state opens it on field 1.
        clickCell(EditedRow, state == EditState::DropDown ? 10 : 1);
        ASSERT_EQ(grid()->CurrentRow(), EditedRow);
        if (state == EditState::ScrolledAway) {
            // At scroll position 150 the edited row 2 is out of view, and so is its editor.
            grid()->setScrollPosition(150);
            // The view scrolls its editor with the cell, out of sight.
            ASSERT_FALSE(grid()->editedCellInSight());
        }
        if (state == EditState::ArrowsClicked) {
            // One click on the first tool button of the arrows raises row 2's 2.00 to 3.00.
            auto *up = grid()->CC->SpinUpDownArrows()->findChildren<QToolButton *>().first();
            QTest::mouseClick(up, Qt::LeftButton);
            ASSERT_EQ(grid()->CC->SpinTextField()->text(), QStringLiteral("3.00"));
        }
    }

    MainWindow *window = nullptr;
};

// Whatever the key, the open edit keeps the keyboard: no other control, and
// not the grid behind it, acts on it.
TEST_P(KeysWithAnOpenEdit, ReachNothingButTheEdit)
{
    const auto &[state, key] = GetParam();
    open(state.state);
    // The session bytes and scroll position are snapshotted here and compared after the key.
    const QByteArray image = document().session().Raw();
    const int scroll = grid()->ScrollPosition();
    QWidget *focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    // Focus must start on the grid or inside the editor.
    EXPECT_TRUE(focused == grid() || grid()->CC->isAncestorOf(focused) || focused == grid()->CC);

    QTest::keyClick(focused, key.key, {}, -1);

    EXPECT_EQ(document().session().Raw(), image);
    EXPECT_EQ(document().undoCount(), 0);
    EXPECT_EQ(window->CCMPopup()->currentIndex(), 2);
    EXPECT_EQ(grid()->CurrentRow(), EditedRow);
    EXPECT_EQ(grid()->SelCount(), 0);
    EXPECT_EQ(grid()->ScrollPosition(), scroll);
    // Space opens the drop-down's own list, which has the keys while it shows.
    if (QWidget *list = QApplication::activePopupWidget()) {
        // The active pop-up and the drop-down's view must lie on one line of ancestry, either way
        // round. The list is then closed so that the focus check sees the editor again.
        EXPECT_TRUE(grid()->CC->DropDown()->view()->isAncestorOf(list)
                    || list->isAncestorOf(grid()->CC->DropDown()->view()));
        grid()->CC->DropDown()->hidePopup();
    }
    EXPECT_EQ(QApplication::focusWidget(), focused);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, KeysWithAnOpenEdit, ::testing::Combine(::testing::ValuesIn(States), ::testing::ValuesIn(Keys)),
                         (PairedCaseName<0, 1>{""}));
// clang-format on

using EditScrolledAway = KeysWithAnOpenEdit;

TEST_F(EditScrolledAway, TypedKeysReachItsTextAndItShowsAgainWithTheKeyboard)
{
    // Home then "1" puts the digit before the hidden editor's "2.00", giving "12.00". Scrolling
    // back must show the editor with focus and that text.
    open(EditState::ScrolledAway);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
    grid()->setScrollPosition(0);
    EXPECT_TRUE(grid()->editedCellInSight());
    EXPECT_TRUE(grid()->CC->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), grid()->CC->SpinTextField());
    EXPECT_EQ(grid()->CC->SpinTextField()->text(), QStringLiteral("12.00"));
}

TEST_F(EditScrolledAway, ReturnCommitsItAndOpensTheNextRow)
{
    open(EditState::ScrolledAway);
    // Up raises the hidden editor from 2.00 to 3.00, and Return commits that to row 2 and moves
    // the current row to row 3.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(grid()->Cell(EditedRow, grid()->FindColByField(1)), QStringLiteral("3.00"));
    EXPECT_EQ(grid()->CurrentRow(), EditedRow + 1);
    EXPECT_EQ(document().session().Header().Value(4), 2);
}

using UndoKey = KeysWithAnOpenEdit;

// Return commits and opens the next row's editor, so an editor is nearly
// always open: Ctrl+Z there must still reach the session's undo.
TEST_F(UndoKey, InAnEditorWithNothingTypedUndoesTheLastEdit)
{
    clickCell(EditedRow, 1);
    // Typing "4" and pressing Return commits one undoable edit and opens the next row's editor
    // with nothing typed in it.
    QTest::keyClicks(grid()->CC->SpinTextField(), QStringLiteral("4"));
    QTest::keyClick(grid()->CC->SpinTextField(), Qt::Key_Return);
    ASSERT_EQ(document().undoCount(), 1);
    ASSERT_EQ(grid()->CurrentRow(), EditedRow + 1);

    // With nothing typed, Ctrl+Z must reach the session's undo, which empties the undo stack and
    // restores row 2 to 2.00.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);

    EXPECT_EQ(document().undoCount(), 0);
    EXPECT_EQ(grid()->Cell(EditedRow, grid()->FindColByField(1)), QStringLiteral("2.00"));
}

TEST_F(UndoKey, InAnEditorWithTypedTextUndoesTheTyping)
{
    clickCell(EditedRow, 1);
    QTest::keyClicks(grid()->CC->SpinTextField(), QStringLiteral("4"));
    QTest::keyClick(grid()->CC->SpinTextField(), Qt::Key_Return);
    // Row 3 holds 300, shown as "3.00". Ctrl+Z after typing "7" must bring that text back while
    // leaving the one committed edit on the undo stack.
    QTest::keyClicks(grid()->CC->SpinTextField(), QStringLiteral("7"));
    ASSERT_EQ(grid()->CC->SpinTextField()->text(), QStringLiteral("7"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);

    EXPECT_EQ(grid()->CC->SpinTextField()->text(), QStringLiteral("3.00"));
    EXPECT_EQ(document().undoCount(), 1);
    EXPECT_EQ(grid()->CurrentRow(), EditedRow + 1);
}

} // namespace
