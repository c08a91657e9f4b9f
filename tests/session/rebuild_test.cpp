/*
 * Exercises SessionDocument::rebuild and the header setters that drive it. A rebuild writes the
 * grid's texts back into the image and records the previous image as an undo step only when a byte
 * changes. It keeps the first time at zero, stores the session length in a 16-bit word, and
 * re-lays every record when the version switches between 10-field and 20-field layouts. Most tests
 * start from the Rebuild fixture's three-segment image, edit cells through the fixture's edit
 * helper, then compare raw words, undo counts and emitted signals. Parameterised tables cover
 * header choices, column orders and single stored bytes.
 */
#include "tests/session/sessionfixture.h"
#include "tests/support/testnames.h"

#include <QRandomGenerator>
#include <QSignalSpy>

namespace {

// A version-2 session of three segments with times 0, 2.00 and 3.00 s.
class Rebuild : public SessionFixture
{
protected:
    void SetUp() override
    {
        // Times of 200 and 300 hundredths show as 2.00 and 3.00. lengthFromTimes sets the header
        // length from them, so the setup image is already what a rebuild writes, which the
        // no-change test relies on.
        load(SessionImage(3).field(1, 0, 200).field(2, 0, 300).lengthFromTimes(), QStringLiteral("three.tvq"));
    }
};

TEST_F(Rebuild, ThatChangesNoByteAddsNoUndoStep)
{
    const QByteArray before = current().Raw();
    QSignalSpy rebuilds(&document, &SessionDocument::rebuilt);

    // rebuilt is emitted even when nothing changes, but no undo step is added and the modified
    // flag stays clear.
    document.rebuild();

    EXPECT_EQ(rebuilds.count(), 1);
    EXPECT_EQ(current().Raw(), before);
    EXPECT_EQ(document.undoCount(), 0);
    EXPECT_FALSE(document.isModified());
}

TEST_F(Rebuild, AChangedByteMakesThePreviousImageAnUndoStep)
{
    const QByteArray before = current().Raw();
    QSignalSpy changes(&document, &SessionDocument::changed);

    edit(1, 0, QStringLiteral("12.34"));

    EXPECT_EQ(document.undoCount(), 1);
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(current().segment(1).Value(0), 1234);
    // The 15.34 s total is stored as whole seconds.
    EXPECT_EQ(current().Header().Value(HeaderWord::Length), 15); // 12.34 + 3.00 s
    // snapshotText keeps the pre-edit 2.00 for the edited cell.
    EXPECT_EQ(document.snapshotText(1, 0), QStringLiteral("2.00"));
    ASSERT_TRUE(document.undo());
    // Undo restores the exact previous bytes, header included.
    EXPECT_EQ(current().Raw(), before);
}

TEST_F(Rebuild, TheFirstSegmentsTimeIsAlwaysZero)
{
    // The rebuild overrides the 5.00 and writes 0, and since no byte changed, no undo step is
    // added.
    edit(0, 0, QStringLiteral("5.00"));

    EXPECT_EQ(document.text(0, 0), QStringLiteral("0.00"));
    EXPECT_EQ(current().segment(0).Value(0), 0);
    EXPECT_EQ(document.undoCount(), 0);
}

TEST_F(Rebuild, StoresTheSessionLengthModuloSixtyFiveThousandFiveHundredThirtySix)
{
    // Every row but the first holds 65535 hundredths, the largest time a word can hold.
    SessionImage image(201);
    for (int row = 1; row < 201; ++row)
        image.field(row, 0, 65535);
    load(image);

    document.rebuild();

    EXPECT_EQ(current().CalcSessTime(), 131070u); // 200 x 655.35 s; row 0 is 0
    // 200 x 655.35 s is 131070 s, past the 16-bit length word, so the word keeps 131070 - 65536 =
    // 65534.
    EXPECT_EQ(current().Header().Value(HeaderWord::Length), 131070 - 65536);
}

TEST_F(Rebuild, WritesTheChosenHeaderWords)
{
    document.setColorControlMode(3);
    document.setGlobalColorSet(12);
    document.setVersion(1);

    EXPECT_EQ(current().Header().Value(HeaderWord::Version), 1);
    EXPECT_EQ(current().Header().Value(HeaderWord::ColorControlMode), 3);
    EXPECT_EQ(current().Header().Value(HeaderWord::GlobalColorSet), 12);
    // Each setter makes its own undo step, three in all.
    EXPECT_EQ(document.undoCount(), 3);
}

TEST_F(Rebuild, StoresAVersionWordOfZeroAsOne)
{
    // With header word 3, the version, at 0, the image uses 10-field records like version 1, and a
    // rebuild writes 1 there.
    load(SessionImage(1, 1).header(3, 0));
    EXPECT_EQ(current().FieldsPerSeg(), 10);
    document.rebuild();
    EXPECT_EQ(current().Header().Value(HeaderWord::Version), 1);
}

struct HeaderChoiceCase
{
    const char *name;
    // Pointer to one of the header setters, called through the member-pointer syntax in the test.
    void (SessionDocument::*choose)(quint16);
    quint16 value;
    // How often formatChanged must fire. It fires once when the value differs from the fixture's
    // version 2 or colour mode 0, and never for the same value or for a global colour set.
    int formatChanges;
};

void PrintTo(const HeaderChoiceCase &c, std::ostream *out)
{
    *out << c.name;
}

class HeaderChoices : public Rebuild, public ::testing::WithParamInterface<HeaderChoiceCase>
{};

// Open cell edits end on a new version or colour mode, not on a colour set.
TEST_P(HeaderChoices, AChangedVersionOrColourModeChangesTheFormat)
{
    const HeaderChoiceCase &c = GetParam();
    QSignalSpy formatChanges(&document, &SessionDocument::formatChanged);
    (document.*c.choose)(c.value);
    EXPECT_EQ(formatChanges.count(), c.formatChanges);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Words, HeaderChoices, ::testing::Values(
    HeaderChoiceCase{"SameVersion", &SessionDocument::setVersion, 2, 0},
    HeaderChoiceCase{"OtherVersion", &SessionDocument::setVersion, 1, 1},
    HeaderChoiceCase{"SameColourMode", &SessionDocument::setColorControlMode, 0, 0},
    HeaderChoiceCase{"OtherColourMode", &SessionDocument::setColorControlMode, 2, 1},
    HeaderChoiceCase{"GlobalColourSet", &SessionDocument::setGlobalColorSet, 5, 0}),
    CaseName());
// clang-format on

TEST(RebuildWithoutASession, DoesNothing)
{
    SessionDocument document;
    QSignalSpy rebuilds(&document, &SessionDocument::rebuilt);
    // With nothing loaded, rebuild and setTexts do nothing: no rebuilt signal and no undo step.
    document.rebuild();
    document.setTexts({{0, 1, QStringLiteral("1.00")}});
    EXPECT_EQ(rebuilds.count(), 0);
    EXPECT_EQ(document.undoCount(), 0);
}

using VersionSwitch = SessionFixture;

TEST_F(VersionSwitch, VersionOneToTwoReLaysEveryRecord)
{
    // Every byte high, so no byte of a version-1 record can pass for a
    // version-2 name field's index.
    SessionImage image(3, 1);
    for (int n = 0; n < 3; ++n) {
        for (int f = 0; f < 10; ++f)
            image.field(n, f, f < 4 ? quint16(60000 + f + 10 * n) : 255);
    }
    load(image);

    document.setVersion(2);

    EXPECT_EQ(current().Header().Value(HeaderWord::Version), 2);
    // Six header words plus 12 words per record, in bytes. Version 2's four words and sixteen byte
    // fields fill 12 words, while version 1's four words and six bytes fill 7.
    EXPECT_EQ(current().Raw().size(), (6 + 12 * 3) * 2);
    EXPECT_EQ(current().segment(1).Value(1), 60011);
    EXPECT_EQ(current().segment(2).Value(9), 255);
    for (int n = 0; n < 3; ++n) {
        for (quint8 f = 10; f < 20; ++f)
            EXPECT_EQ(current().segment(n).Value(f), 0) << "segment " << n << " field " << int(f);
        // The added fields are zero, which the waveform column shows as Sine and the colour-set
        // column as N/A.
        EXPECT_EQ(document.text(n, 10), QStringLiteral("Sine"));
        EXPECT_EQ(document.text(n, 16), QStringLiteral("N/A"));
    }
}

TEST_F(VersionSwitch, TwoToOneAndBackKeepsWhatTheColumnsOfFieldsTenToNineteenShowed)
{
    // Fields 10, 16 and 18 of segment 1 and field 13 of segment 0 hold values that version-1
    // records have no room for. Field 10's 3 shows as Saw Up.
    load(SessionImage(2).field(1, 10, 3).field(1, 16, 7).field(1, 18, 255).field(0, 13, 51));

    document.setVersion(1);
    EXPECT_EQ(current().Raw().size(), (6 + 7 * 2) * 2);
    EXPECT_EQ(document.text(1, 10), QStringLiteral("Saw Up"));
    document.setVersion(2);

    EXPECT_EQ(current().segment(1).Value(10), 3);
    EXPECT_EQ(current().segment(1).Value(16), 7);
    EXPECT_EQ(current().segment(1).Value(18), 255);
    EXPECT_EQ(current().segment(0).Value(13), 51);
}

// What a switch to version 1 set aside belongs to that session: a file
// opened after it gets none of it back from a switch to version 2.
TEST_F(VersionSwitch, AFileOpenedAfterwardsTakesNothingSetAsideBefore)
{
    load(SessionImage(2).upperFields(0).upperFields(1));
    document.setVersion(1);
    // The later file is version 1, so the switch back to 2 must add zeroed fields, not the values
    // set aside from the first file.
    load(SessionImage(2, 1), QStringLiteral("other.tvq"));

    document.setVersion(2);

    for (int n = 0; n < 2; ++n) {
        for (quint8 f = 10; f < 20; ++f)
            EXPECT_EQ(current().segment(n).Value(f), 0) << "segment " << n << " field " << int(f);
    }
}

TEST_F(VersionSwitch, AFieldMovedIntoTheFirstColumnsIsNotWrittenPastItsRecord)
{
    load(SessionImage(2));
    // Field 18 now shows in column 5; in version 1 its byte would be field 4
    // of the next record.
    QList<int> fields = document.columnFields();
    // Index 0 is the segment-number column, so column k shows field k - 1 until the swap.
    fields.swapItemsAt(5, 19);
    document.setColumnFields(fields);
    document.setTexts({{0, 18, QStringLiteral("100%")}});

    document.setVersion(1);

    EXPECT_EQ(current().FieldsPerSeg(), 10);
    // Segment 1's field 4 is still 0, so the 100% typed into field 18 of segment 0 did not land in
    // the next record.
    EXPECT_EQ(current().segment(1).Value(4), 0);
    EXPECT_EQ(current().Raw().size(), (6 + 7 * 2) * 2);
}

// Every field of every segment tells the segment and the field apart, in the
// form its text gives back: times, hundredths, percentages and names.
QByteArray everyFieldSet(int segments)
{
    SessionImage image(segments);
    for (int n = 0; n < segments; ++n) {
        // Time is 0 for segment 0 and 1500 + 100n elsewhere. Fields 1 to 3 hold 100f + n, e.g. 302
        // for field 3 of segment 2.
        image.field(n, 0, quint16(n == 0 ? 0 : 1500 + 100 * n));
        for (int f = 1; f <= 3; ++f)
            image.field(n, f, quint16(100 * f + n));
        for (int f = 4; f <= 9; ++f)
            image.field(n, f, quint16(51 * ((n + f) % 5 + 1)));
        image.upperFields(n);
    }
    // 128 is the byte that 50% reads back to.
    return image.field(0, 9, 128).lengthFromTimes();
}

struct ColumnOrderCase
{
    const char *name;
    // Which field each display column after the segment numbers shows.
    QList<int> fields;
};

void PrintTo(const ColumnOrderCase &c, std::ostream *out)
{
    *out << c.name;
}

class VersionSwitchWithColumnsMoved : public SessionFixture, public ::testing::WithParamInterface<ColumnOrderCase>
{
protected:
    void SetUp() override
    {
        load(everyFieldSet(3));
        before = current().Raw();
        // The leading -1 stands for the segment-number column before the fields.
        document.setColumnFields(QList<int>{-1} + GetParam().fields);
    }

