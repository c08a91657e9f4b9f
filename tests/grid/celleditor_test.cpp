/*
 * Tests the grid's cell editor, reached as grid.CC. Each test loads a session of a few rows
 * through the fixture, then opens the editor with StartEditingCell or a click. It drives the
 * editor's line field, drop-down or arrow buttons with simulated keys and mouse clicks. It then
 * checks the grid's current cell, the cell texts, the stored segment values and the fixture's undo
 * count. The table-driven suites take parameter structs, and each struct's PrintTo together with
 * CaseName gives every case a readable name in test output.
 */
#include "tests/grid/gridfixture.h"

#include "grid/customcell.h"
#include "tests/support/testnames.h"
#include "tests/support/typing.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

// One row of the key table: the cell to open, the text typed before the key, the key and its
// modifiers, a column squeezed to zero width beforehand, and what must hold afterwards.
struct KeyCase
{
    const char *name;
    int row;
    int column;
    const char *typed; // nullptr: type nothing
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int hiddenColumn; // -1: none
    // The cell the grid reports as current after the key, which is where the editor must now sit.
    int newRow;
    int newColumn;
    // Text the originally opened cell must show afterwards, committed or not; on an uncommitted
    // key it is simply the loaded value.
    const char *startCellText;
    // Expected number of undo entries: one when the key committed a change, zero when it only
    // moved or dropped the typing.
    int undoCount;
};

// Google Test prints a parameter with this overload in test names and failures, so only the case
// name is shown instead of the struct's bytes.
void PrintTo(const KeyCase &c, std::ostream *out)
{
    *out << c.name;
}

// An empty modifier set, so table rows can name "no modifier" and Shift side by side.
constexpr Qt::KeyboardModifiers None{};
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;

class EditorKeys : public GridFixture, public ::testing::WithParamInterface<KeyCase>
{};

TEST_P(EditorKeys, CommitAndMoveTheEditor)
{
    const KeyCase &c = GetParam();
    load(6);
    // Zero width hides the column; with column 4 hidden, Tab from column 3 must land on 5 and
    // Shift+Tab from 5 on 3.
    if (c.hiddenColumn >= 0)
        grid.setWidthActual(c.hiddenColumn, 0);
    grid.StartEditingCell(c.row, c.column);
    QLineEdit *field = grid.CC->SpinTextField();
    // With nothing typed, the key acts on the loaded text, so the cell keeps its value and no undo
    // entry may appear.
    if (c.typed)
        QTest::keyClicks(field, QString::fromLatin1(c.typed));
    QTest::keyClick(field, c.key, c.modifiers);
    EXPECT_EQ(grid.CurrentRow(), c.newRow);
    EXPECT_EQ(grid.CurrentColumn(), c.newColumn);
    // The editor stays open at the new cell even when the key could not move it, as on the last
    // column or the first row.
    EXPECT_TRUE(grid.CC->isVisible());
    // For example, TabCommitsAndMovesRight types 7 in (1,3) and expects "7.00", and typing 700
    // there is expected to commit as "655.35".
    EXPECT_EQ(grid.Cell(c.row, c.column), QString::fromLatin1(c.startCellText));
    EXPECT_EQ(undoCount(), c.undoCount);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, EditorKeys, ::testing::Values(
    KeyCase{"TabCommitsAndMovesRight", 1, 3, "7", Qt::Key_Tab, None, -1, 1, 4, "7.00", 1},
    KeyCase{"ShiftTabMovesLeftWithoutChange", 1, 3, nullptr, Qt::Key_Tab, Shift, -1, 1, 2, "2.00", 0},
    KeyCase{"BacktabMovesLeft", 1, 3, nullptr, Qt::Key_Backtab, Shift, -1, 1, 2, "2.00", 0},
    KeyCase{"TabStaysOnTheLastColumn", 1, 20, "20", Qt::Key_Tab, None, -1, 1, 20, "20%", 1},
    KeyCase{"ShiftTabStaysOnColumn1", 2, 1, nullptr, Qt::Key_Tab, Shift, -1, 2, 1, "2.00", 0},
    KeyCase{"ShiftTabReachesRow0Column1", 0, 2, nullptr, Qt::Key_Tab, Shift, -1, 0, 1, "10.00", 0},
    KeyCase{"TabSkipsAHiddenColumn", 1, 3, nullptr, Qt::Key_Tab, None, 4, 1, 5, "2.00", 0},
    KeyCase{"ShiftTabSkipsAHiddenColumn", 1, 5, nullptr, Qt::Key_Tab, Shift, 4, 1, 3, "50%", 0},
    KeyCase{"ReturnMovesDown", 2, 3, "3.5", Qt::Key_Return, None, -1, 3, 3, "3.50", 1},
    KeyCase{"EnterMovesDown", 2, 3, nullptr, Qt::Key_Enter, None, -1, 3, 3, "2.00", 0},
    KeyCase{"ShiftReturnMovesUp", 2, 3, nullptr, Qt::Key_Return, Shift, -1, 1, 3, "2.00", 0},
    KeyCase{"ReturnStaysOnTheLastRow", 5, 3, nullptr, Qt::Key_Return, None, -1, 5, 3, "2.00", 0},
    KeyCase{"ShiftReturnStaysOnTheFirstRow", 0, 3, nullptr, Qt::Key_Return, Shift, -1, 0, 3, "2.00", 0},
    KeyCase{"AboveTheMaximumCommitsTheMaximum", 1, 3, "700", Qt::Key_Return, None, -1, 2, 3, "655.35", 1},
    KeyCase{"PercentAboveTheMaximumCommits100", 1, 5, "150", Qt::Key_Return, None, -1, 2, 5, "100%", 1},
    KeyCase{"LeftMovesOnlyTheCaret", 1, 3, nullptr, Qt::Key_Left, None, -1, 1, 3, "2.00", 0},
    KeyCase{"EscDropsTheTyping", 1, 3, "9", Qt::Key_Escape, None, -1, 1, 3, "2.00", 0}),
    CaseName());
