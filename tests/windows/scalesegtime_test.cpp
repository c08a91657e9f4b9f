/*
 * Tests ScaleSegTime, which rescales the times in a grid's time column so the session runs a given
 * length. Each test loads a session through load, which zeroes the rebuild counter fed by the
 * constructor's connection. It then calls ScaleSegTime and checks the time column's texts, the
 * selection, the header's stored length, the grid's diff flag, and the rebuild and undo counts.
 * The table-driven cases cover clamping and overflow, and the fixed tests cover undo, a moved
 * column and two inputs that are left untouched.
 */
#include "windows/scalesegtime.h"

#include "grid/customlistbox.h"
#include "session/sessiondocument.h"
#include "tests/grid/gridfixture.h"
#include "tests/support/sessionimage.h"
#include "tests/support/testnames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// A shown grid over a session whose segments have the given times in
// hundredths; the header stores the session's length.
class ScaleSegTimeTest : public GridFixture
{
protected:
    ScaleSegTimeTest()
    {
        // Counts each rebuilt signal, so a test can check that the session was rebuilt exactly
        // once, or not at all when ScaleSegTime leaves it alone.
        QObject::connect(&document, &SessionDocument::rebuilt, &grid, [this] { ++rebuilds; });
    }

    // Field 0 holds each time and field 1 holds 1000 plus the index, so an untouched column can be
    // recognised. The version goes to SessionImage, and the version-3 test asserts that its grid
    // has no time column. The rebuild count is zeroed after loading, so only the call under test
    // is counted.
    void load(const std::vector<quint16> &times, quint16 version = 2)
    {
        SessionImage image(int(times.size()), version);
        for (std::size_t n = 0; n < times.size(); ++n)
            image.field(int(n), 0, times[n]).field(int(n), 1, quint16(1000 + n));
        GridFixture::load(image.lengthFromTimes());
        rebuilds = 0;
    }

    // Reads field 0 from the current session rather than from the grid, so it shows what was
    // stored, not what is displayed.
    std::vector<quint16> storedTimes() const
    {
        std::vector<quint16> times;
        for (int n = 0; n < current().segmentCount(); ++n)
            times.push_back(current().segment(n).Value(0));
        return times;
    }
    void selectAll()
    {
        for (int row = 0; row < grid.ListCount(); ++row)
            grid.setSelected(row, true);
    }

    int rebuilds = 0;
};

// One case: the starting times in hundredths, the target length, the expected time-column texts,
// the rows left selected, and the header length after scaling.
struct Rescale
{
    const char *name;
    std::vector<quint16> times;
    quint16 length;
    QStringList cells;
    QList<int> selected;
    quint16 storedLength;
};

// Lets gtest name each instantiated case by its name field.
void PrintTo(const Rescale &rescale, std::ostream *out)
{
    *out << rescale.name;
}

// Every row starts selected, so the cases also show which rows end deselected.
const Rescale Rescales[] = {
    {"StretchToOneMinuteMore", {0, 3000, 6000, 4550}, 195, {"0.00", "43.33", "86.66", "65.72"}, {}, 195},
    {"SegmentOverTheLimitKeepsItsTime", {0, 60000, 1000}, 4210, {"0.00", "600.00", "69.02"}, {1}, 669},
    {"FirstSegmentIsForcedToZero", {500, 1000}, 30, {"0.00", "20.00"}, {}, 20},
    {"DownToZero", {0, 3000, 6000, 4550}, 0, {"0.00", "0.00", "0.00", "0.00"}, {}, 0},
    {"LargestTimeFitsOneMoreDoesNot", {0, 13107, 13108}, 1310, {"0.00", "655.35", "131.08"}, {2}, 786},
};

class Rescaling : public ScaleSegTimeTest, public ::testing::WithParamInterface<Rescale>
{};

