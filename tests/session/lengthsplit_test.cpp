/*
 * Checks the session length and the splitting of segments in SessionDocument. The length is the
 * sum of the segments' time fields, held in hundredths of a second, cut down to whole seconds.
 * Splitting a row halves its time and inserts a new row before it. The new row takes the midpoint
 * of the numbers of the previous row and the split row, and copies its names from the previous
 * row. A split is one undo step, and it ignores row 0 and rows past the end. It is refused
 * entirely when the new segments would pass the largest segment count.
 */
#include "tests/session/sessionfixture.h"
#include "tests/support/testnames.h"

namespace {

using SessionLength = SessionFixture;

TEST_F(SessionLength, IsTheSumOfTheTimesInWholeSecondsRoundedDown)
{
    tvqSession session(SessionImage(3, 1));
    session.segment(0).setValue(0, 150);
    session.segment(1).setValue(0, 225);
    session.segment(2).setValue(0, 99);
    // 1.50 + 2.25 + 0.99 = 4.74 seconds, which is cut down to 4.
    EXPECT_EQ(session.CalcSessTime(), 4u);
}

TEST_F(SessionLength, OfNoSegmentsIsZero)
{
    // A version 2 image with no segments at all.
    EXPECT_EQ(load(SessionImage(0, 2)).CalcSessTime(), 0u);
}

// Rows 0-2 of a version-2 session; the split row is row 2, the last.
class Split : public SessionFixture
{
protected:
    void SetUp() override
    {
        // Row 0 keeps the image's own values; rows 1 and 2 get the texts below.
        load(SessionImage(3, 2));
        setRow(1, {"4.00", "2.00", "40%", "Square", "3. R/G - LR"});
        setRow(2, {"10.00", "3.01", "81%", "Triangle", "5. G/B - LR"});
    }