// clang-format on

struct StepCase
{
    // One arrow-key case: the column edited in row 1, the text set into the field, the arrow
    // pressed, and the field text expected afterwards.
    const char *name;
    int column;
    const char *text;
    Qt::Key key;
    const char *expected;
};

void PrintTo(const StepCase &c, std::ostream *out)
{
    *out << c.name;
}

class EditorArrows : public GridFixture, public ::testing::WithParamInterface<StepCase>
{};

TEST_P(EditorArrows, StepByOneWithinTheLimits)
{
    // Percent steps by one and stops at 0% and 100%. Hundredths step by one whole unit, so 2.50
    // becomes 3.50. From 0.00 Down stays at 0.00, but the table expects 655.00 to go to 656.00 and
    // 0.50 to go to -0.50.
    const StepCase &c = GetParam();
    load(3);
    grid.StartEditingCell(1, c.column);
    QLineEdit *field = grid.CC->SpinTextField();
    field->setText(QString::fromLatin1(c.text));
    QTest::keyClick(field, c.key);
    EXPECT_EQ(field->text(), QString::fromLatin1(c.expected));
    // Stepping changes only the field; nothing reaches the document until a commit.
    EXPECT_EQ(undoCount(), 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, EditorArrows, ::testing::Values(
    StepCase{"PercentUpTo100", 5, "99%", Qt::Key_Up, "100%"},
    StepCase{"PercentStaysAt100", 5, "100%", Qt::Key_Up, "100%"},
    StepCase{"PercentStaysAt0", 5, "0%", Qt::Key_Down, "0%"},
    StepCase{"HundredthsStayAt0", 3, "0.00", Qt::Key_Down, "0.00"},
    StepCase{"HundredthsUpByOne", 3, "2.50", Qt::Key_Up, "3.50"},
    StepCase{"HundredthsStepPastTheMaximum", 3, "655.00", Qt::Key_Up, "656.00"},
    StepCase{"HundredthsStepBelowZero", 3, "0.50", Qt::Key_Down, "-0.50"}),
    CaseName());
// clang-format on

using CellEditor = GridFixture;

// A spin column opens the line field with its text fully selected, right-aligned for hundredths,
// with arrows shown and the drop-down hidden.
TEST_F(CellEditor, SpinFieldOpensOverTheCellWithTheWholeTextSelected)
{
    load(3);
    grid.StartEditingCell(1, 3);
    CustomCell *editor = grid.CC;
    EXPECT_EQ(editor->SpinTextField()->text(), QStringLiteral("2.00"));
    EXPECT_EQ(editor->SpinTextField()->selectedText(), QStringLiteral("2.00"));
    EXPECT_TRUE(editor->SpinTextField()->alignment() & Qt::AlignRight);
    EXPECT_TRUE(editor->SpinUpDownArrows()->isVisible());
    EXPECT_FALSE(editor->DropDown()->isVisible());
    // The editor is exactly 13 pixels wider than the column's actual width.
    EXPECT_EQ(editor->width(), grid.WidthActual(3) + 13);
    // Over the cell, from 2 pixels above its row to 2 below.
    EXPECT_EQ(editor->parentWidget(), grid.viewport());
    EXPECT_EQ(editor->x(), grid.columnViewportPosition(3));
    EXPECT_EQ(editor->y(), grid.rowViewportPosition(1) - 2);
    EXPECT_EQ(editor->height(), grid.rowHeight(1) + 4);

    grid.StartEditingCell(1, 5);
    // Column 5 is a percent column, and its field text is centred rather than right-aligned.
    EXPECT_TRUE(editor->SpinTextField()->alignment() & Qt::AlignHCenter);
}

TEST_F(CellEditor, SpinFieldTakesOnlyWhatItsPatternAllows)
{
    // The field's pattern cuts "12345.678x" to "123.67": three digits before the point, two after,
    // and the letter refused. In a percent column the point is refused, so "1.5%" becomes "15%".
    load(3);
    grid.StartEditingCell(1, 3);
    QTest::keyClicks(grid.CC->SpinTextField(), QStringLiteral("12345.678x"));
    EXPECT_EQ(grid.CC->SpinTextField()->text(), QStringLiteral("123.67"));
    grid.StartEditingCell(1, 5);
    QTest::keyClicks(grid.CC->SpinTextField(), QStringLiteral("1.5%"));
    EXPECT_EQ(grid.CC->SpinTextField()->text(), QStringLiteral("15%"));
}

class CellEditorTyping : public GridFixture, public ::testing::WithParamInterface<Typing>
{};

// A character the field refuses is dropped alone, however the keys arrive.
TEST_P(CellEditorTyping, KeepsWhatFollowsARefusedCharacter)
{
    // Each Typing parameter delivers the same text to the field by a different route, listed in
    // Typings.
    load(3);
    grid.StartEditingCell(1, 3);
    // The minus and the x are refused one by one, and the digits and point after them are still
    // taken, so "-3x.5" leaves "3.5".
    GetParam().type(grid.CC->SpinTextField(), QStringLiteral("-3x.5"));
    EXPECT_EQ(grid.CC->SpinTextField()->text(), QStringLiteral("3.5"));
    grid.StartEditingCell(1, 5);
    GetParam().type(grid.CC->SpinTextField(), QStringLiteral("-4x0%"));
    EXPECT_EQ(grid.CC->SpinTextField()->text(), QStringLiteral("40%"));
}

INSTANTIATE_TEST_SUITE_P(Typings, CellEditorTyping, ::testing::ValuesIn(Typings), CaseName());

TEST_F(CellEditor, DropDownListsTheNamesAndChoosesTheStoredValue)
{
    // Column 11 shows a drop-down instead of the line field, listing 6 names and selecting the one
    // stored for the row. It is 18 pixels wider than the column, against 13 for the spin field.
    load(3);
    grid.StartEditingCell(1, 11);
    QComboBox *names = grid.CC->DropDown();
    EXPECT_TRUE(names->isVisible());
    EXPECT_FALSE(grid.CC->SpinTextField()->isVisible());
    EXPECT_EQ(names->count(), 6);
    EXPECT_EQ(names->currentText(), QStringLiteral("Square"));
    EXPECT_EQ(grid.CC->width(), grid.WidthActual(11) + 18);

    grid.StartEditingCell(1, 17);
    // Reusing the same combo box for column 17 refills it with that column's 17 names.
    EXPECT_EQ(names->count(), 17);
    EXPECT_EQ(names->currentText(), QStringLiteral("3. R/G - LR"));
}

TEST_F(CellEditor, DropDownStepsWithTheArrowsAndCommitsTheName)
{
    load(3);
    grid.StartEditingCell(1, 11);
    // From "Square", Down moves one entry on and three Ups come back past it to the first entry,
    // "Sine", where the last Up has no effect.
    QTest::keyClick(grid.CC, Qt::Key_Down);
    QTest::keyClick(grid.CC, Qt::Key_Up);
    QTest::keyClick(grid.CC, Qt::Key_Up);
    QTest::keyClick(grid.CC, Qt::Key_Up); // the first entry stays
    EXPECT_EQ(grid.CC->DropDown()->currentText(), QStringLiteral("Sine"));
    QTest::keyClick(grid.CC, Qt::Key_Tab);
    EXPECT_EQ(grid.Cell(1, 11), QStringLiteral("Sine"));
    // Column 11 holds field 10, since columns are fields shifted by one, and "Sine", the first
    // entry, is stored as 0. Tab also moves the editor on to column 12.
    EXPECT_EQ(current().segment(1).Value(10), 0);
    EXPECT_EQ(grid.CurrentColumn(), 12);
}

TEST_F(CellEditor, ArrowButtonsStepLikeTheKeysAndLeaveTheFocus)
{
    load(3);
    // The window is activated so the arrow buttons receive the clicks the way a user's would.
    grid.activateWindow();
    grid.StartEditingCell(1, 5);
    const QList<QWidget *> arrows = grid.CC->SpinUpDownArrows()->findChildren<QWidget *>();
    ASSERT_EQ(arrows.size(), 2);
    // Button 0 steps up and button 1 down: 50% becomes 51%, then two down-clicks give 49%.
    QTest::mouseClick(arrows[0], Qt::LeftButton);
    EXPECT_EQ(grid.CC->SpinTextField()->text(), QStringLiteral("51%"));
    QTest::mouseClick(arrows[1], Qt::LeftButton);
    QTest::mouseClick(arrows[1], Qt::LeftButton);
    EXPECT_EQ(grid.CC->SpinTextField()->text(), QStringLiteral("49%"));
    // With no focus policy, clicking an arrow leaves the keyboard focus in the text field.
    EXPECT_EQ(arrows[0]->focusPolicy(), Qt::NoFocus);
}

TEST_F(CellEditor, CommitWritesTheEditedAndTheExtraCellsAndRebuildsOnce)
{
    // The plain click opens (1,5); the Ctrl-clicks add (3,5) and (4,5) as extra cells of the same
    // column that receive the committed value.
    load(6);
    click(1, 5);
    click(3, 5, Qt::ControlModifier);
    click(4, 5, Qt::ControlModifier);
    QTest::keyClicks(grid.CC->SpinTextField(), QStringLiteral("20"));
    grid.CC->Deactivate();
    // Rows 1, 3 and 4 read "20%", and the untouched rows keep "50%".
    EXPECT_EQ(columnTexts(5), (QStringList{"50%", "20%", "50%", "20%", "20%", "50%"}));
    // All three cells are written as one change, so a single undo entry covers them.
    EXPECT_EQ(undoCount(), 1);
    for (int row : {1, 3, 4})
        EXPECT_EQ(current().segment(row).Value(4), 51);
    EXPECT_TRUE(grid.SelectedCells().isEmpty());
    EXPECT_EQ(grid.CurrentRow(), -1);
    EXPECT_EQ(grid.CurrentColumn(), -1);
    EXPECT_FALSE(grid.CC->isVisible());
    // A commit that wrote something ends with changed cells marked.
    EXPECT_TRUE(grid.ShowDiffs());
}

TEST_F(CellEditor, UnchangedCommitWritesNothingNotEvenTheExtraCells)
{
    // Setting row 3's field 4 to 60% makes (3,5) differ from the edited cell, and it is the one
    // undo entry present before the edit.
    load(6);
    document.setTexts({{3, 4, QStringLiteral("60%")}});
    const QByteArray before = current().Raw();
    click(1, 5);
    click(3, 5, Qt::ControlModifier);
    grid.CC->Deactivate();
    EXPECT_EQ(grid.Cell(3, 5), QStringLiteral("60%"));
    // Closing an edit whose text was not changed must leave the extra cell at 60% instead of
    // copying the edited cell's 50% into it, and the raw bytes stay identical.
    EXPECT_EQ(current().Raw(), before);
    EXPECT_EQ(undoCount(), 1);
    EXPECT_TRUE(grid.SelectedCells().isEmpty());
    EXPECT_FALSE(grid.CC->isVisible());
}

TEST_F(CellEditor, EscDropsTheExtraSelectionAndTheMarks)
{
    load(6);
    click(1, 5);
    // Shift-clicking (3,5) selects the range from the edited row down to row 3 as extra cells.
    click(3, 5, Qt::ShiftModifier);
    grid.setShowDiffs(true);
    QTest::keyClick(grid.CC->SpinTextField(), Qt::Key_Escape);
    EXPECT_TRUE(grid.SelectedCells().isEmpty());
    EXPECT_FALSE(grid.ShowDiffs());
    // Escape drops the extra cells and the change marks, but the edit itself stays on row 1.
    EXPECT_EQ(grid.CurrentRow(), 1);
}

TEST_F(CellEditor, AnEmptyFieldCommitsZero)
{
    load(3);
    grid.StartEditingCell(1, 5);
    // Backspace clears the selected "50%" entirely.
    QTest::keyClick(grid.CC->SpinTextField(), Qt::Key_Backspace);
    QTest::keyClick(grid.CC->SpinTextField(), Qt::Key_Return);
    // An empty field is committed as zero percent, both as text and as the stored value.
    EXPECT_EQ(grid.Cell(1, 5), QStringLiteral("0%"));
    EXPECT_EQ(current().segment(1).Value(4), 0);
}

TEST_F(CellEditor, TakesTheGridsTextSizeOnEveryActivation)
{
    load(3);
    grid.StartEditingCell(1, 3);
    // The fixture's default text size gives 11 points; after setTextSize the next activation picks
    // up 14.
    EXPECT_EQ(grid.CC->SpinTextField()->font().pointSizeF(), 11);
    grid.setTextSize(14);
    grid.StartEditingCell(1, 4);
    EXPECT_EQ(grid.CC->SpinTextField()->font().pointSizeF(), 14);
}

TEST_F(CellEditor, CancelClosesWithoutWriting)
{
    load(3);
    grid.StartEditingCell(1, 3);
    QTest::keyClicks(grid.CC->SpinTextField(), QStringLiteral("9"));
    // cancelCellEdit discards the typed 9 and closes the editor without writing.
    grid.cancelCellEdit();
    EXPECT_EQ(grid.Cell(1, 3), QStringLiteral("2.00"));
    EXPECT_EQ(grid.CurrentRow(), -1);
    EXPECT_FALSE(grid.CC->isVisible());
    grid.CC->Deactivate(); // nothing open: nothing happens
    EXPECT_EQ(undoCount(), 0);
}

// The document events that must end an open edit without committing it.
enum class DocumentChange { Load, Undo, Version, ColourMode, RemovalOfTheEditedRow };

struct ClosingCase
{
    const char *name;
    DocumentChange change;
    // Undo entries expected after the change: the setup's one entry, taken back by Undo, or joined
    // by one more for version, colour mode or row removal.
    int undoCount; // after the change
};

void PrintTo(const ClosingCase &c, std::ostream *out)
{
    *out << c.name;
}

class EditorClosedByTheDocument : public GridFixture, public ::testing::WithParamInterface<ClosingCase>
{};

// New content, a new format or the loss of the edited row ends the edit
// without writing what was typed, here or into the extra cells.
TEST_P(EditorClosedByTheDocument, WritesNothing)
{
    const ClosingCase &c = GetParam();
    load(6);
    // This gives Undo an entry to take back before the edit starts.
    document.setTexts({{5, 4, QStringLiteral("30%")}}); // something to undo
    click(1, 3);
    // (3,3) becomes an extra cell, so the check below also covers the extra cells being left
    // unwritten.
    click(3, 3, Qt::ControlModifier);
    QTest::keyClicks(grid.CC->SpinTextField(), QStringLiteral("9"));
    switch (c.change) {
    case DocumentChange::Load: load(6); break;
    case DocumentChange::Undo: ASSERT_TRUE(document.undo()); break;
    case DocumentChange::Version: document.setVersion(1); break;
    case DocumentChange::ColourMode: document.setColorControlMode(1); break;
    case DocumentChange::RemovalOfTheEditedRow: document.removeSegments({1}); break;
    }
    EXPECT_EQ(grid.CurrentRow(), -1);
    EXPECT_EQ(grid.CurrentColumn(), -1);
    EXPECT_FALSE(grid.CC->isVisible());
    EXPECT_TRUE(grid.SelectedCells().isEmpty());
    // A committed 9 would read "9.00" somewhere in column 3.
    EXPECT_FALSE(columnTexts(3).contains(QStringLiteral("9.00")));
    EXPECT_EQ(undoCount(), c.undoCount);
    // Deactivate after the forced close must not commit the stale typing either.
    grid.CC->Deactivate(); // nothing open: nothing written
    EXPECT_EQ(undoCount(), c.undoCount);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, EditorClosedByTheDocument, ::testing::Values(
    ClosingCase{"Load", DocumentChange::Load, 1},
    ClosingCase{"Undo", DocumentChange::Undo, 0},
    ClosingCase{"Version", DocumentChange::Version, 2},
    ClosingCase{"ColourMode", DocumentChange::ColourMode, 2},
    ClosingCase{"RemovalOfTheEditedRow", DocumentChange::RemovalOfTheEditedRow, 2}),
    CaseName());
// clang-format on

TEST_F(CellEditor, KeepsWhatWasTypedWhileOtherCellsChange)
{
    // A change elsewhere in the document must not reset the open field or close it.
    load(6);
    grid.StartEditingCell(1, 3);
    QTest::keyClicks(grid.CC->SpinTextField(), QStringLiteral("7"));
    document.setTexts({{4, 4, QStringLiteral("20%")}});
    EXPECT_EQ(grid.CC->SpinTextField()->text(), QStringLiteral("7"));
    QTest::keyClick(grid.CC->SpinTextField(), Qt::Key_Tab);
    EXPECT_EQ(grid.Cell(1, 3), QStringLiteral("7.00"));
    EXPECT_EQ(grid.Cell(4, 5), QStringLiteral("20%"));
    // One entry comes from the outside change to (4,5) and one from the Tab commit.
    EXPECT_EQ(undoCount(), 2);
}

TEST_F(CellEditor, FollowsItsRowWhenARowAboveIsRemoved)
{
    // Removing row 1 shifts the edited row 3 up to 2, and the edit follows it with its typing
    // intact.
    load(6);
    grid.StartEditingCell(3, 2);
    QTest::keyClicks(grid.CC->SpinTextField(), QStringLiteral("12"));
    document.removeSegments({1});
    ASSERT_EQ(grid.CurrentRow(), 2);
    EXPECT_EQ(grid.CurrentColumn(), 2);
    EXPECT_TRUE(grid.CC->isVisible());
    EXPECT_EQ(grid.CC->SpinTextField()->text(), QStringLiteral("12"));
    // The view lays out again once the removal is told.
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid.CC->y() + 2 == grid.rowViewportPosition(2); }, 1000));
    grid.CC->Deactivate();
    EXPECT_EQ(grid.Cell(2, 2), QStringLiteral("12.00"));
    // "12.00" is stored in hundredths as 1200 in field 1, behind column 2.
    EXPECT_EQ(current().segment(2).Value(1), 1200);
    // The former row 2, now row 1, keeps its own "10.02", so the commit did not land on the old
    // row index.
    EXPECT_EQ(grid.Cell(1, 2), QStringLiteral("10.02"));
}

} // namespace
