/*
 * Checks how the grid fills from loaded sessions and how its columns are laid out. Each field's
 * text lands in its column, a whole row reads as the shown columns joined by tabs, and a version 1
 * session leaves the columns past its ten fields empty. Shrinking and regrowing the column count
 * restores texts, widths and headings, FindColByField maps a field to its shown column or -1, and
 * stored name indexes at or just under their table size survive an unrelated edit. The file also
 * covers the default layout settings, screen-reader access, several texts written in one rebuild
 * and the one-time widening of the holding window.
 */
#include "tests/grid/gridfixture.h"
#include "tests/support/sessionimage.h"

#include <QAccessible>
#include <QHeaderView>
#include <QTest>
#include <QWidget>

namespace {

using FillTable = GridFixture;

TEST_F(FillTable, ShowsEachFieldInItsColumn)
{
    load(3);
    ASSERT_EQ(grid.ListCount(), 3);
    // Column -1 asks for the whole row: 21 shown texts joined by tabs, here segment 2's.
    EXPECT_EQ(grid.Cell(2, -1), QStringLiteral("2\t2.00\t10.02\t2.00\t0.00\t50%\t50%\t50%\t50%\t50%\t50%\t"
                                               "Square\tSine\tTriangle\t50%\t50%\t50%\t3. R/G - LR\t50%\t50%\t50%"));
    // Column 0 numbers the rows from 0.
    EXPECT_EQ(columnTexts(0), (QStringList{"0", "1", "2"}));
}

TEST_F(FillTable, AVersion1SessionLeavesTheColumnsBeyondItsFieldsEmpty)
{
    // A version 1 session has ten fields, so its columns stop at 10; the count is then widened to
    // all 21 columns.
    load(2, 1);
    grid.setColumnCount(21);
    for (int column = 11; column < 21; ++column)
        EXPECT_EQ(grid.Cell(1, column), QString()) << column;
    // Column 10 is field 9, the last field a version 1 record holds.
    EXPECT_EQ(grid.Cell(1, 10), QStringLiteral("50%"));
}

TEST_F(FillTable, ASessionWithoutSegmentsEmptiesTheGrid)
{
    load(4);
    // Loading an empty session after a four-segment one leaves no rows behind.
    load(0);
    EXPECT_EQ(grid.ListCount(), 0);
}

TEST_F(FillTable, TextsOfHiddenColumnsReturnWhenTheCountGrows)
{
    load(2);
    // The width is read while column 11 is shown, so it can be compared after the column drops out
    // and comes back.
    const int shownWidth = grid.WidthActual(11);
    grid.setColumnCount(11);
    grid.setColumnCount(21);
    EXPECT_EQ(grid.Cell(1, 11), QStringLiteral("Square"));
    EXPECT_EQ(grid.WidthActual(11), shownWidth);
    EXPECT_EQ(grid.Heading(11), QStringLiteral("SndWF"));
}

// One lookup: the field asked for, how many columns are shown, and the column expected, -1 when
// the field is not shown.
struct FindCase
{
    int field;
    int columnCount;
    int expected;
};

// Lets gtest print a case readably in failure messages.
void PrintTo(const FindCase &c, std::ostream *out)
{
    *out << "field " << c.field << " of " << c.columnCount << " columns";
}

// Builds a test name from letters and digits only, so field -1 is spelt SegmentNumber, for example
// Field16Of21Columns.
std::string findCaseName(const ::testing::TestParamInfo<FindCase> &info)
{
    const FindCase &c = info.param;
    const std::string field = c.field < 0 ? "SegmentNumber" : "Field" + std::to_string(c.field);
    return field + "Of" + std::to_string(c.columnCount) + "Columns";
}

class FindColByField : public GridFixture, public ::testing::WithParamInterface<FindCase>
{};

// No session is loaded, so the default mapping holds: field f is in column f + 1 when that column
// exists, and field 10 of 11 columns gives -1.
TEST_P(FindColByField, SearchesTheShownColumns)
{
    const FindCase &c = GetParam();
    grid.setColumnCount(c.columnCount);
    EXPECT_EQ(grid.FindColByField(c.field), c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, FindColByField, ::testing::Values(
    FindCase{-1, 21, 0}, FindCase{0, 21, 1}, FindCase{16, 21, 17}, FindCase{19, 21, 20},
    FindCase{9, 11, 10}, FindCase{10, 11, -1}, FindCase{20, 21, -1}), findCaseName);
// clang-format on

struct StoredIndexCase
{
    // The test's name as gtest shows it.
    const char *name;
    // The name field the byte is written to.
    int field;
    // The raw byte written into segment 1's record.
    quint8 stored;
    // The text the cell is expected to show; empty when the index has no name.
    const char *text;
};

void PrintTo(const StoredIndexCase &c, std::ostream *out)
{
    *out << c.name;
}

class StoredNameIndex : public GridFixture, public ::testing::WithParamInterface<StoredIndexCase>
{};

// The file holds the byte itself: no edit stores an index past its table.
TEST_P(StoredNameIndex, SurvivesARebuild)
{
    const StoredIndexCase &c = GetParam();
    // Writes the byte straight into segment 1's record of a three-segment version 2 image before
    // loading it.
    load(SessionImage(gridFixtureSession(3, 2)).field(1, c.field, c.stored));
    const int column = grid.FindColByField(c.field);
    EXPECT_EQ(grid.Cell(1, column), QString::fromLatin1(c.text));

    // The tuple is row, field, text; editing field 1 rebuilds the segment that holds the odd
    // index.
    document.setTexts({{1, 1, QStringLiteral("12.34")}}); // another edit of the same segment
    ASSERT_EQ(undoCount(), 1);
    // The byte comes back exactly as written, with no clamping to a valid index.
    EXPECT_EQ(current().segment(1).Value(quint8(c.field)), c.stored);
    EXPECT_EQ(grid.Cell(1, column), QString::fromLatin1(c.text));
}

// Six waveforms, 17 colour sets: an index equal to the count has no name.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, StoredNameIndex, ::testing::Values(
    StoredIndexCase{"SoundWaveformAtTheTableSize", 10, 6, ""},
    StoredIndexCase{"SoundModulationWaveformAtTheTableSize", 11, 6, ""},
    StoredIndexCase{"LastWaveform", 10, 5, "P. Noise"},
    StoredIndexCase{"ColourSetAtTheTableSize", 16, 17, ""},
    StoredIndexCase{"LastColourSet", 16, 16, "16.Rnd F Jmp"}),
    [](const ::testing::TestParamInfo<StoredIndexCase> &info) { return std::string(info.param.name); });
