/*
 * Tests CellLook::of, which turns a cell's State into how it is painted. The State covers row,
 * column, field, text, selection, column drag, waveform, snapshot text and whether differences are
 * shown. The look it returns gives a fill, whether the cell paints its own background, a
 * row-number outline, a text colour, bold, italic, and whether the cell is left blank. A table of
 * states pairs each state with its expected look, and a last test pins which waveform field each
 * pulse-width field belongs to.
 */
#include "grid/celllook.h"

#include "platform/colors.h"
#include "session/segmentfield.h"
#include "tests/support/testnames.h"

#include <gtest/gtest.h>

namespace {

using State = CellLook::State;

// The expected look for one state; an empty optional for fill or textColor means the look sets
// none.
struct LookCase
{
    const char *name;
    State state;
    std::optional<QColor> fill;
    bool ownBackground;
    bool outline;
    std::optional<QColor> textColor;
    bool bold;
    bool italic;
    bool blank;
};

void PrintTo(const LookCase &c, std::ostream *out)
{
    *out << c.name;
}

// A plain, unselected cell showing "50%"; the table uses field -1 for column 0, the row-number
// column.
State cell(int row, int column, int field)
{
    State state;
    state.row = row;
    state.column = column;
    state.field = field;
    state.text = u"50%";
    return state;
}

// Returns a modified copy, so a table row can build a state from one captureless lambda, which
// converts to this function pointer.
State with(State state, void (*change)(State &))
{
    change(state);
    return state;
}

// Older differs from the cell's "50%", so a snapshot holding it counts as a change; Same equals it
// and must not.
const QAnyStringView Older = QLatin1StringView("40%");
const QAnyStringView Same = QLatin1StringView("50%");

// The exact colours the look must report; the comparison is exact.
const QColor Shade = rgb(0xF3F6FA);
const QColor SelectedFill = rgb(0x0849D9);
const QColor DragFill = rgb(0xE0E0F0);
const QColor Green = rgb(0x00FF00);
const QColor White = rgb(0xFFFFFF);

class CellLookRules : public ::testing::TestWithParam<LookCase>
{};

TEST_P(CellLookRules, FollowTheGridsState)
{
    const LookCase &c = GetParam();
    const CellLook look = CellLook::of(c.state);
    // Even rows get the shade and odd rows none. Selection wins over drag and makes the text
    // white, while a change mark turns it green, bold and italic, even on the selected fill.
    EXPECT_EQ(look.fill, c.fill);
    EXPECT_EQ(look.ownBackground, c.ownBackground);
    EXPECT_EQ(look.rowNumberOutline, c.outline);
    EXPECT_EQ(look.textColor, c.textColor);
    EXPECT_EQ(look.bold, c.bold);
    EXPECT_EQ(look.italic, c.italic);
    EXPECT_EQ(look.blank, c.blank);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, CellLookRules, ::testing::Values(
    LookCase{"EvenRowShaded", cell(0, 5, 4), Shade, false, false, {}, false, false, false},
    LookCase{"OddRowPlain", cell(3, 5, 4), {}, false, false, {}, false, false, false},
    LookCase{"RowNumberOutlinedAndBoldEven", cell(2, 0, -1), Shade, false, true, {}, true, false, false},
    LookCase{"RowNumberOutlinedAndBoldOdd", cell(1, 0, -1), {}, false, true, {}, true, false, false},
    LookCase{"SelectedCell", with(cell(1, 5, 4), [](State &s) { s.selectedCell = true; }),
             SelectedFill, true, false, White, false, false, false},
    LookCase{"DraggedColumn", with(cell(2, 5, 4), [](State &s) { s.draggedColumn = true; }),
             DragFill, true, false, {}, false, false, false},
    LookCase{"DraggedNeverColumn0", with(cell(2, 0, -1), [](State &s) { s.draggedColumn = true; }),
             Shade, false, true, {}, true, false, false},
    LookCase{"SelectionBeatsDrag", with(cell(1, 5, 4), [](State &s) { s.selectedCell = s.draggedColumn = true; }),
             SelectedFill, true, false, White, false, false, false},
    LookCase{"SoundPulseWidthBlankUnlessSquare", with(cell(1, 15, 14), [](State &s) { s.waveform = 0; }),
             {}, false, false, {}, false, false, true},
    LookCase{"SoundPulseWidthShownForSquare", with(cell(1, 15, 14), [](State &s) { s.waveform = 1; }),
             {}, false, false, {}, false, false, false},
    LookCase{"BlankPulseWidthNotMarked", with(cell(1, 14, 13), [](State &s) {
                 s.waveform = 2; s.showDiffs = true; s.snapshotText = Older; }),
             {}, false, false, {}, false, false, true},
    LookCase{"ChangedMarked", with(cell(1, 5, 4), [](State &s) { s.showDiffs = true; s.snapshotText = Older; }),
             {}, false, false, Green, true, true, false},
    LookCase{"ChangedNotMarkedWithoutShowDiffs", with(cell(1, 5, 4), [](State &s) { s.snapshotText = Older; }),
             {}, false, false, {}, false, false, false},
    LookCase{"NoSnapshotRowNoMark", with(cell(1, 5, 4), [](State &s) { s.showDiffs = true; }),
             {}, false, false, {}, false, false, false},
    LookCase{"EqualTextNoMark", with(cell(1, 5, 4), [](State &s) { s.showDiffs = true; s.snapshotText = Same; }),
             {}, false, false, {}, false, false, false},
    LookCase{"ChangedAndSelectedGreenOnBlue", with(cell(1, 5, 4), [](State &s) {
                 s.selectedCell = true; s.showDiffs = true; s.snapshotText = Older; }),
             SelectedFill, true, false, Green, true, true, false},
    LookCase{"RowNumberNeverMarked", with(cell(1, 0, -1), [](State &s) { s.showDiffs = true; s.snapshotText = Older; }),
             {}, false, true, {}, true, false, false}),
    CaseName());
// clang-format on

TEST(CellLook, PulseWidthsBelongToTheirWaveforms)
{
    // The pulse-width fields 13, 14 and 15 map to waveform fields 12, 10 and 11; every field
    // outside that range, and -1, maps to -1.
    EXPECT_EQ(SegmentFields::waveformOfPulseWidth(13), 12);
    EXPECT_EQ(SegmentFields::waveformOfPulseWidth(14), 10);
    EXPECT_EQ(SegmentFields::waveformOfPulseWidth(15), 11);
    EXPECT_EQ(SegmentFields::waveformOfPulseWidth(12), -1);
    EXPECT_EQ(SegmentFields::waveformOfPulseWidth(16), -1);
    EXPECT_EQ(SegmentFields::waveformOfPulseWidth(-1), -1);
}

} // namespace
