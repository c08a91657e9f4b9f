#include "tests/session/sessionfixture.h"
#include "tests/support/testnames.h"

#include <QSignalSpy>

namespace {

// Rows 0-8 whose beat tells the segment they started as: segment n beats n.00 Hz.
class SegmentRows : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionImage image(9);
        for (int n = 0; n < 9; ++n)
            image.field(n, 1, quint16(100 * n));
        load(image);
    }

    QList<int> order() const
    {
        QList<int> segments;
        for (int row = 0; row < document.rowCount(); ++row)
            segments << current().segment(row).Value(1) / 100;
        return segments;
    }
};

struct MoveCase
{
    const char *name;
    QList<int> rows;
    int before;
    bool leaveCopies;
    QList<int> order;
};

void PrintTo(const MoveCase &c, std::ostream *out)
{
    *out << c.name;
}

class MovingRows : public SegmentRows, public ::testing::WithParamInterface<MoveCase>
{};

TEST_P(MovingRows, GivesTheOrderOfARowDrag)
{
    const MoveCase &c = GetParam();
    document.moveSegments(c.rows, c.before, c.leaveCopies);
    EXPECT_EQ(order(), c.order);
    EXPECT_EQ(current().Header().Value(HeaderWord::Count), c.order.size());
    EXPECT_EQ(document.undoCount(), 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Drags, MovingRows, ::testing::Values(
    MoveCase{"TwoRowsBelowRowSeven", {2, 3}, 8, false, {0, 1, 4, 5, 6, 7, 2, 3, 8}},
    MoveCase{"TwoRowsBelowRowSevenWithCopies", {2, 3}, 8, true, {0, 1, 2, 3, 4, 5, 6, 7, 2, 3, 8}},
    MoveCase{"TwoRowsBelowRowZeroWithCopies", {5, 6}, 1, true, {0, 5, 6, 1, 2, 5, 6, 3, 4, 7, 8}},
    // The copy lands where the moved block itself stands.
    MoveCase{"ARowOntoItselfWithACopy", {4}, 4, true, {0, 1, 2, 3, 4, 4, 5, 6, 7, 8}},
    MoveCase{"ToTheEnd", {0}, 9, false, {1, 2, 3, 4, 5, 6, 7, 8, 0}}),
    CaseName());
// clang-format on

TEST_F(SegmentRows, AMoveTellsWhereEveryRowWent)
{
    QSignalSpy moves(&document, &SessionDocument::rowsMoved);
    document.moveSegments({2, 3}, 8, false);
    ASSERT_EQ(moves.count(), 1);
    EXPECT_EQ(moves.first().first().value<QList<int>>(), (QList<int>{0, 1, 6, 7, 2, 3, 4, 5, 8}));
}

TEST_F(SegmentRows, CopiesReachingTheLargestCountAreMadeAndNoMore)
{
    load(SessionImage(tvqSession::MaxSegments - 2));
    document.moveSegments({1, 2}, 5, true);
    EXPECT_EQ(document.rowCount(), tvqSession::MaxSegments);
    document.moveSegments({1}, 5, true);
    EXPECT_EQ(document.rowCount(), tvqSession::MaxSegments); // only moved
}

TEST_F(SegmentRows, AppendCopiesTheLastSegment)
{
    document.appendSegment();
    EXPECT_EQ(order(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 8}));
    EXPECT_EQ(document.undoCount(), 1);
}

TEST_F(SegmentRows, AppendToNoSegmentsMakesOneOfZeros)
{
    load(SessionImage(0));
    document.appendSegment();
    ASSERT_EQ(document.rowCount(), 1);
    EXPECT_EQ(current().Raw().size(), (6 + 12) * 2);
    EXPECT_EQ(document.text(0, 10), QStringLiteral("Sine"));
}

TEST_F(SegmentRows, AppendReachesTheLargestCountAndStops)
{
    load(SessionImage(tvqSession::MaxSegments - 1));
    document.appendSegment();
    EXPECT_EQ(document.rowCount(), tvqSession::MaxSegments);
    document.appendSegment();
    EXPECT_EQ(document.rowCount(), tvqSession::MaxSegments);
}

