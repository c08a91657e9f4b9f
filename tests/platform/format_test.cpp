/*
 * Checks Fixed4, a fixed-point number held as whole units of one ten-thousandth, and the Format
 * functions that write it through a NumberPattern and read it back from text. Writing rounds half
 * away from zero to the pattern's decimals and pads the integer part to the pattern's width
 * without cutting longer numbers. It then appends the escaped literal suffix. Reading takes the
 * number a text starts with and ignores the rest. The round-trip test ties both directions
 * together over every hundredth a 16-bit word can hold.
 */
#include "platform/format.h"
#include "tests/support/testnames.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

struct FormatCase
{
    qint64 units;
    const char *pattern;
    const char *expected;
};

// gtest calls PrintTo to describe a failing parameter in its output.
void PrintTo(const FormatCase &c, std::ostream *out)
{
    *out << c.units << " units as " << c.pattern << " give " << c.expected;
}

std::string formatCaseName(const ::testing::TestParamInfo<FormatCase> &info)
{
    // Joins the units and the pattern, each passed through testNameOf, into the instantiated
    // case's name.
    return testNameOf(std::to_string(info.param.units)) + "UnitsAs" + testNameOf(info.param.pattern);
}

class FormatNumber : public ::testing::TestWithParam<FormatCase>
{};

TEST_P(FormatNumber, WritesThePatternsDigitsDecimalsAndLiteral)
{
    const FormatCase &c = GetParam();
    // The pattern is parsed from its text here, so every case also goes through
    // NumberPattern::fromText.
    const NumberPattern pattern = NumberPattern::fromText(QString::fromLatin1(c.pattern));
    EXPECT_EQ(Format::number(Fixed4::fromUnits(c.units), pattern), QString::fromLatin1(c.expected));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Patterns, FormatNumber, ::testing::Values(
    FormatCase{90500, "0.00", "9.05"},
    FormatCase{0, "0.00", "0.00"},
    FormatCase{6553500, "0.00", "655.35"},
    FormatCase{26750, "0.00", "2.68"},        // half away from zero
    FormatCase{26749, "0.00", "2.67"},
    FormatCase{-26750, "0.00", "-2.68"},
    FormatCase{-10, "0.00", "0.00"},          // no "-0.00"
    FormatCase{1003922, "0\\%", "100%"},      // 255 / 2.55
    FormatCase{501961, "0\\%", "50%"},        // 128 / 2.55
    FormatCase{3922, "0\\%", "0%"},           // 1 / 2.55
    FormatCase{5000, "0\\%", "1%"},
    FormatCase{70000, "00", "07"},
    FormatCase{1230000, "00", "123"},
    FormatCase{0, "000", "000"},
    FormatCase{70000, "000", "007"},
    FormatCase{12340000, "000", "1234"},
    FormatCase{50000, "00\\:", "05:"}),
    formatCaseName);
// clang-format on

TEST(FormatNumber, KnownPatternsMatchTheirTexts)
{
    // Each predefined pattern must agree with what its text parses to, in the part this line
    // compares.
    EXPECT_EQ(NumberPattern::fromText(u"0.00").decimals, Patterns::Hundredths.decimals);
    EXPECT_EQ(NumberPattern::fromText(u"0\\%").suffix, Patterns::Percent.suffix);
    EXPECT_EQ(NumberPattern::fromText(u"000").integerDigits, Patterns::ThreeDigits.integerDigits);
}

TEST(FormatNumber, IgnoresTheLocalesDecimalSeparator)
{
    // A default-constructed QLocale captures the current default, which is restored at the end so
    // later tests run under it again.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Format::number(12.5, Patterns::Hundredths), QStringLiteral("12.50"));
    // Reading must also take '.' as the decimal point under a locale whose own separator is ','.
    EXPECT_EQ(Format::leadingNumber(u"12.5").units(), 125000);
    QLocale::setDefault(previous);
}

struct ReadCase
{
    const char *text;
    qint64 expectedUnits;
};

void PrintTo(const ReadCase &c, std::ostream *out)
{
    *out << '"' << c.text << "\" reads as " << c.expectedUnits << " units";
}

class LeadingNumber : public ::testing::TestWithParam<ReadCase>
{};