    // Fields first to last of every segment read as they did before.
    void expectFieldsAsBefore(int first, int last) const
    {
        // old reads the image saved in SetUp, before any column change or switch.
        const tvqSession old(before);
        for (int n = 0; n < 3; ++n) {
            for (int f = first; f <= last; ++f)
                EXPECT_EQ(current().segment(n).Value(quint8(f)), old.segment(n).Value(quint8(f)))
                    << "segment " << n << " field " << f;
        }
        EXPECT_EQ(current().Header().Value(HeaderWord::Length), old.Header().Value(HeaderWord::Length));
    }

    QByteArray before;
};

// A field that no column of the shorter records shows keeps its value.
TEST_P(VersionSwitchWithColumnsMoved, TwoToOneKeepsEveryFieldOfTheRecords)
{
    document.setVersion(1);
    ASSERT_EQ(current().FieldsPerSeg(), 10);
    expectFieldsAsBefore(0, 9);
}

TEST_P(VersionSwitchWithColumnsMoved, TwoToOneAndBackKeepsEveryField)
{
    document.setVersion(1);
    document.setVersion(2);
    ASSERT_EQ(current().FieldsPerSeg(), 20);
    expectFieldsAsBefore(0, 19);
    // Coming back to version 2 gives the starting bytes exactly.
    EXPECT_EQ(current().Raw(), before);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(ColumnOrders, VersionSwitchWithColumnsMoved, ::testing::Values(
    ColumnOrderCase{"AsLaidOut", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
    ColumnOrderCase{"ColourSetInColumnTenVolumeInEleven",
                    {0, 1, 2, 3, 4, 5, 6, 7, 8, 16, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19}},
    ColumnOrderCase{"WaveformInColumnOneTimeInEleven",
                    {10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
    ColumnOrderCase{"LightPhaseInTheLastColumn",
                    {0, 1, 2, 3, 19, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 4}}),
    CaseName());
// clang-format on

using TypedText = Rebuild;

// The grid shows what was typed until the next load or undo, even where
// the image holds something else.
TEST_F(TypedText, ThatNamesNothingStoresTheFirstNameAndStaysShown)
{
    // Wobble names no waveform, so index 0 is stored while the grid keeps the typed word, even
    // through another edit. Undo drops it and the image's Sine shows again.
    edit(1, 10, QStringLiteral("Wobble"));
    EXPECT_EQ(current().segment(1).Value(10), 0);
    EXPECT_EQ(document.text(1, 10), QStringLiteral("Wobble"));

    edit(2, 1, QStringLiteral("1.5"));
    EXPECT_EQ(current().segment(2).Value(1), 150);
    EXPECT_EQ(document.text(2, 1), QStringLiteral("1.5"));
    EXPECT_EQ(document.text(1, 10), QStringLiteral("Wobble"));

    ASSERT_TRUE(document.undo());
    EXPECT_EQ(document.text(1, 10), QStringLiteral("Sine"));
}

TEST_F(TypedText, ThatTheImageHoldsAsItStandsIsTheImagesText)
{
    edit(1, 1, QStringLiteral("7.00"));
    edit(1, 1, QStringLiteral("8.25"));
    EXPECT_EQ(document.text(1, 1), QStringLiteral("8.25"));
    document.setVersion(1);
    document.setVersion(2);
    // The cell shows 8.25 as read back from the stored 825 after both switches.
    EXPECT_EQ(document.text(1, 1), QStringLiteral("8.25"));
    EXPECT_EQ(current().segment(1).Value(1), 825);
}

TEST_F(TypedText, ThatStoresNothingLeavesTheFieldAsItWas)
{
    edit(1, 9, QStringLiteral("101%")); // 258 does not fit a byte
    EXPECT_EQ(current().segment(1).Value(9), 0);
    edit(1, 2, QStringLiteral("-3")); // a negative number stores nothing
    EXPECT_EQ(current().segment(1).Value(2), 0);
}

struct StoredByteCase
{
    const char *name;
    int field;
    // stored is the byte put in the image, and rebuilt is what the field holds after its text is
    // read back, e.g. 2 shows as 1%, which reads back as 3.
    quint16 stored;
    quint16 rebuilt;
};

void PrintTo(const StoredByteCase &c, std::ostream *out)
{
    *out << c.name;
}

class StoredByte : public SessionFixture, public ::testing::WithParamInterface<StoredByteCase>
{};

TEST_P(StoredByte, TakesTheValueItsTextGives)
{
    const StoredByteCase &c = GetParam();
    load(SessionImage(2).field(1, c.field, c.stored));
    document.rebuild();
    EXPECT_EQ(current().segment(1).Value(quint8(c.field)), c.rebuilt);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Bytes, StoredByte, ::testing::Values(
    StoredByteCase{"PercentOneReadsAsZero", 9, 1, 0},
    StoredByteCase{"PercentTwoReadsAsThree", 9, 2, 3},
    StoredByteCase{"Percent127ReadsAs128", 6, 127, 128},
    StoredByteCase{"ColourLevel254ReadsAs255", 17, 254, 255},
    StoredByteCase{"LastWaveformStays", 10, 5, 5},
    StoredByteCase{"WaveformIndexEqualToTheTableSizeStays", 10, 6, 6},
    StoredByteCase{"WaveformIndexPastTheTableStays", 12, 200, 200},
    StoredByteCase{"LastColourSetStays", 16, 16, 16},
    StoredByteCase{"ColourSetIndexEqualToTheTableSizeStays", 16, 17, 17},
    StoredByteCase{"HundredthsStay", 3, 65535, 65535}),
    CaseName());
// clang-format on

} // namespace
