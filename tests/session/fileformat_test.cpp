/*
 * Checks how tvqSession reads and writes the bytes of a session image. The image is a header of
 * 16-bit little-endian words followed by one record per segment, whose size and field layout
 * follow the version in header word 3. Version 0 and 1 records are 7 words holding 10 fields, and
 * version 2 records are 12 words holding 20. In both, fields 0–3 are words and the rest are bytes
 * paired inside words. Records begin at the word given by header word 1 minus one. Accesses
 * outside the image read zero and write nothing, and bytes past the records stay until the
 * document rebuilds the image.
 */
#include "tests/session/sessionfixture.h"

#include <limits>
#include <string>

namespace {

using FileFormat = SessionFixture;

TEST_F(FileFormat, ReadsTheExampleFileFieldByField)
{
    // The fixture's example file, holding a single version 2 segment.
    tvqSession session(exampleFile());

    const quint16 header[] = {1, 7, 10, 2, 2, 0};
    for (quint8 n = 0; n < 6; ++n)
        EXPECT_EQ(session.Header().Value(n), header[n]) << "word " << int(n);

    // The texts show how values display: times in hundredths, 255 as 100% and 128 as 50%, and
    // small numbers in fields 10–12 and 16 as names.
    const quint16 values[20] = {1000, 1000, 20000, 21000, 0, 0, 255, 128, 255, 128, 0, 1, 2, 128, 0, 0, 1, 255, 0, 128};
    const char *texts[20] = {"10.00", "10.00",  "200.00",   "210.00", "0%", "0%", "100%",        "50%",  "100%", "50%",
                             "Sine",  "Square", "Triangle", "50%",    "0%", "0%", "1. RGB - LR", "100%", "0%",   "50%"};
    ASSERT_EQ(session.segmentCount(), 1);
    const tvqSegment segment = session.segment(0);
    for (quint8 f = 0; f < 20; ++f) {
        EXPECT_EQ(segment.Value(f), values[f]) << "field " << int(f);
        EXPECT_EQ(segment.ValAsString(f), QLatin1StringView(texts[f])) << "field " << int(f);
    }
}

TEST_F(FileFormat, ALoadedFileIsHeldByteForByte)
{
    // Loading keeps the file's bytes exactly as they were read.
    EXPECT_EQ(load(exampleFile()).Raw(), exampleFile());
}

struct LayoutCase
{
    quint16 version;
    quint8 field;
    int recordByte; // of a word field, its low byte
};

void PrintTo(const LayoutCase &c, std::ostream *out)
{
    *out << "version " << c.version << " field " << int(c.field) << " at record byte " << c.recordByte;
}

class RecordLayout : public SessionFixture, public ::testing::WithParamInterface<LayoutCase>
{};

// In the table, the two byte fields of each word are swapped. For example, field 5 is the word's
// low byte at record byte 8, and field 4 is its high byte at byte 9.
TEST_P(RecordLayout, EachFieldOccupiesItsRecordBytes)
{
    const LayoutCase &c = GetParam();
    tvqSession session(SessionImage(2, c.version));
    const QByteArray before = session.Raw();
    // Word fields 0–3 take 0xABCD so both bytes are visible. Fields 10–12 take 5, field 16 takes
    // 16, and the other byte fields take 0xAB.
    const quint32 value = c.field < 4 ? 0xABCD : c.field >= 10 && c.field <= 12 ? 5 : c.field == 16 ? 16 : 0xAB;

    session.segment(1).setValue(c.field, value);

    // Segment 1, so the record's start offset counts as well.
    const int recordStart = 12 + (c.version == 2 ? 24 : 14);
    QByteArray expected = before;
    if (c.field < 4) {
        // The low byte comes first, so 0xABCD is stored as CD then AB.
        expected[recordStart + c.recordByte] = char(0xCD);
        expected[recordStart + c.recordByte + 1] = char(0xAB);
    } else {
        expected[recordStart + c.recordByte] = char(value);
    }
    // Comparing hex text makes a mismatch show the very bytes that differ.
    EXPECT_EQ(session.Raw().toHex(' '), expected.toHex(' '));
    EXPECT_EQ(session.segment(1).Value(c.field), value);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(BothVersions, RecordLayout, ::testing::Values(
    LayoutCase{1, 0, 0}, LayoutCase{1, 1, 2}, LayoutCase{1, 2, 4}, LayoutCase{1, 3, 6},
    LayoutCase{1, 5, 8}, LayoutCase{1, 4, 9}, LayoutCase{1, 7, 10}, LayoutCase{1, 6, 11},
    LayoutCase{1, 9, 12}, LayoutCase{1, 8, 13},
    LayoutCase{0, 9, 12}, // version 0 is laid out as version 1
    LayoutCase{2, 0, 0}, LayoutCase{2, 1, 2}, LayoutCase{2, 2, 4}, LayoutCase{2, 3, 6},
    LayoutCase{2, 5, 8}, LayoutCase{2, 4, 9}, LayoutCase{2, 7, 10}, LayoutCase{2, 6, 11},
    LayoutCase{2, 9, 12}, LayoutCase{2, 8, 13}, LayoutCase{2, 11, 14}, LayoutCase{2, 10, 15},
    LayoutCase{2, 13, 16}, LayoutCase{2, 12, 17}, LayoutCase{2, 15, 18}, LayoutCase{2, 14, 19},
    LayoutCase{2, 17, 20}, LayoutCase{2, 16, 21}, LayoutCase{2, 19, 22}, LayoutCase{2, 18, 23}),
    [](const ::testing::TestParamInfo<LayoutCase> &info) {
        return "Version" + std::to_string(info.param.version) + "Field" + std::to_string(info.param.field);
    });
// clang-format on

TEST_F(FileFormat, WritingOneByteFieldKeepsItsNeighbourInTheWord)
{
    tvqSession session(SessionImage(1, 2));
    tvqSegment segment = session.segment(0);

    segment.setValue(5, 0x34);
    segment.setValue(4, 0x12);
    segment.setValue(5, 200);
    // Field 4 is the high byte, so the pair reads 0x12C8 once field 5 is rewritten to 200, which
    // is 0xC8.
    EXPECT_EQ(segment.Value(4) << 8 | segment.Value(5), 0x12C8);

    segment.setValue(5, 0x34);
    segment.setValue(4, 200);
    EXPECT_EQ(segment.Value(4) << 8 | segment.Value(5), 0xC834);
}

TEST_F(FileFormat, NoAccessLeavesTheImage)
{
    tvqSession session(SessionImage(1, 2));
    const QByteArray before = session.Raw();

    // Word 255 lies far past the image, so reading it gives zero and writing it is dropped.
    EXPECT_EQ(session.Header().Value(255), 0);
    session.Header().setValue(255, 0xFFFF);
    session.Header().setValue(18, 0xFFFF); // the word just past the last record

    EXPECT_EQ(session.Raw(), before);
}

TEST(SessionOverBytes, AWordOneOfZeroPutsEveryRecordOutsideTheImage)
{
    // A word 1 of zero makes SegsStart wrap below zero to the largest quint64, which puts every
    // record offset outside this 60-byte image.
    const QByteArray image = SessionImage::words({2, 0, 0, 2, 0, 0}) + QByteArray(48, '\x7f');
    const auto session = std::make_unique<tvqSession>(image);

    EXPECT_EQ(session->SegsStart(), std::numeric_limits<quint64>::max());
    EXPECT_EQ(session->segment(1).Value(3), 0);
    session->segment(1).setValue(3, 5);
    EXPECT_EQ(session->Raw(), image);
}

TEST_F(FileFormat, TrailingBytesStayUntilTheFirstRebuild)
{
    // Four extra bytes after the last record.
    const QByteArray withTrailer = exampleFile() + QByteArray("tail");
    EXPECT_EQ(load(withTrailer).Raw(), withTrailer);

    document.rebuild();

    // After a rebuild the image holds only the 6 header words and the single 12-word record, which
    // is 36 bytes.
    EXPECT_EQ(current().Raw().size(), (6 + 12) * 2);
}

TEST_F(FileFormat, AWordThreeOfZeroReadsAsVersionOne)
{
    QByteArray image = SessionImage(1, 1);
    // Byte 6 is the low byte of word 3, so the version word becomes 0.
    image[6] = 0;
    tvqSession session(image);

    EXPECT_EQ(session.SegLength(), 7);
    EXPECT_EQ(session.FieldsPerSeg(), 10);
}

struct VersionCase
{
    quint16 version;
    int segLength;
    int fieldsPerSeg;
};

void PrintTo(const VersionCase &c, std::ostream *out)
{
    *out << "version " << c.version << ": " << c.segLength << " words of " << c.fieldsPerSeg << " fields";
}

class RecordSize : public SessionFixture, public ::testing::WithParamInterface<VersionCase>
{};

TEST_P(RecordSize, FollowsTheVersionWord)
{
    const VersionCase &c = GetParam();
    // Only word 3 varies; unknown versions give records of zero words and zero fields.
    tvqSession session(SessionImage::words({0, 7, 0, c.version, 0, 0}));
    EXPECT_EQ(session.SegLength(), c.segLength);
    EXPECT_EQ(session.FieldsPerSeg(), c.fieldsPerSeg);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Versions, RecordSize, ::testing::Values(
    VersionCase{0, 7, 10}, VersionCase{1, 7, 10}, VersionCase{2, 12, 20},
    VersionCase{3, 0, 0}, VersionCase{65535, 0, 0}),
    [](const ::testing::TestParamInfo<VersionCase> &info) { return "Version" + std::to_string(info.param.version); });
// clang-format on

TEST_F(FileFormat, HeaderWordsPastFivePassThroughARebuild)
{
    // The header here has eight words, and word 1 of 9 puts the records at word 8, just after
    // them. The records are the example file's bytes past its 12-byte header.
    const QByteArray image = SessionImage::words({1, 9, 0, 2, 0, 0, 0xBEEF, 0x1234}) + exampleFile().mid(12);
    load(image);

    edit(0, 1, QStringLiteral("3.00"));

    // The rebuild keeps the extra header words 6 and 7 as they were.
    EXPECT_EQ(current().Raw().left(16), SessionImage::words({1, 9, 0, 2, 0, 0, 0xBEEF, 0x1234}));
    EXPECT_EQ(current().segment(0).Value(1), 300);
}

TEST_F(FileFormat, SegsStartIsWordOneMinusOne)
{
    // 9 − 1 = 8, counted in words.
    EXPECT_EQ(tvqSession(SessionImage::words({0, 9, 0, 2, 0, 0, 0, 0})).SegsStart(), 8u);
}

} // namespace