struct RemovalCase
{
    const char *name;
    QList<int> rows;
    QList<int> order;
    int resets;
};

void PrintTo(const RemovalCase &c, std::ostream *out)
{
    *out << c.name;
}

class RemovingRows : public SegmentRows, public ::testing::WithParamInterface<RemovalCase>
{};

TEST_P(RemovingRows, InOneStep)
{
    const RemovalCase &c = GetParam();
    QSignalSpy resets(&document, &SessionDocument::reset);
    document.removeSegments(c.rows);
    EXPECT_EQ(order(), c.order);
    EXPECT_EQ(current().Raw().size(), (6 + 12 * c.order.size()) * 2);
    EXPECT_EQ(document.undoCount(), 1);
    EXPECT_EQ(resets.count(), c.resets);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Selections, RemovingRows, ::testing::Values(
    RemovalCase{"OneBlock", {3, 4, 5}, {0, 1, 2, 6, 7, 8}, 0},
    RemovalCase{"ScatteredRows", {8, 1, 4}, {0, 2, 3, 5, 6, 7}, 1},
    RemovalCase{"Everything", {0, 1, 2, 3, 4, 5, 6, 7, 8}, {}, 0}),
    CaseName());
// clang-format on

TEST_F(SegmentRows, TypedTextsTravelWithTheirRows)
{
    document.setTexts({{3, 10, QStringLiteral("Wobble")}});
    document.moveSegments({3}, 0, false);
    EXPECT_EQ(document.text(0, 10), QStringLiteral("Wobble"));
    EXPECT_EQ(document.text(3, 10), QStringLiteral("Sine"));
    document.removeSegments({1});
    EXPECT_EQ(document.text(0, 10), QStringLiteral("Wobble"));
}

// The worked examples of the session-length step.
class Rescale : public SessionFixture
{
protected:
    void loadTimes(std::initializer_list<quint16> hundredths)
    {
        SessionImage image(int(hundredths.size()));
        int row = 0;
        for (quint16 time : hundredths)
            image.field(row++, 0, time);
        load(image.lengthFromTimes());
    }

    QStringList times() const
    {
        QStringList texts;
        for (int row = 0; row < document.rowCount(); ++row)
            texts << document.text(row, 0);
        return texts;
    }
};

TEST_F(Rescale, StretchesEveryTimeToTheNewLength)
{
    loadTimes({0, 3000, 6000, 4550});
    EXPECT_EQ(document.rescaleTimes(195), QList<int>{});
    EXPECT_EQ(times(), (QStringList{"0.00", "43.33", "86.66", "65.72"}));
    EXPECT_EQ(current().Header().Value(HeaderWord::Length), 195);
    EXPECT_EQ(document.undoCount(), 1);
    ASSERT_TRUE(document.undo());
    EXPECT_EQ(times(), (QStringList{"0.00", "30.00", "60.00", "45.50"}));
}

TEST_F(Rescale, LeavesATimeThatWouldNotFitAndNamesItsRow)
{
    loadTimes({0, 60000, 1000});
    EXPECT_EQ(document.rescaleTimes(4210), QList<int>{1});
    EXPECT_EQ(times(), (QStringList{"0.00", "600.00", "69.02"}));
    EXPECT_EQ(current().Header().Value(HeaderWord::Length), 669);
}

TEST_F(Rescale, ToZeroMakesEveryTimeZero)
{
    loadTimes({0, 3000, 6000});
    document.rescaleTimes(0);
    EXPECT_EQ(times(), (QStringList{"0.00", "0.00", "0.00"}));
    EXPECT_EQ(current().Header().Value(HeaderWord::Length), 0);
}

TEST_F(Rescale, OfASessionShorterThanASecondChangesNothing)
{
    loadTimes({0, 50, 49});
    EXPECT_EQ(document.rescaleTimes(100), std::nullopt);
    EXPECT_EQ(document.undoCount(), 0);
}

} // namespace