TEST_P(Rescaling, WritesTheScaledTimesAndSelectsOnlyTheRowsOverTheLimit)
{
    const Rescale &c = GetParam();
    load(c.times);
    selectAll();

    // Worked cases: in FirstSegmentIsForcedToZero the times total 1500 hundredths and 30 doubles
    // that, so 1000 becomes 2000 while the first time becomes 0. In LargestTimeFitsOneMoreDoesNot
    // the times total 26215 hundredths, 262 whole seconds, and 1310 is five times that. So 13107
    // becomes 65535, the quint16 maximum, while 13108 would give 65540 and keeps its time.
    ScaleSegTime(c.length, grid);

    EXPECT_EQ(columnTexts(grid.FindColByField(0)), c.cells);
    // Only rows whose scaled time would overflow stay selected; every other row ends deselected.
    EXPECT_EQ(grid.selectedRowNumbers(), c.selected);
    // The stored length is the new times' total in whole seconds: 0 + 60000 + 6902 = 66902
    // hundredths gives 669, and 0 + 65535 + 13108 = 78643 gives 786.
    EXPECT_EQ(current().Header().Value(2), c.storedLength);
    // The whole rescale is one rebuild and one undo step, not one per segment.
    EXPECT_TRUE(grid.ShowDiffs());
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(undoCount(), 1);
    EXPECT_TRUE(document.isModified());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, Rescaling, ::testing::ValuesIn(Rescales),
                         CaseName());
// clang-format on

TEST_F(ScaleSegTimeTest, TheRebuiltSessionHoldsTheScaledTimes)
{
    load({0, 60000, 1000});
    ScaleSegTime(4210, grid);
    // Row 1's 60000 would overflow after scaling and is stored unchanged, while 1000 is stored as
    // 6902.
    EXPECT_EQ(storedTimes(), (std::vector<quint16>{0, 60000, 6902}));
}

TEST_F(ScaleSegTimeTest, OneUndoRestoresEverySegmentTime)
{
    load({0, 3000, 6000, 4550});
    // Both the raw bytes and column 1's texts are captured, so undo is checked in the session and
    // in the grid.
    const QByteArray before = current().Raw();
    const QStringList cellsBefore = columnTexts(1);

    ScaleSegTime(195, grid);
    ASSERT_NE(current().Raw(), before);
    ASSERT_TRUE(document.undo());

    EXPECT_EQ(current().Raw(), before);
    EXPECT_EQ(columnTexts(1), cellsBefore);
    EXPECT_EQ(undoCount(), 0);
    // A single undo also returns the document to unmodified.
    EXPECT_FALSE(document.isModified());
}

TEST_F(ScaleSegTimeTest, ATimeColumnDraggedElsewhereIsStillTheOneWritten)
{
    load({0, 3000, 6000, 4550});
    // Moving the time column to position 3 checks that ScaleSegTime finds the column by field
    // rather than by position, and that field 1's column is left as it was.
    grid.SwapColumns(1, 3);
    ASSERT_EQ(grid.FindColByField(0), 3);
    const QStringList beatBefore = columnTexts(grid.FindColByField(1));

    ScaleSegTime(195, grid);

    EXPECT_EQ(columnTexts(3), (QStringList{"0.00", "43.33", "86.66", "65.72"}));
    EXPECT_EQ(columnTexts(grid.FindColByField(1)), beatBefore);
    EXPECT_EQ(storedTimes(), (std::vector<quint16>{0, 4333, 8666, 6572}));
}

// A session under one second gives no factor to scale by.
TEST_F(ScaleSegTimeTest, ASessionShorterThanOneSecondIsLeftAsItIs)
{
    load({0, 99});
    selectAll();
    const QByteArray before = current().Raw();

    ScaleSegTime(60, grid);

    EXPECT_EQ(rebuilds, 0);
    EXPECT_EQ(current().Raw(), before);
    EXPECT_EQ(columnTexts(1), (QStringList{"0.00", "0.99"}));
    // Selection and the diff display stay as they were too, unlike the scaling cases, which
    // deselect rows.
    EXPECT_EQ(grid.selectedRowNumbers(), (QList<int>{0, 1}));
    EXPECT_FALSE(grid.ShowDiffs());
    EXPECT_EQ(undoCount(), 0);
}

TEST_F(ScaleSegTimeTest, AGridWithoutATimeColumnIsLeftAsItIs)
{
    load({0, 3000}, 3);
    ASSERT_EQ(grid.FindColByField(0), -1);
    // Captures both rows' Cell(row, -1) texts to show that the grid was not rewritten.
    const QStringList rowsBefore{grid.Cell(0, -1), grid.Cell(1, -1)};
    const QByteArray before = current().Raw();

    ScaleSegTime(60, grid);

    EXPECT_EQ((QStringList{grid.Cell(0, -1), grid.Cell(1, -1)}), rowsBefore);
    EXPECT_EQ(rebuilds, 0);
    EXPECT_EQ(current().Raw(), before);
    EXPECT_FALSE(grid.ShowDiffs());
    EXPECT_EQ(undoCount(), 0);
}

} // namespace
