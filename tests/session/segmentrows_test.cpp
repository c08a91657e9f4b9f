/*
 * Drives a SessionDocument through row edits (dragging rows with or without copies, appending,
 * removing, rescaling times) and checks the resulting row order, header words, image size, undo
 * steps and signals. Most fixtures stamp each row with a value naming the segment it started as,
 * so order() can read back which original segment every row now holds. ShelvedRows also gives each
 * segment its own fields 10-19, to follow what a switch to version 1 keeps aside and a switch back
 * restores. The parameterised suites give each drag, removal or version-1 edit as a table row of
 * inputs and the order expected afterwards.
 */
#include "tests/session/sessionfixture.h"
#include "tests/support/testnames.h"

#include <QSignalSpy>

#include <functional>

namespace {

// Rows 0-8 whose beat tells the segment they started as: segment n beats n.00 Hz.
class SegmentRows : public SessionFixture
{
protected:
    // Field 1 of row n holds 100 × n, e.g. 800 for row 8; order() divides it by 100 to get n back.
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

// One drag: the selected rows, the row they are dropped before (the row count means past the end),
// whether the originals stay, and the segment order expected afterwards.
struct MoveCase
{
    const char *name;
    QList<int> rows;
    int before;
    bool leaveCopies;
    QList<int> order;
};

// Prints only the case name, so a failure message shows which case failed instead of the struct's
// bytes.
void PrintTo(const MoveCase &c, std::ostream *out)
{
    *out << c.name;
}

class MovingRows : public SegmentRows, public ::testing::WithParamInterface<MoveCase>
{};

TEST_P(MovingRows, GivesTheOrderOfARowDrag)
{
    const MoveCase &c = GetParam();
    // Without copies the block leaves its old place, so {2, 3} before 8 gives 0, 1, 4, 5, 6, 7, 2,
    // 3, 8; with copies the originals stay and the copies go in before that row, so {5, 6} before
    // 1 gives 0, 5, 6, 1, 2, 5, 6, 3, 4, 7, 8.
    document.moveSegments(c.rows, c.before, c.leaveCopies);
    EXPECT_EQ(order(), c.order);
    // Header word Count follows the new row count, e.g. 11 after two copies, and the whole drag is
    // a single undo step.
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
    // The signal's list is indexed by old row and holds each row's new index: old rows 2 and 3 go
    // to 6 and 7, rows 4 to 7 each move up by two, and rows 0, 1 and 8 stay.
    EXPECT_EQ(moves.first().first().value<QList<int>>(), (QList<int>{0, 1, 6, 7, 2, 3, 4, 5, 8}));
}

TEST_F(SegmentRows, CopiesReachingTheLargestCountAreMadeAndNoMore)
{
    // Two rows short of the limit, the first drag's two copies exactly fill it; the second drag
    // has no room for its copy, so its row is moved without one and the count stays at the limit.
    load(SessionImage(tvqSession::MaxSegments - 2));
    document.moveSegments({1, 2}, 5, true);
    EXPECT_EQ(document.rowCount(), tvqSession::MaxSegments);
    document.moveSegments({1}, 5, true);
    EXPECT_EQ(document.rowCount(), tvqSession::MaxSegments); // only moved
}

TEST_F(SegmentRows, AppendCopiesTheLastSegment)
{
    // The appended row duplicates row 8, so order() reads 8 twice, and the append is one undo
    // step.
    document.appendSegment();
    EXPECT_EQ(order(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 8}));
    EXPECT_EQ(document.undoCount(), 1);
}

// Each case names the time row 0 is loaded with; appending must copy it into the new row while row
// 0's own time ends at zero.
struct AppendToOneCase
{
    const char *name;
    quint16 storedTime; // row 0's time as the file holds it
};

void PrintTo(const AppendToOneCase &c, std::ostream *out)
{
    *out << c.name;
}

class AppendToOneSegment : public SessionFixture, public ::testing::WithParamInterface<AppendToOneCase>
{};

// The new row copies the only one, time included; the rebuild then holds row
// 0's own time at zero.
TEST_P(AppendToOneSegment, CopiesEveryFieldOfIt)
{
    SessionImage image(1);
    // Every field gets a value of its own: time and beat as words, fields 4-9 as 51, 102, 153,
    // 204, 255, 51, and fields 10-19 from upperFields, so a field dropped by the append would show
    // in the comparison.
    image.field(0, 0, GetParam().storedTime).field(0, 1, 1234).field(0, 2, 20000).field(0, 3, 21000).upperFields(0);
    for (int field = 4; field < 10; ++field)
        image.field(0, field, quint16(51 * ((field - 4) % 5 + 1)));
    load(image);
    const tvqSegment only = current().segment(0);
    // Read back after loading, so the comparisons use the values the document holds rather than
    // those written into the image.
    QList<quint16> loaded;
    for (quint8 field = 0; field < SegmentFields::Count; ++field)
        loaded << only.Value(field);

    document.appendSegment();

    ASSERT_EQ(document.rowCount(), 2);
    QList<quint16> first;
    QList<quint16> added;
    for (quint8 field = 0; field < SegmentFields::Count; ++field) {
        first << current().segment(0).Value(field);
        added << current().segment(1).Value(field);
    }
    EXPECT_EQ(added, loaded);
    QList<quint16> firstWithoutTime = loaded;
    firstWithoutTime[0] = 0;
    EXPECT_EQ(first, firstWithoutTime);
    // Header word 2 is the length in whole seconds over every row's time: with 500 stored, row 0
    // is held at 0 and the copy keeps 500, so 500 / 100 = 5; with 0 stored it is 0.
    EXPECT_EQ(current().Header().Value(2), GetParam().storedTime / 100);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Times, AppendToOneSegment, ::testing::Values(
    AppendToOneCase{"TimeZero", 0},
    AppendToOneCase{"LoadedWithATimeOfItsOwn", 500}),
    CaseName());
// clang-format on

TEST_F(SegmentRows, AppendToNoSegmentsMakesOneOfZeros)
{
    load(SessionImage(0));
    document.appendSegment();
    ASSERT_EQ(document.rowCount(), 1);
    // One all-zero 12-word record after the 6 header words gives (6 + 12) × 2 = 36 bytes, and
    // field 10's zero shows as Sine.
    EXPECT_EQ(current().Raw().size(), (6 + 12) * 2);
    EXPECT_EQ(document.text(0, 10), QStringLiteral("Sine"));
}

TEST_F(SegmentRows, AppendReachesTheLargestCountAndStops)
{
    // One below the limit, the first append fills it and the second adds no row.
    load(SessionImage(tvqSession::MaxSegments - 1));
    document.appendSegment();
    EXPECT_EQ(document.rowCount(), tvqSession::MaxSegments);
    document.appendSegment();
    EXPECT_EQ(document.rowCount(), tvqSession::MaxSegments);
}

// Rows to delete, in any order and possibly scattered, the segment order left, and how many reset
// signals the removal emits.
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
    // Indices refer to the rows before removal, so {8, 1, 4} deletes segments 8, 1 and 4 rather
    // than shifting after each deletion; one block 3-5 or every row emits no reset, the scattered
    // rows one.
    document.removeSegments(c.rows);
    EXPECT_EQ(order(), c.order);
    // The image shrinks to 6 header words plus 12 per remaining row: 156 bytes for six rows, 12
    // bytes for none.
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
    // A text set on row 3's field 10 follows its segment: moved to row 0 it still reads Wobble
    // there, the row now at 3 (old row 2) shows Sine, and removing a later row leaves it at row 0.
    document.setTexts({{3, 10, QStringLiteral("Wobble")}});
    document.moveSegments({3}, 0, false);
    EXPECT_EQ(document.text(0, 10), QStringLiteral("Wobble"));
    EXPECT_EQ(document.text(3, 10), QStringLiteral("Sine"));
    document.removeSegments({1});
    EXPECT_EQ(document.text(0, 10), QStringLiteral("Wobble"));
}

