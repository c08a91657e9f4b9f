/*
 * Tests tvqSession::Update, which rebuilds the current session from the grid and the window's
 * pop-ups, and tvqSession::Undo, which steps back through UndoBuffer. Update replaces
 * Globals::CurSession with a new session even when no byte changes, pushes the previous session
 * onto UndoBuffer only when one does, renumbers column 0, keeps row 0's time at zero and writes
 * the pop-up choices into the header. The fake grid and window count selection clears, fills and
 * cancelled cell edits, so each test can see what Update and Undo did to the views.
 */
#include "tests/session/sessionfixture.h"

#include "session/globals.h"

namespace {

// A version-2 session of three segments with times 0, 2.00 and 3.00 s.
class Update : public SessionFixture
{
protected:
    void SetUp() override
    {
        // The session is changed before FillTable, so the grid starts with times 0, 2.00 and 3.00
        // s and a stored length of 5 s, and a rebuild without edits gives the same bytes.
        tvqSession &session = load(blankSession(3, 2), QStringLiteral("three.tvq"));
        session.Segments()[1].setValue(0, 200);
        session.Segments()[2].setValue(0, 300);
        session.Header().setValue(2, 5);
        // The grid shows field f in column f + 1, column 0 being the row number: edit(1, 1, …)
        // below changes segment 1's time, field 0.
        grid.FillTable(session);
    }
};

TEST_F(Update, ARebuildThatChangesNoByteAddsNoUndoStep)
{
    const std::shared_ptr<tvqSession> before = Globals::CurSession;

    tvqSession::Update(grid);

    EXPECT_NE(Globals::CurSession, before); // replaced whole all the same
    EXPECT_EQ(current().Raw(), before->Raw());
    EXPECT_TRUE(tvqSession::UndoBuffer.empty());
    EXPECT_FALSE(window.contentsChanged);
    // Each rebuild clears the grid's selection once.
    EXPECT_EQ(grid.selectionClears, 1);
}

TEST_F(Update, AChangedByteMakesThePreviousSessionAnUndoStep)
{
    const std::shared_ptr<tvqSession> before = Globals::CurSession;

    edit(1, 1, QStringLiteral("12.34"));

    ASSERT_EQ(tvqSession::UndoBuffer.size(), 1u);
    // The buffer holds the previous session object itself, not a copy of its bytes.
    EXPECT_EQ(tvqSession::UndoBuffer.back(), before);
    EXPECT_TRUE(window.contentsChanged);
    EXPECT_EQ(current().Segments()[1].Value(0), 1234);
    EXPECT_EQ(current().Header().Value(2), 15); // 12.34 + 3.00 s
    EXPECT_EQ(current().FilePath(), before->FilePath());
}

TEST_F(Update, TheFirstSegmentsTimeIsAlwaysZero)
{
    grid.swapColumns(1, 5); // the time now shows in column 5

    // Update finds the time by its field, not by the column it shows in: the 5.00 typed into row
    // 0's time is put back to 0.00, and as no byte changed no undo step is made.
    edit(0, 5, QStringLiteral("5.00"));

    EXPECT_EQ(grid.text(0, 5), QStringLiteral("0.00"));
    EXPECT_EQ(current().Segments()[0].Value(0), 0);
    EXPECT_TRUE(tvqSession::UndoBuffer.empty());
}

TEST_F(Update, RenumbersColumnZero)
{
    // Whatever column 0 shows, Update writes each row's index back into it.
    for (int row = 0; row < grid.rowCount(); ++row)
        grid.setCell(row, 0, u"x");

    tvqSession::Update(grid);

    EXPECT_EQ(grid.text(0, 0), QStringLiteral("0"));
    EXPECT_EQ(grid.text(1, 0), QStringLiteral("1"));
    EXPECT_EQ(grid.text(2, 0), QStringLiteral("2"));
}

class UpdateRowCount : public Update, public ::testing::WithParamInterface<int> {};

TEST_P(UpdateRowCount, SizesTheImageAndTheViewsToTheRows)
{
    const int rows = GetParam();
    // New rows carry 1.00 in column 1 and 2.00 in column 2, i.e. a time of 100 and field 1 = 200;
    // setRowCount then trims below the fixture's three rows where the parameter asks.
    while (grid.rowCount() < rows)
        grid.appendRow({QString(), QStringLiteral("1.00"), QStringLiteral("2.00")});
    grid.setRowCount(rows);

    tvqSession::Update(grid);

    // The image is resized to 6 header words plus 12 per row, e.g. 84 bytes for 3 rows and 12 for
    // none; header word 0 and each SegNum follow the rows.
    EXPECT_EQ(current().Raw().size(), (6 + 12 * rows) * 2);
    EXPECT_EQ(current().Header().Value(0), rows);
    ASSERT_EQ(int(current().Segments().size()), rows);
    for (int i = 0; i < rows; ++i)
        EXPECT_EQ(current().Segments()[i].SegNum(), i);
    if (rows > 3) {
        // Row 3 is the first appended row, so its field 1 is the 200 typed as 2.00.
        EXPECT_EQ(current().Segments()[3].Value(1), 200);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, UpdateRowCount, ::testing::Values(0, 1, 3, 5));

TEST_F(Update, StoresTheSessionLengthModuloSixtyFiveThousandFiveHundredThirtySix)
{
    grid.setRowCount(0);
    for (int i = 0; i < 201; ++i)
        grid.appendRow({QString(), QStringLiteral("655.35")});

    tvqSession::Update(grid);

    EXPECT_EQ(current().CalcSessTime(), 131070u); // 200 x 655.35 s; row 0 is 0
    // Header word 2 is 16 bits wide, so 131070 s is stored as 131070 − 65536 = 65534.
    EXPECT_EQ(current().Header().Value(2), 131070 - 65536);
}

TEST_F(Update, WritesThePopUpChoicesIntoTheHeader)
{
    // The version pop-up stores its index plus one, so index 0 writes version 1; the two colour
    // pop-ups store their index as it is.
    window.version = 0;
    window.colorControlMode = 3;
    window.globalColorSet = 12;

    tvqSession::Update(grid);

    EXPECT_EQ(current().Header().Value(3), 1);
    EXPECT_EQ(current().Header().Value(4), 3);
    EXPECT_EQ(current().Header().Value(5), 12);
}

TEST_F(Update, APopUpWithoutSelectionStoresZeroOrTheLargestWord)
{
    window.version = -1;
    window.colorControlMode = -1;
    window.globalColorSet = -1;

    tvqSession::Update(grid);

    // No selection is −1: the version word gets −1 + 1 = 0, and each colour word gets −1 taken as
    // 16 bits, 65535.
    EXPECT_EQ(current().Header().Value(3), 0);
    EXPECT_EQ(current().Header().Value(4), 65535);
    EXPECT_EQ(current().Header().Value(5), 65535);
    EXPECT_EQ(current().FieldsPerSeg(), 10); // version 0 reads as version 1
}

// Pop-up indices to set and how many cell edits the rebuild is expected to cancel.
struct PopUpCase
{
    int version;
    int colorControlMode;
    int globalColorSet;
    int cancelledEdits;
};

class UpdatePopUps : public Update, public ::testing::WithParamInterface<PopUpCase> {};

TEST_P(UpdatePopUps, AChangedVersionOrColourModeCancelsTheCellEdit)
{
    const PopUpCase &c = GetParam();
    const int before = grid.cancelledEdits;
    window.version = c.version;
    window.colorControlMode = c.colorControlMode;
    window.globalColorSet = c.globalColorSet;

    tvqSession::Update(grid);

    // Version index 1 with colour mode 0 cancels nothing; the edit is cancelled once when the
    // version index (0) or the colour mode (2) differs, while a colour set of 5 cancels none.
    EXPECT_EQ(grid.cancelledEdits - before, c.cancelledEdits);
}

INSTANTIATE_TEST_SUITE_P(PopUps, UpdatePopUps, ::testing::Values(
    PopUpCase{1, 0, 0, 0}, PopUpCase{0, 0, 0, 1}, PopUpCase{1, 2, 0, 1}, PopUpCase{1, 0, 5, 0}));

TEST(UpdateWithoutSession, DoesNothing)
{
    FakeSessionGrid grid;
    FakeSessionWindow window;
    Globals::installSessionViews(&grid, &window);

    tvqSession::Update(grid);

    EXPECT_EQ(Globals::CurSession, nullptr);
    // No selection clear shows that Update returned before touching the grid.
    EXPECT_EQ(grid.selectionClears, 0);
    Globals::reset();
}

TEST(UpdateOfAnUnlaidSession, ChangesNothing)
{
    FakeSessionGrid grid;
    FakeSessionWindow window;
    Globals::installSessionViews(&grid, &window);
    // Header word 1, which SessionImage sets to 7 to say where the records begin, is 0 here;
    // Update leaves such a session and its bytes as they are.
    const auto unlaid = std::make_shared<tvqSession>(words({0, 0, 0, 2, 0, 0}));
    Globals::CurSession = unlaid;

    tvqSession::Update(grid);

    EXPECT_EQ(Globals::CurSession, unlaid);
    EXPECT_EQ(unlaid->Raw(), words({0, 0, 0, 2, 0, 0}));
    Globals::reset();
}

using VersionSwitch = SessionFixture;

TEST_F(VersionSwitch, VersionOneToTwoReLaysEveryRecordFromTheGrid)
{
    // Every byte high, so no byte of a version-1 record can pass for a
    // version-2 name field's index.
    tvqSession &session = load(blankSession(3, 1));
    for (const tvqSegment &view : session.Segments()) {
        tvqSegment segment = view;
        // Fields 0-3 get 60000 + f + 10 × SegNum, e.g. 60011 for segment 1's field 1, and the byte
        // fields 4-9 get 255.
        for (quint8 f = 0; f < 10; ++f)
            segment.setValue(f, f < 4 ? 60000 + f + 10 * segment.SegNum() : 255);
    }
    grid.FillTable(session);
    // Version index 1 asks for version 2, so Update lays out three 12-word records from the grid.
    window.version = 1;

    tvqSession::Update(grid);

    tvqSession &switched = current();
    // The header then says version 2 and the image is (6 + 36) × 2 = 84 bytes; the values come
    // from the grid, and fields 10-19, which version 1 lacks, are zero, shown as Sine and N/A.
    EXPECT_EQ(switched.Header().Value(3), 2);
    EXPECT_EQ(switched.Raw().size(), (6 + 12 * 3) * 2);
    EXPECT_EQ(switched.Segments()[1].Value(1), 60011);
    EXPECT_EQ(switched.Segments()[2].Value(9), 255);
    for (const tvqSegment &segment : switched.Segments()) {
        for (quint8 f = 10; f < 20; ++f)
            EXPECT_EQ(segment.Value(f), 0) << "segment " << segment.SegNum() << " field " << int(f);
        EXPECT_EQ(segment.ValAsString(10), QStringLiteral("Sine"));
        EXPECT_EQ(segment.ValAsString(16), QStringLiteral("N/A"));
    }
}

TEST_F(VersionSwitch, AFieldMovedIntoTheFirstColumnsIsNotWrittenPastItsRecord)
{
    tvqSession &session = load(blankSession(2, 2));
    grid.FillTable(session);
    // Field 18 now shows in column 5; in version 1 its byte would be field 4
    // of the next record.
    grid.swapColumns(5, 19);
    // Version index 0 writes version 1, whose 7-word records hold fields 0-9 only, so the 100%
    // typed for field 18 has no place in the image.
    grid.setCell(0, 5, u"100%");
    window.version = 0;

    tvqSession::Update(grid);

    EXPECT_EQ(current().FieldsPerSeg(), 10);
    EXPECT_EQ(current().Segments()[1].Value(4), 0);
    // Two 7-word records after 6 header words make 40 bytes, with nothing past the last record.
    EXPECT_EQ(current().Raw().size(), (6 + 7 * 2) * 2);
}

using Undo = Update;

TEST_F(Undo, WithAnEmptyStackChangesNothing)
{
    const std::shared_ptr<tvqSession> before = Globals::CurSession;
    const int fills = grid.fills;

    // An empty UndoBuffer returns false and leaves the session, the fill count and the difference
    // display untouched.
    EXPECT_FALSE(tvqSession::Undo());

    EXPECT_EQ(Globals::CurSession, before);
    EXPECT_EQ(grid.fills, fills);
    EXPECT_FALSE(grid.showDiffs);
}

TEST_F(Undo, BringsBackTheNewestSnapshotAndShowsTheDifferences)
{
    edit(1, 1, QStringLiteral("7.00"));
    const std::shared_ptr<tvqSession> middle = Globals::CurSession;
    edit(2, 1, QStringLiteral("9.00"));
    const int cancelled = grid.cancelledEdits;

    // Undo reinstates the exact snapshot object, cancels any open cell edit once and turns on the
    // display of differences; the window stays marked changed while a step remains.
    EXPECT_TRUE(tvqSession::Undo());

    EXPECT_EQ(Globals::CurSession, middle);
    EXPECT_EQ(tvqSession::UndoBuffer.size(), 1u);
    EXPECT_EQ(grid.cancelledEdits, cancelled + 1);
    EXPECT_TRUE(grid.showDiffs);
    EXPECT_EQ(grid.text(2, 1), QStringLiteral("3.00"));
    EXPECT_TRUE(window.contentsChanged);

    EXPECT_TRUE(tvqSession::Undo());
    // The second undo brings back row 1's loaded 2.00 and empties the buffer.
    EXPECT_EQ(grid.text(1, 1), QStringLiteral("2.00"));
    EXPECT_FALSE(window.contentsChanged); // though the file on disk may differ
    EXPECT_TRUE(tvqSession::UndoBuffer.empty());
}

TEST_F(Undo, CanBringBackASnapshotOfThePreviousFile)
{
    const QString firstPath = current().FilePath();
    edit(1, 1, QStringLiteral("7.00"));
    load(exampleFile(), QStringLiteral("other.tvq"));

    // Loading other.tvq pushed nothing, so one undo goes straight to the snapshot taken before the
    // edit in three.tvq, path included.
    ASSERT_TRUE(tvqSession::Undo());

    EXPECT_EQ(current().FilePath(), firstPath);
    EXPECT_EQ(current().Segments()[1].Value(0), 200);
}

} // namespace