// clang-format on

TEST_F(FillTable, ColumnsAreLaidOutWithTheirFieldsEditorsAndAlignments)
{
    // No session is loaded here: the grid starts laid out with all 21 columns.
    ASSERT_EQ(grid.ColumnCount(), 21);
    EXPECT_EQ(grid.ColumnSettings(0).Type, ColumnSetting::NoEditor);
    EXPECT_EQ(grid.ColumnSettings(0).Heading, QStringLiteral(" "));
    EXPECT_EQ(grid.ColumnSettings(1).Heading, QStringLiteral("Time"));
    EXPECT_EQ(grid.ColumnSettings(1).Width, 65);
    // Alignment code 3, which GridModel turns into right alignment; 2 is centred and 1 is left.
    EXPECT_EQ(grid.ColumnSettings(1).Alignment, 3);
    EXPECT_EQ(grid.ColumnSettings(5).Alignment, 2);
    EXPECT_EQ(grid.ColumnSettings(5).Type, ColumnSetting::NumericEditor);
    for (int column : {11, 12, 13, 17}) {
        EXPECT_EQ(grid.ColumnSettings(column).Type, ColumnSetting::NameEditor) << column;
        EXPECT_EQ(grid.ColumnSettings(column).Alignment, 1) << column;
        // Name columns place their text with an offset of -1.
        EXPECT_EQ(grid.ColumnSettings(column).AlignmentOffset, -1) << column;
    }
    // Before any swap column c shows field c - 1, so the segment-number column gives -1.
    for (int column = 0; column < 21; ++column)
        EXPECT_EQ(grid.fieldOf(column), column - 1);
    // A fresh grid has no current cell.
    EXPECT_EQ(grid.CurrentRow(), -1);
    EXPECT_EQ(grid.CurrentColumn(), -1);
    EXPECT_EQ(grid.objectName(), QStringLiteral("SessionTable"));
}

TEST_F(FillTable, AScreenReaderReadsTheHeadingsAndCellTexts)
{
    load(3);
    // Qt's accessibility layer must expose the grid as a table for cellAt and columnDescription to
    // work.
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(&grid);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    // Row 2, column 11 holds the sound waveform name.
    QAccessibleInterface *cell = table->tableInterface()->cellAt(2, 11);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("Square"));
    EXPECT_EQ(table->tableInterface()->columnDescription(3), QStringLiteral("L Ptch"));
}

TEST_F(FillTable, TextsOfSeveralFieldsOfARowLandInTheirColumnsInOneRebuild)
{
    load(2);
    // Two fields of row 1 are set in one call: both land, column 3 keeps its text and only one
    // undo entry is added.
    document.setTexts({{1, 0, QStringLiteral("4.00")}, {1, 1, QStringLiteral("10.50")}});
    EXPECT_EQ(grid.Cell(1, 1), QStringLiteral("4.00"));
    EXPECT_EQ(grid.Cell(1, 2), QStringLiteral("10.50"));
    EXPECT_EQ(grid.Cell(1, 3), QStringLiteral("2.00"));
    EXPECT_EQ(undoCount(), 1);
}

TEST_F(FillTable, OpeningWidensTheHoldingWindowOnce)
{
    // The window's width limits and the grid's geometry are set before showing, so the widening on
    // show can be measured.
    QWidget window;
    window.setMinimumWidth(651);
    window.setMaximumWidth(1304);
    window.resize(1304, 400);
    auto *held = new CustomListBox(document, &window);
    held->setGeometry(8, 101, 1288, 279);
    window.show();
    // Showing adds 4 to the minimum, the maximum and the width: 651 becomes 655, 1304 becomes
    // 1308.
    EXPECT_EQ(window.minimumWidth(), 655);
    EXPECT_EQ(window.maximumWidth(), 1308);
    EXPECT_EQ(window.width(), 1308);
    // The grid's width becomes 1286 from the 1288 it was given.
    EXPECT_EQ(held->width(), 1286);
    window.hide();
    // A second show widens nothing: the maximum stays at 1308.
    window.show();
    EXPECT_EQ(window.maximumWidth(), 1308);
}

} // namespace