// Rows 0-4 of a version-2 session shown as version 1: segment n beats n.00
// Hz and has fields 10-19 of its own, which version-1 records cannot hold.
class ShelvedRows : public SegmentRows
{
protected:
    static constexpr int Rows = 5;

    // Each row gets distinct fields 10-19 before setVersion(1) shrinks the records to ten fields;
    // the assertion makes every test start from that version-1 view.
    void SetUp() override
    {
        SessionImage image(Rows);
        for (int n = 0; n < Rows; ++n)
            image.field(n, 1, quint16(100 * n)).upperFields(n);
        load(image);
        document.setVersion(1);
        ASSERT_EQ(current().FieldsPerSeg(), 10);
    }

    // Row by row, the segment whose fields 10-19 the row holds, or -1.
    QList<int> upperFieldsOrder() const
    {
        QList<int> segments;
        for (int row = 0; row < document.rowCount(); ++row) {
            // True when all ten of the row's fields 10-19 equal the values upperFields wrote for
            // that segment; field 16 alone differs for each of segments 0-4, so at most one
            // segment matches.
            const auto holds = [&](int segment) {
                for (int field = 10; field < 20; ++field) {
                    if (current().segment(row).Value(quint8(field)) != SessionImage::upperField(segment, field))
                        return false;
                }
                return true;
            };
            int segment = 0;
            while (segment < Rows && !holds(segment))
                ++segment;
            // A row matching no segment reports -1, so a row left with zeros or mixed values fails
            // the comparison.
            segments << (segment < Rows ? segment : -1);
        }
        return segments;
    }
};

// An edit made while the session shows as version 1, and the segment order expected both of the
// visible rows and of the fields 10-19 restored after switching back.
struct ShelvedRowsCase
{
    const char *name;
    std::function<void(SessionDocument &)> edit;
    QList<int> order;
};

void PrintTo(const ShelvedRowsCase &c, std::ostream *out)
{
    *out << c.name;
}

class RowEditsInVersionOne : public ShelvedRows, public ::testing::WithParamInterface<ShelvedRowsCase>
{};

