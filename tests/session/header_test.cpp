/*
 * Checks how tvqHeader shows its words as text and how it takes text back. Words 2 and 3 show as
 * plain numbers, and words 4 and 5 show as names picked by their number. A number past the list,
 * or any word past 5, shows as empty text. Input for word 2 must be a number below 100 and is cut
 * to its whole part, input for words 4 and 5 must match a listed name, and words 0 and 3 refuse
 * input; a refused input leaves the word as it was.
 */
#include "tests/session/sessionfixture.h"
#include "tests/support/testnames.h"

#include <string>

namespace {

struct HeaderTextCase
{
    quint8 word;
    quint16 value;
    const char *text;
};

void PrintTo(const HeaderTextCase &c, std::ostream *out)
{
    *out << "word " << int(c.word) << " holding " << c.value << " shows \"" << c.text << '"';
}

class HeaderText : public SessionFixture, public ::testing::WithParamInterface<HeaderTextCase>
{};

TEST_P(HeaderText, ShowsNumbersAndNames)
{
    const HeaderTextCase &c = GetParam();
    // An 8-word header with no records and version 2 in word 3.
    tvqSession session(SessionImage::words({0, 7, 0, 2, 0, 0, 0, 0}));
    tvqHeader header = session.Header();
    // Set directly rather than through text, so any value can be shown.
    header.setValue(c.word, c.value);
    EXPECT_EQ(header.ValAsString(c.word), QLatin1StringView(c.text));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Words, HeaderText, ::testing::Values(
    HeaderTextCase{2, 1800, "1800"},
    HeaderTextCase{3, 2, "2"},
    HeaderTextCase{4, 1, "Global ColorSet (Inital)"},
    HeaderTextCase{4, 7, ""},
    HeaderTextCase{5, 16, "16.Rnd F Jmp"},
    HeaderTextCase{5, 17, ""},
    HeaderTextCase{6, 5, ""}),
    [](const ::testing::TestParamInfo<HeaderTextCase> &info) {
        return "Word" + std::to_string(info.param.word) + "Value" + std::to_string(info.param.value);
    });
// clang-format on

struct HeaderInputCase
{
    quint8 word;
    const char *text;
    int stored; // -1: the word keeps its value
};

void PrintTo(const HeaderInputCase &c, std::ostream *out)
{
    *out << "word " << int(c.word) << " given \"" << c.text << "\" ";
    if (c.stored < 0)
        *out << "keeps its value";
    else
        *out << "stores " << c.stored;
}

class HeaderInput : public SessionFixture, public ::testing::WithParamInterface<HeaderInputCase>
{};

TEST_P(HeaderInput, StoresOnlyValuesBelowAHundred)
{
    const HeaderInputCase &c = GetParam();
    tvqSession session(SessionImage::words({0, 7, 0, 2, 0, 0, 0, 0}));
    tvqHeader header = session.Header();
    const quint16 before = 9;
    // The word starts at 9, so a refused input is seen as the word still holding 9.
    header.setValue(c.word, before);

    header.setValAsString(c.word, QString::fromUtf8(c.text));

    EXPECT_EQ(header.Value(c.word), c.stored < 0 ? before : c.stored) << c.text;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Words, HeaderInput, ::testing::Values(
    HeaderInputCase{2, "45", 45},
    HeaderInputCase{2, "45.9", 45},
    HeaderInputCase{2, "100", -1},
    HeaderInputCase{4, "RGB values per Segment", 3},
    HeaderInputCase{4, "Sometimes", -1},
    HeaderInputCase{5, "N/A", 0},
    HeaderInputCase{0, "5", -1},
    HeaderInputCase{3, "1", -1}),
    [](const ::testing::TestParamInfo<HeaderInputCase> &info) {
        return "Word" + std::to_string(info.param.word) + "_" + testNameOf(info.param.text);
    });
// clang-format on

} // namespace
