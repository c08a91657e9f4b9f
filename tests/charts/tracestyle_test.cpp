/*
 * Checks that TraceStyle reads a blank-separated style string into line style, marker, width and
 * colour, and that a new Trace starts with the expected defaults. Every style case runs through
 * one parameterized test. The cases fall into two suites: single tokens, and combinations where
 * order, repetition, numbers and blanks matter. styleName turns each style string into a gtest
 * name, so the cases are told apart by what they parse.
 */
#include "charts/chartcolors.h"
#include "charts/graph.h"
#include "charts/trace.h"
#include "charts/tracestyle.h"
#include "fakefigure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace {

// The style string and the four values TraceStyle should read from it.
struct StyleCase
{
    const char *style;
    int line;
    int marker;
    qint64 width;
    // Passed through rgb before it is compared, so it matches GetColor's type.
    unsigned int color;
};

// Quotes the string, so the empty and all-blank styles show up in failure messages.
void PrintTo(const StyleCase &c, std::ostream *os)
{
    *os << '"' << c.style << '"';
}

// A style string as a test name: letters and digits as they stand, so that
// "x" and "X" stay apart, signs spelled out and blanks as one underscore. A
// number alone is a width; as digits alone CTest would take it for an index.
std::string styleName(const ::testing::TestParamInfo<StyleCase> &info)
{
    // Empty parts are dropped, so "  r   s  " yields the tokens r and s and is named r_s.
    const QStringList tokens = QString::fromLatin1(info.param.style).split(u' ', Qt::SkipEmptyParts);
    // gtest does not accept an empty test name, so the empty style gets a word of its own.
    if (tokens.isEmpty())
        return "Empty";
    std::string name;
    for (const QString &token : tokens) {
        if (!name.empty())
            name += '_';
        // Signs become words because gtest names take only letters, digits and underscores. For
        // example "-." gives DashDot, "--" gives DashDash, and "2.9" gives 2Dot9.
        for (const QChar c : token) {
            switch (c.unicode()) {
            case '-': name += "Dash"; break;
            case '.': name += "Dot"; break;
            case ':': name += "Colon"; break;
            case '+': name += "Plus"; break;
            case '*': name += "Star"; break;
            // Letters and digits are kept as they are, so "x" and "X" give different names.
            default: name += c.toLatin1();
            }
        }
    }
    // "3" would become 3 and is renamed Width3; "-2" becomes Dash2 and is left alone.
    if (std::all_of(name.begin(), name.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return "Width" + name;
    return name;
}

class StyleString : public ::testing::TestWithParam<StyleCase>
{};

TEST_P(StyleString, NamesLineMarkerWidthAndColour)
{
    const StyleCase &c = GetParam();
    // Parses the string at construction; the getters below only read the result.
    const TraceStyle style(QString::fromLatin1(c.style));
    EXPECT_EQ(style.GetLineStyle(), c.line);
    EXPECT_EQ(style.GetMarkerStyle(), c.marker);
    EXPECT_EQ(style.GetLineWidth(), c.width);
    // Compares the colour as rgb turns the expected value, with no tolerance.
    EXPECT_EQ(style.GetColor(), rgb(c.color));
}

using T = Trace;
using namespace ChartColors;

// clang-format off
INSTANTIATE_TEST_SUITE_P(SingleTokens, StyleString, ::testing::Values(
    StyleCase{"-", T::Solid, T::NoMarker, 1, Black},
    StyleCase{"solid", T::Solid, T::NoMarker, 1, Black},
    StyleCase{":", T::Dotted, T::NoMarker, 1, Black},
    StyleCase{"dotted", T::Dotted, T::NoMarker, 1, Black},
    StyleCase{"-.", T::DashDot, T::NoMarker, 1, Black},
    StyleCase{"dashdot", T::DashDot, T::NoMarker, 1, Black},
    StyleCase{"--", T::Dashed, T::NoMarker, 1, Black},
    StyleCase{"dashed", T::Dashed, T::NoMarker, 1, Black},
    StyleCase{"n", T::NoLine, T::NoMarker, 1, Black},
    StyleCase{"none", T::NoLine, T::NoMarker, 1, Black},
    StyleCase{".", T::Solid, T::Point, 1, Black},
    StyleCase{"point", T::Solid, T::Point, 1, Black},
    StyleCase{"o", T::Solid, T::Circle, 1, Black},
    StyleCase{"circle", T::Solid, T::Circle, 1, Black},
    StyleCase{"x", T::Solid, T::Cross, 1, Black},
    StyleCase{"X", T::Solid, T::Cross, 1, Black},
    StyleCase{"+", T::Solid, T::Plus, 1, Black},
    StyleCase{"plus", T::Solid, T::Plus, 1, Black},
    StyleCase{"*", T::Solid, T::Star, 1, Black},
    StyleCase{"star", T::Solid, T::Star, 1, Black},
    StyleCase{"s", T::Solid, T::Square, 1, Black},
    StyleCase{"square", T::Solid, T::Square, 1, Black},
    StyleCase{"d", T::Solid, T::Diamond, 1, Black},
    StyleCase{"diamond", T::Solid, T::Diamond, 1, Black},
    StyleCase{"t", T::Solid, T::Triangle, 1, Black},
    StyleCase{"Triangle", T::Solid, T::Triangle, 1, Black},
    StyleCase{"b", T::Solid, T::NoMarker, 1, Blue},
    StyleCase{"blue", T::Solid, T::NoMarker, 1, Blue},
    StyleCase{"g", T::Solid, T::NoMarker, 1, Green},
    StyleCase{"green", T::Solid, T::NoMarker, 1, Green},
    StyleCase{"r", T::Solid, T::NoMarker, 1, Red},
    StyleCase{"red", T::Solid, T::NoMarker, 1, Red},
    StyleCase{"c", T::Solid, T::NoMarker, 1, Cyan},
    StyleCase{"cyan", T::Solid, T::NoMarker, 1, Cyan},
    StyleCase{"m", T::Solid, T::NoMarker, 1, Magenta},
    StyleCase{"magenta", T::Solid, T::NoMarker, 1, Magenta},
    StyleCase{"y", T::Solid, T::NoMarker, 1, Yellow},
    StyleCase{"yellow", T::Solid, T::NoMarker, 1, Yellow}),
    styleName);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Combinations, StyleString, ::testing::Values(
    StyleCase{"r o --", T::Dashed, T::Circle, 1, Red},
    StyleCase{"- -.", T::Solid, T::NoMarker, 1, Black},       // the first line token wins
    StyleCase{"red blue", T::Solid, T::NoMarker, 1, Red},
    StyleCase{"3", T::Solid, T::NoMarker, 3, Black},
    StyleCase{"2.9", T::Solid, T::NoMarker, 2, Black},
    StyleCase{"0.5", T::Solid, T::NoMarker, 0, Black},         // names the width, truncated
    StyleCase{"-2", T::Solid, T::NoMarker, 1, Black},          // a negative number names nothing
    StyleCase{"0.5 4", T::Solid, T::NoMarker, 0, Black},
    StyleCase{"  r   s  ", T::Solid, T::Square, 1, Red},
    StyleCase{"", T::Solid, T::NoMarker, 1, Black},
    StyleCase{"ro", T::Solid, T::NoMarker, 1, Black},          // tokens need blanks between them
    StyleCase{"o n", T::NoLine, T::Circle, 1, Black},
    StyleCase{"wide 2 : g *", T::Dotted, T::Star, 2, Green},
    StyleCase{"RED Dashed", T::Dashed, T::NoMarker, 1, Red}), // letter case does not matter
    styleName);
// clang-format on

TEST(TraceConstruction, KeepsItsOwnCopyOfTheValues)
{
    // A graph with no size or limits set is enough for construction.
    FakeFigure figure;
    Graph graph(figure);
    QList<double> x{1, 2, 3};
    const Trace trace(graph, x, {4, 5, 6}, QStringLiteral("o"));
    // Changing the caller's list after construction must not reach the trace's x.
    x[0] = 99;
    EXPECT_EQ(trace.x, (QList<double>{1, 2, 3}));
    // The trace built from values and a style starts with marker size 7 and visible.
    EXPECT_EQ(trace.MarkerSize, 7);
    EXPECT_TRUE(trace.Visible);
}

TEST(TraceConstruction, WithTheGraphAloneIsASolidBlackLineWithoutPoints)
{
    FakeFigure figure;
    Graph graph(figure);
    // Built from the graph alone, with no values or style string.
    const Trace trace(graph);
    EXPECT_EQ(trace.LineStyle, Trace::Solid);
    EXPECT_EQ(trace.MarkerStyle, Trace::NoMarker);
    EXPECT_EQ(trace.LineWidth, 1);
    // Black, the same colour the empty style string yields in the style cases.
    EXPECT_EQ(trace.LineColor, rgb(0x000000));
    EXPECT_TRUE(trace.x.isEmpty());
}

} // namespace