TEST_P(RowEditsInVersionOne, KeepEachRowsFieldsTenToNineteenForVersionTwo)
{
    const ShelvedRowsCase &c = GetParam();
    c.edit(document);
    // ASSERT ends the case when the edit itself gave the wrong order, since the check after the
    // switch compares against the same list.
    ASSERT_EQ(order(), c.order);

    // Back in version 2 each row must hold the fields 10-19 of the segment it now shows, e.g. 2,
    // 3, 0, 1, 4 after moving {2, 3} above row 0, copies included.
    document.setVersion(2);

    EXPECT_EQ(upperFieldsOrder(), c.order);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Edits, RowEditsInVersionOne, ::testing::Values(
    ShelvedRowsCase{"AddCopiesTheLastRow", [](SessionDocument &d) { d.appendSegment(); }, {0, 1, 2, 3, 4, 4}},
    ShelvedRowsCase{"DeleteRowZero", [](SessionDocument &d) { d.removeSegments({0}); }, {1, 2, 3, 4}},
    ShelvedRowsCase{"DeleteScatteredRows", [](SessionDocument &d) { d.removeSegments({1, 3}); }, {0, 2, 4}},
    ShelvedRowsCase{"MoveRowZeroToTheEnd", [](SessionDocument &d) { d.moveSegments({0}, 5, false); }, {1, 2, 3, 4, 0}},
    ShelvedRowsCase{"MoveRowsAboveRowZero", [](SessionDocument &d) { d.moveSegments({2, 3}, 0, false); }, {2, 3, 0, 1, 4}},
    ShelvedRowsCase{"MoveRowZeroWithACopy", [](SessionDocument &d) { d.moveSegments({0}, 3, true); }, {0, 1, 2, 0, 3, 4}},
    ShelvedRowsCase{"MoveRowsWithCopies", [](SessionDocument &d) { d.moveSegments({0, 2}, 5, true); }, {0, 1, 2, 3, 4, 0, 2}}),
    CaseName());
// clang-format on

// The worked examples of the session-length step.
class Rescale : public SessionFixture
{
protected:
    // Sets field 0 of each row to the given hundredths and header word 2 to their sum in whole
    // seconds.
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
    // The times sum to 135.50 s, stored as 135; stretched to 195 s, 30.00, 60.00 and 45.50 become
    // 43.33, 86.66 and 65.72, whose sum of 195.71 s gives the new header 195. The empty list means
    // every time fit.
    loadTimes({0, 3000, 6000, 4550});
    EXPECT_EQ(document.rescaleTimes(195), QList<int>{});
    EXPECT_EQ(times(), (QStringList{"0.00", "43.33", "86.66", "65.72"}));
    EXPECT_EQ(current().Header().Value(HeaderWord::Length), 195);
    EXPECT_EQ(document.undoCount(), 1);
    ASSERT_TRUE(document.undo());
    // The rescale is a single undo step, and undoing it brings back the loaded texts.
    EXPECT_EQ(times(), (QStringList{"0.00", "30.00", "60.00", "45.50"}));
}

// A time typed as "30.0" stands for 30.00 and is stretched like the rest,
// not brought back by its typed text when the edit ends.
TEST_F(Rescale, StretchesATimeTypedInItsOwnForm)
{
    loadTimes({0, 3000, 6000, 4550});
    edit(1, 0, QStringLiteral("30.0"));
    ASSERT_EQ(document.text(1, 0), QStringLiteral("30.0"));
    EXPECT_EQ(document.rescaleTimes(195), QList<int>{});
    // The typed 30.0 ends at the same 43.33 as the stored 3000 does in the test above.
    EXPECT_EQ(times(), (QStringList{"0.00", "43.33", "86.66", "65.72"}));
    EXPECT_EQ(current().Header().Value(HeaderWord::Length), 195);
}

TEST_F(Rescale, LeavesATimeThatWouldNotFitAndNamesItsRow)
{
    // Row 1's 600.00 s scaled by 4210 / 610 would exceed the largest time a word holds, 655.35 s,
    // so it stays and its row is returned; the other rows still stretch, and the length becomes
    // 600.00 + 69.02 = 669 s, not 4210.
    loadTimes({0, 60000, 1000});
    EXPECT_EQ(document.rescaleTimes(4210), QList<int>{1});
    EXPECT_EQ(times(), (QStringList{"0.00", "600.00", "69.02"}));
    EXPECT_EQ(current().Header().Value(HeaderWord::Length), 669);
}

TEST_F(Rescale, ToZeroMakesEveryTimeZero)
{
    loadTimes({0, 3000, 6000});
    // Scaling to zero leaves every time and the header length at zero.
    document.rescaleTimes(0);
    EXPECT_EQ(times(), (QStringList{"0.00", "0.00", "0.00"}));
    EXPECT_EQ(current().Header().Value(HeaderWord::Length), 0);
}

TEST_F(Rescale, OfASessionShorterThanASecondChangesNothing)
{
    // The times sum to 0.99 s, a stored length of 0; rescaling then returns std::nullopt instead
    // of a list and records no undo step.
    loadTimes({0, 50, 49});
    EXPECT_EQ(document.rescaleTimes(100), std::nullopt);
    EXPECT_EQ(document.undoCount(), 0);
}

} // namespace