TEST_P(LeadingNumber, ReadsTheNumberATextBeginsWith)
{
    const ReadCase &c = GetParam();
    // The read stops at the first character that cannot continue the number, as in "2.5.7" and
    // "12abc". It gives zero when no number starts the text, and caps a longer whole part at
    // 900000000000000.
    EXPECT_EQ(Format::leadingNumber(QString::fromLatin1(c.text)).units(), c.expectedUnits) << c.text;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, LeadingNumber, ::testing::Values(
    ReadCase{"50%", 500000},
    ReadCase{"12.50", 125000},
    ReadCase{"", 0},
    ReadCase{"abc", 0},
    ReadCase{"  7", 70000},
    ReadCase{"-3.25", -32500},
    ReadCase{"+4", 40000},
    ReadCase{".5", 5000},
    ReadCase{"655.35", 6553500},
    ReadCase{"1.23456", 12346},    // fifth decimal rounds
    ReadCase{"1.23454", 12345},
    ReadCase{"2.5.7", 25000},
    ReadCase{"12abc", 120000},
    ReadCase{"99999999999999999999999", 900'000'000'000'000 * 10000}),
    [](const ::testing::TestParamInfo<ReadCase> &info) { return "Text" + testNameOf(info.param.text); });
// clang-format on

TEST(LeadingNumber, ReadsLatin1Utf8AndUtf16TextsAlike)
{
    // The same reading applies whatever the text's encoding, and any trailing non-digit characters
    // are dropped in each.
    EXPECT_EQ(Format::leadingNumber(QLatin1StringView("12.5%")).units(), 125000);
    EXPECT_EQ(Format::leadingNumber(QUtf8StringView("12.5\xc2\xb0")).units(), 125000);
    EXPECT_EQ(Format::leadingNumber(u"12.5").units(), 125000);
    EXPECT_EQ(Format::leadingNumber(QLatin1StringView("\xb2")).units(), 0); // a superscript is no digit
}

TEST(LeadingNumber, ReadsBackEveryHundredthItWrote)
{
    // 65535 is the largest 16-bit word, so this covers every hundredth such a word can hold, up to
    // 655.35.
    for (qint64 hundredths = 0; hundredths <= 65535; ++hundredths) {
        const QString text = Format::number(Fixed4::fromUnits(hundredths * 100), Patterns::Hundredths);
        // ASSERT stops at the first mismatch instead of reporting thousands of them.
        ASSERT_EQ(Format::leadingNumber(text).units(), hundredths * 100) << text.toStdString();
    }
}

TEST(Fixed4Arithmetic, RoundsProductsAndQuotientsHalfAwayFromZero)
{
    const Fixed4 half = Fixed4::fromUnits(5000);
    EXPECT_EQ((Fixed4::fromUnits(3) * half).units(), 2); // 0.00015 -> 0.0002
    EXPECT_EQ((Fixed4::fromUnits(-3) * half).units(), -2);
    // 1/3 is 0.33333…, kept as 3333 units, while 2/3 rounds up to 6667. A zero divisor gives zero
    // rather than failing.
    EXPECT_EQ(Fixed4::ratio(1, 3).units(), 3333);
    EXPECT_EQ(Fixed4::ratio(2, 3).units(), 6667);
    EXPECT_EQ(Fixed4::ratio(5, 0).units(), 0);
    // 1800 over 3600 is one half, which is 5000 units.
    EXPECT_EQ((Fixed4::fromInt(1800) / Fixed4::fromInt(3600)).units(), 5000);
}

TEST(Fixed4Arithmetic, WholeParts)
{
    const Fixed4 value = Fixed4::fromUnits(25500);
    // 2.55 truncates to 2, ceils to 3 and rounds to 3. For -2.55, truncation and ceiling both move
    // toward zero to give -2, while rounding goes to -3.
    EXPECT_EQ(value.truncated(), 2);
    EXPECT_EQ(value.ceiling(), 3);
    EXPECT_EQ(value.rounded(), 3);
    EXPECT_EQ(Fixed4::fromInt(2).ceiling(), 2);
    EXPECT_EQ(Fixed4::fromUnits(-25500).truncated(), -2);
    EXPECT_EQ(Fixed4::fromUnits(-25500).ceiling(), -2);
    EXPECT_EQ(Fixed4::fromUnits(-25500).rounded(), -3);
}

TEST(Fixed4Arithmetic, PercentTimesTwoPointFiveFiveIsExact)
{
    // 20% of a byte is exactly 51: no binary floating point error.
    EXPECT_EQ((Fixed4::fromInt(20) * Fixed4::fromUnits(25500)).ceiling(), 51);
    // 100% times 2.55 gives 255, the top of a byte, again with no rounding error.
    EXPECT_EQ((Fixed4::fromInt(100) * Fixed4::fromUnits(25500)).ceiling(), 255);
}

} // namespace