    // Time, beat, brightness, sound waveform and colour set.
    void setRow(int row, std::initializer_list<const char *> texts)
    {
        // Texts fill these fields in order, so a shorter list sets only the first few.
        const int fields[] = {0, 1, 8, 10, 16};
        QList<SessionDocument::CellText> cells;
        int i = 0;
        for (const char *text : texts)
            cells.append({row, fields[i++], QString::fromLatin1(text)});
        document.setTexts(cells);
    }
};

TEST_F(Split, HalvesTheTimeIntoBothRows)
{
    // Returns the rows of both halves: the new row 2 and the split row, which is now row 3.
    EXPECT_EQ(document.splitSegments({2}), (QList<int>{2, 3}));

    ASSERT_EQ(document.rowCount(), 4);
    EXPECT_EQ(document.text(2, 0), QStringLiteral("5.00"));
    EXPECT_EQ(document.text(3, 0), QStringLiteral("5.00"));
}

TEST_F(Split, BothHalvesOfAnOddTimeShowTheSameRoundedHalf)
{
    // 1.01 s is 101 hundredths, and half of that is 50.5, rounded away from zero to 51; the two
    // halves together then hold 1.02.
    document.setTexts({{2, 0, QStringLiteral("1.01")}});
    document.splitSegments({2});
    EXPECT_EQ(document.text(2, 0), QStringLiteral("0.51"));
    EXPECT_EQ(document.text(3, 0), QStringLiteral("0.51"));
}

TEST_F(Split, TheNewRowTakesTheMidpointOfNumbersAndCopiesNames)
{
    document.splitSegments({2});

    EXPECT_EQ(document.text(2, 1), QStringLiteral("2.51")); // (2.00 + 3.01) / 2
    EXPECT_EQ(document.text(2, 8), QStringLiteral("61%"));  // (40 + 81) / 2
    EXPECT_EQ(document.text(2, 10), QStringLiteral("Square"));
    EXPECT_EQ(document.text(2, 16), QStringLiteral("3. R/G - LR"));
    EXPECT_EQ(document.text(3, 8), QStringLiteral("81%")); // the split segment keeps its own
}

TEST_F(Split, FollowsTheFieldsWhereverTheirColumnsStand)
{
    QList<int> fields = document.columnFields();
    // Columns 1 and 9 trade fields, so column order no longer matches field numbers; the split
    // must still work on the fields themselves.
    fields.swapItemsAt(1, 9);
    document.setColumnFields(fields);
    document.splitSegments({2});
    EXPECT_EQ(document.text(2, 0), QStringLiteral("5.00"));
    EXPECT_EQ(document.text(2, 8), QStringLiteral("61%"));
}

TEST_F(Split, StoresTheNewSegmentInOneUndoStep)
{
    const int steps = document.undoCount();
    document.splitSegments({2});

    ASSERT_EQ(current().segmentCount(), 4);
    // 10.00 halved is 500 hundredths, and field 10 holds 1, the number that row 1's "Square" is
    // stored as.
    EXPECT_EQ(current().segment(2).Value(0), 500);
    EXPECT_EQ(current().segment(2).Value(10), 1);
    EXPECT_EQ(current().Header().Value(HeaderWord::Length), 14); // 4 + 5 + 5 s
    EXPECT_EQ(document.undoCount(), steps + 1);
}

TEST_F(Split, SeveralRowsSplitEachInItsPlace)
{
    // Row 2 stands at 3 once row 1 is split.
    EXPECT_EQ(document.splitSegments({2, 1}), (QList<int>{1, 2, 3, 4}));
    // Rows 1 and 2 each become two rows, so 3 rows become 5.
    ASSERT_EQ(document.rowCount(), 5);
    EXPECT_EQ(document.text(1, 0), QStringLiteral("2.00"));
    EXPECT_EQ(document.text(2, 0), QStringLiteral("2.00"));
    EXPECT_EQ(document.text(3, 0), QStringLiteral("5.00"));
    EXPECT_EQ(document.text(4, 0), QStringLiteral("5.00"));
}

TEST_F(Split, TypedNumbersBeyondTheFieldsRangeCountAsItsLimits)
{
    // Near the largest number a text can hold, a plain sum would overflow.
    setRow(1, {"900000000000000", "900000000000000", "900000000000000%"});
    // Row 1's texts sit at or past the top of the time, beat and brightness ranges, and row 2's
    // brightness is below zero.
    setRow(2, {"899999999999999.9999", "460000000000000", "-5%"});
    document.splitSegments({2});

    EXPECT_EQ(document.text(2, 0), QStringLiteral("327.68")); // half of 655.35
    EXPECT_EQ(document.text(3, 0), QStringLiteral("327.68"));
    // Both beats are clamped to 655.35, so their midpoint is that limit itself.
    EXPECT_EQ(document.text(2, 1), QStringLiteral("655.35"));
    EXPECT_EQ(document.text(2, 8), QStringLiteral("50%")); // (100 + 0) / 2
}

TEST_F(Split, LeavesRowZeroAndRowsPastTheEndAlone)
{
    const QByteArray before = current().Raw();
    // Row 0 never splits and row 3 does not exist, so nothing changes and no rows come back.
    EXPECT_TRUE(document.splitSegments({0, 3}).isEmpty());
    EXPECT_EQ(document.rowCount(), 3);
    EXPECT_EQ(current().Raw(), before);
}

struct SplitLimitCase
{
    const char *name;
    QList<int> rows;
    int rowsAfter;
};

void PrintTo(const SplitLimitCase &c, std::ostream *out)
{
    *out << c.name;
}

class SplitNearTheLargestCount : public SessionFixture, public ::testing::WithParamInterface<SplitLimitCase>
{};

// Two segments short of the largest count: row 0, never split, adds none.
TEST_P(SplitNearTheLargestCount, SplitsOnlyWhenEveryNewSegmentFits)
{
    const SplitLimitCase &c = GetParam();
    // Two short of the limit leaves room for exactly two new segments.
    const int rowsBefore = tvqSession::MaxSegments - 2;
    load(SessionImage(rowsBefore));
    const QList<int> halves = document.splitSegments(c.rows);
    EXPECT_EQ(document.rowCount(), c.rowsAfter);
    // Header word 0 holds the segment count, so it must follow the rows.
    EXPECT_EQ(current().Header().Value(0), c.rowsAfter);
    // When the split is refused, no rows were added, so the result is empty: 2 × 0 = 0.
    EXPECT_EQ(halves.size(), 2 * (c.rowsAfter - rowsBefore)); // both halves of each split row
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Selections, SplitNearTheLargestCount, ::testing::Values(
    SplitLimitCase{"TwoRowsReachIt", {5, 9}, tvqSession::MaxSegments},
    SplitLimitCase{"RowZeroAndTwoRowsReachIt", {0, 5, 9}, tvqSession::MaxSegments},
    SplitLimitCase{"ThreeRowsWouldPassIt", {5, 9, 12}, tvqSession::MaxSegments - 2},
    SplitLimitCase{"RowZeroAndThreeRowsWouldPassIt", {0, 5, 9, 12}, tvqSession::MaxSegments - 2}),
    CaseName());
// clang-format on

} // namespace
