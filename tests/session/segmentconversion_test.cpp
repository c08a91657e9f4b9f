/*
 * Checks how a tvqSegment turns field values into display texts and back. Fields 0 to 3 are
 * hundredths shown with two decimals, fields such as 4 to 9, 17 and 19 are bytes shown as
 * percentages, and fields 10 to 12 and 16 index the waveform and colour-set name tables. Each test
 * builds a small image with SessionImage, writes through setValue or setValAsString, and compares
 * stored values or raw bytes. Texts that store nothing, values out of range and version-1 fields
 * past nine leave the bytes unchanged.
 */
#include "tests/session/sessionfixture.h"
#include "tests/support/testnames.h"

#include <QLocale>
#include <QSet>

#include <cmath>
#include <string>

namespace {

// Field texts read back into a version-2 segment whose fields start at a
// value no case below produces.
struct TextCase
{
    quint8 field;
    const char *text;
    int stored; // -1: the field keeps its value
};

void PrintTo(const TextCase &c, std::ostream *out)
{
    *out << "field " << int(c.field) << " given \"" << c.text << "\" ";
    if (c.stored < 0)
        *out << "keeps its value";
    else
        *out << "stores " << c.stored;
}

class TextToValue : public SessionFixture, public ::testing::WithParamInterface<TextCase>
{};

TEST_P(TextToValue, StoresWhatTheTextMeans)
{
    const TextCase &c = GetParam();
    tvqSession session(SessionImage(1, 2));
    tvqSegment segment = session.segment(0);
    // The starting value depends on the field kind: 1234 for word fields, 4 for waveform fields, 7
    // for the colour-set field and 77 otherwise. A text that stores nothing must leave it as it
    // was.
    const quint16 before = c.field < 4 ? 1234 : c.field >= 10 && c.field <= 12 ? 4 : c.field == 16 ? 7 : 77;
    segment.setValue(c.field, before);

    segment.setValAsString(c.field, QString::fromUtf8(c.text));

    EXPECT_EQ(segment.Value(c.field), c.stored < 0 ? before : c.stored) << c.text;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Fields, TextToValue, ::testing::Values(
    TextCase{0, "655.35", 65535},
    TextCase{0, "655.36", 0},       // only the low 16 bits remain
    TextCase{0, "700", 4464},
    TextCase{1, "9.05", 905},
    TextCase{2, "12.5 Hz", 1250},
    TextCase{3, "abc", 0},
    TextCase{0, "1.005", 101},      // a fraction of a hundredth rounds
    TextCase{0, "-1", -1},          // negative numbers store nothing
    TextCase{9, "0%", 0},
    TextCase{9, "1%", 3},
    TextCase{9, "20%", 51},
    TextCase{9, "50%", 128},
    TextCase{9, "100%", 255},
    TextCase{9, "101%", -1},        // 257.55 rounds up past a byte
    TextCase{9, "no number", 0},
    TextCase{4, "-5%", -1},
    TextCase{19, "40", 102},
    TextCase{10, "Square", 1},
    TextCase{11, "saw down", 4},    // letter case is ignored
    TextCase{12, "Sawtooth", 0},    // not a name: index 0
    TextCase{12, "", 0},
    TextCase{16, "16.Rnd F Jmp", 16},
    TextCase{16, "Purple", 0}),
    [](const ::testing::TestParamInfo<TextCase> &info) {
        // googletest accepts only letters, digits and underscores in parameter names, so the text
        // goes through testNameOf.
        return "Field" + std::to_string(info.param.field) + "_" + testNameOf(info.param.text);
    });
// clang-format on

struct ValueCase
{
    quint8 field;
    quint16 value;
    const char *text;
};

void PrintTo(const ValueCase &c, std::ostream *out)
{
    *out << "field " << int(c.field) << " holding " << c.value << " shows \"" << c.text << '"';
}

std::string fieldValueName(int field, quint32 value)
{
    // E.g. field 9 and value 256 give Field9Value256.
    return "Field" + std::to_string(field) + "Value" + std::to_string(value);
}

class ValueToText : public SessionFixture, public ::testing::WithParamInterface<ValueCase>
{};

TEST_P(ValueToText, ShowsTheValueInItsPattern)
{
    // Percentages round to the nearest whole number. 127 is 49.8% and 128 is 50.2%, both shown as
    // 50%, and 2 is 0.78%, shown as 1%.
    const ValueCase &c = GetParam();
    tvqSession session(SessionImage(1, 2));
    tvqSegment segment = session.segment(0);
    segment.setValue(c.field, c.value);
    EXPECT_EQ(segment.ValAsString(c.field), QLatin1StringView(c.text));
    // The QString form and the view that text returns must give the same characters.
    EXPECT_EQ(segment.text(c.field).view(), QLatin1StringView(c.text));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Fields, ValueToText, ::testing::Values(
    ValueCase{0, 905, "9.05"},
    ValueCase{0, 0, "0.00"},
    ValueCase{1, 1, "0.01"},
    ValueCase{3, 65535, "655.35"},
    ValueCase{4, 255, "100%"},
    ValueCase{5, 128, "50%"},
    ValueCase{6, 1, "0%"},
    ValueCase{7, 2, "1%"},
    ValueCase{8, 127, "50%"},
    ValueCase{10, 5, "P. Noise"},
    ValueCase{16, 10, "10.G/B Both"}),
    [](const ::testing::TestParamInfo<ValueCase> &info) { return fieldValueName(info.param.field, info.param.value); });
// clang-format on

TEST_F(SessionFixture, OnlyTheHundredAndOnePercentBytesSurviveARoundTrip)
{
    tvqSession session(SessionImage(1, 2));
    tvqSegment segment = session.segment(0);
    QSet<quint16> survivors;
    // Each byte is shown as a percentage and read back, and showing it again must give the same
    // text.
    for (quint16 byte = 0; byte <= 255; ++byte) {
        segment.setValue(9, byte);
        const QString text = segment.ValAsString(9);
        segment.setValAsString(9, text);
        ASSERT_EQ(segment.ValAsString(9), text) << byte;
        survivors.insert(segment.Value(9));
    }
    QSet<quint16> expected;
    for (int percent = 0; percent <= 100; ++percent)
        expected.insert(quint16(std::ceil(percent * 255 / 100.0 - 1e-9)));
    EXPECT_EQ(survivors.size(), 101);
    EXPECT_EQ(survivors, expected);
}

TEST_F(SessionFixture, EveryTimeTextReadsBackToItsValue)
{
    tvqSession session(SessionImage(1, 2));
    tvqSegment segment = session.segment(0);
    // Every seventh hundredths value across the 16-bit range is shown through field 0's text and
    // read into field 1, which must end up with the same value.
    for (quint32 hundredths = 0; hundredths <= 65535; hundredths += 7) {
        segment.setValue(0, hundredths);
        segment.setValAsString(1, segment.text(0).view());
        ASSERT_EQ(segment.Value(1), hundredths);
    }
}

TEST_F(SessionFixture, TextsUseAPointWhateverTheLocale)
{
    const QLocale previous;
    // German formatting writes a comma for decimals, yet parsing and display must still use a
    // point.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    tvqSession session(SessionImage(1, 2));
    tvqSegment segment = session.segment(0);
    segment.setValAsString(0, u"12.50");
    EXPECT_EQ(segment.Value(0), 1250);
    EXPECT_EQ(segment.ValAsString(0), QStringLiteral("12.50"));
    // The previous default is restored so later tests keep their locale.
    QLocale::setDefault(previous);
}

struct RangeCase
{
    quint8 field;
    quint32 value;
};

void PrintTo(const RangeCase &c, std::ostream *out)
{
    *out << "field " << int(c.field) << " value " << c.value;
}

class OutOfRangeValue : public SessionFixture, public ::testing::WithParamInterface<RangeCase>
{};

// Each value is one past its field's range, or names a field past 19. The ranges are 65536 for a
// word, 256 for a byte, 6 for a waveform index and 17 for a colour set. The raw bytes must stay
// the same.
TEST_P(OutOfRangeValue, IsIgnored)
{
    const RangeCase &c = GetParam();
    tvqSession session(SessionImage(2, 2));
    const QByteArray before = session.Raw();
    session.segment(0).setValue(c.field, c.value);
    EXPECT_EQ(session.Raw(), before);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Fields, OutOfRangeValue, ::testing::Values(
    RangeCase{0, 65536}, RangeCase{9, 256}, RangeCase{10, 6}, RangeCase{16, 17},
    RangeCase{20, 1}, RangeCase{255, 0}),
    [](const ::testing::TestParamInfo<RangeCase> &info) { return fieldValueName(info.param.field, info.param.value); });
// clang-format on

TEST_F(SessionFixture, AnIndexPastItsNameTableShowsEmptyAndIsKept)
{
    // Indexes 9 and 40 lie past the six waveform and seventeen colour-set names.
    tvqSession session(SessionImage(1, 2).field(0, 10, 9).field(0, 16, 40));
    tvqSegment segment = session.segment(0);

    EXPECT_EQ(segment.ValAsString(10), QString());
    EXPECT_EQ(segment.ValAsString(16), QString());
    segment.setValAsString(10, u"");
    segment.setValAsString(16, u"");
    // An empty text keeps an index that lies past its table, whereas on field 12 holding 4 it
    // stores 0.
    EXPECT_EQ(segment.Value(10), 9);
    EXPECT_EQ(segment.Value(16), 40);

    segment.setValAsString(10, u"Saw Up");
    // A real name replaces the out-of-table index: Saw Up is index 3.
    EXPECT_EQ(segment.Value(10), 3);
}

TEST_F(SessionFixture, AVersionOneSegmentHasNoFieldsPastNine)
{
    // In version 1 segment 0's record is followed directly by segment 1's, so fields 10 to 19 read
    // as empty and writes to them must change no byte.
    tvqSession session(SessionImage(2, 1));
    tvqSegment segment = session.segment(0);
    const QByteArray before = session.Raw();

    for (quint8 f = 10; f < 20; ++f) {
        EXPECT_EQ(segment.ValAsString(f), QString()) << int(f);
        segment.setValAsString(f, u"100%");
    }
    EXPECT_EQ(session.Raw(), before); // the next record is untouched
}

TEST(NameTables, HoldTheirTextsInIndexOrder)
{
    const QStringList waveforms{"Sine", "Square", "Triangle", "Saw Up", "Saw Down", "P. Noise"};
    const QStringList modes{"Set on Tavani During Playback", "Global ColorSet (Inital)", "ColorSet per Segment",
                            "RGB values per Segment"};
    const QStringList colorSets{"N/A",          "1. RGB - LR",  "2. RED - LR",  "3. R/G - LR",  "4. GRN - LR",
                                "5. G/B - LR",  "6. BLU - LR",  "7. R/B - LR",  "8. R/G Both",  "9. R/B Both",
                                "10.G/B Both",  "11.Rnd S Rmp", "12.Rnd M Rmp", "13.Rnd F Rmp", "14.Rnd S Jmp",
                                "15.Rnd M Jmp", "16.Rnd F Jmp"};
    const auto texts = [](const auto &table) {
        QStringList list;
        for (QLatin1StringView name : table)
            list.append(name);
        return list;
    };
    // Both colour-set tables, the header's and the segments', must list the same seventeen names
    // in index order, and the waveform table six.
    EXPECT_EQ(texts(tvqSegment::WFNames), waveforms);
    EXPECT_EQ(texts(tvqHeader::CCMNames), modes);
    EXPECT_EQ(texts(tvqHeader::GCSNames), colorSets);
    EXPECT_EQ(texts(tvqSegment::CSNames), colorSets);
}

} // namespace
