#include "tests/session/sessionfixture.h"

namespace {

using SessionLength = SessionFixture;

TEST_F(SessionLength, IsTheSumOfTheTimesInWholeSecondsRoundedDown)
{
    tvqSession &session = load(blankSession(3, 1));
    session.Segments()[0].setValue(0, 150);
    session.Segments()[1].setValue(0, 225);
    session.Segments()[2].setValue(0, 99);
    EXPECT_EQ(session.CalcSessTime(), 4u);
}

TEST_F(SessionLength, OfNoSegmentsIsZero)
{
    EXPECT_EQ(load(blankSession(0, 2)).CalcSessTime(), 0u);
}

// Rows 0-2 of a version-2 session; the split row is row 2.
class Split : public SessionFixture
{
protected:
    void SetUp() override
    {
        load(blankSession(3, 2));
        setRow(1, {"4.00", "2.00", "40%", "Square", "3. R/G - LR"});
        setRow(2, {"10.00", "3.01", "81%", "Triangle", "5. G/B - LR"});
    }

    // Time, beat, brightness, sound waveform and colour set.
    void setRow(int row, std::initializer_list<const char *> texts)
    {
        const int columns[] = {1, 2, 9, 11, 17};
        int i = 0;
        for (const char *text : texts)
            grid.setCell(row, columns[i++], QLatin1StringView(text));
    }
};

TEST_F(Split, HalvesTheTimeIntoBothRows)
{
    current().SplitSegment(2, grid);

    ASSERT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.text(2, 1), QStringLiteral("5.00"));
    EXPECT_EQ(grid.text(3, 1), QStringLiteral("5.00"));
}

TEST_F(Split, BothHalvesOfAnOddTimeShowTheSameRoundedHalf)
{
    grid.setCell(2, 1, u"1.01");
    current().SplitSegment(2, grid);
    EXPECT_EQ(grid.text(2, 1), QStringLiteral("0.51"));
    EXPECT_EQ(grid.text(3, 1), QStringLiteral("0.51"));
}

TEST_F(Split, TheNewRowTakesTheMidpointOfNumbersAndCopiesNames)
{
    current().SplitSegment(2, grid);

    EXPECT_EQ(grid.text(2, 2), QStringLiteral("2.51"));     // (2.00 + 3.01) / 2
    EXPECT_EQ(grid.text(2, 9), QStringLiteral("61%"));      // (40 + 81) / 2
    EXPECT_EQ(grid.text(2, 11), QStringLiteral("Square"));
    EXPECT_EQ(grid.text(2, 17), QStringLiteral("3. R/G - LR"));
    EXPECT_EQ(grid.text(2, 0), QString());
    EXPECT_EQ(grid.text(3, 9), QStringLiteral("81%"));      // the split segment keeps its own
}

TEST_F(Split, FollowsSwappedColumns)
{
    grid.swapColumns(1, 9);
    current().SplitSegment(2, grid);
    EXPECT_EQ(grid.text(2, 9), QStringLiteral("5.00"));
    EXPECT_EQ(grid.text(2, 1), QStringLiteral("61%"));
}

TEST_F(Split, ThenARebuildStoresTheNewSegment)
{
    current().SplitSegment(2, grid);
    tvqSession::Update(grid);

    ASSERT_EQ(current().Segments().size(), 4u);
    EXPECT_EQ(grid.text(3, 0), QStringLiteral("3"));
    EXPECT_EQ(current().Segments()[2].Value(0), 500);
    EXPECT_EQ(current().Segments()[2].Value(10), 1);
    EXPECT_EQ(current().Header().Value(2), 14); // 4 + 5 + 5 s
}

TEST_F(Split, TypedNumbersBeyondTheFieldsRangeCountAsItsLimits)
{
    // Near the largest number a text can hold, a plain sum would overflow.
    setRow(1, {"900000000000000", "900000000000000", "900000000000000%"});
    setRow(2, {"899999999999999.9999", "460000000000000", "-5%"});
    current().SplitSegment(2, grid);

    EXPECT_EQ(grid.text(2, 1), QStringLiteral("327.68")); // half of 655.35
    EXPECT_EQ(grid.text(3, 1), QStringLiteral("327.68"));
    EXPECT_EQ(grid.text(2, 2), QStringLiteral("655.35"));
    EXPECT_EQ(grid.text(2, 9), QStringLiteral("50%"));    // (100 + 0) / 2
}

TEST_F(Split, LeavesRowZeroAndRowsPastTheEndAlone)
{
    const QList<QStringList> before = grid.texts();
    current().SplitSegment(0, grid);
    current().SplitSegment(3, grid);
    EXPECT_EQ(grid.texts(), before);
}

} // namespace
