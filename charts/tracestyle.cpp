/*
 * Splits a style string into trimmed pieces at each blank, then answers each property query by
 * scanning those pieces again. Line style, marker and colour share one lookup, firstNamed, which
 * matches whole pieces against a token table without regard to case. The line width instead takes
 * the first piece whose leading number is positive. No getter keeps state, so they may be called
 * in any order.
 */
#include "charts/tracestyle.h"

#include "charts/chartcolors.h"
#include "charts/trace.h"
#include "platform/colors.h"
#include "platform/format.h"

#include <optional>

namespace {

template <typename Value>
struct Token
{
    const char *text;
    Value value;
};

constexpr Token<int> LineTokens[] = {
    {"-", Trace::Solid},    {"solid", Trace::Solid},     {":", Trace::Dotted},  {"dotted", Trace::Dotted},
    {"-.", Trace::DashDot}, {"dashdot", Trace::DashDot}, {"--", Trace::Dashed}, {"dashed", Trace::Dashed},
    {"n", Trace::NoLine},   {"none", Trace::NoLine},
};

constexpr Token<int> MarkerTokens[] = {
    {".", Trace::Point},         {"point", Trace::Point}, {"o", Trace::Circle},          {"circle", Trace::Circle},
    {"x", Trace::Cross},         {"+", Trace::Plus},      {"plus", Trace::Plus},         {"*", Trace::Star},
    {"star", Trace::Star},       {"s", Trace::Square},    {"square", Trace::Square},     {"d", Trace::Diamond},
    {"diamond", Trace::Diamond}, {"t", Trace::Triangle},  {"triangle", Trace::Triangle},
};

constexpr Token<unsigned int> ColorTokens[] = {
    {"b", ChartColors::Blue},          {"blue", ChartColors::Blue}, {"g", ChartColors::Green},
    {"green", ChartColors::Green},     {"r", ChartColors::Red},     {"red", ChartColors::Red},
    {"c", ChartColors::Cyan},          {"cyan", ChartColors::Cyan}, {"m", ChartColors::Magenta},
    {"magenta", ChartColors::Magenta}, {"y", ChartColors::Yellow},  {"yellow", ChartColors::Yellow},
};

// Pieces form the outer loop, so the earliest matching piece wins, not the earliest table entry:
// "r b" gives Red. Matches are whole-string, so in "-- -" the piece "--" finds Dashed and never
// "-".
template <typename Value, std::size_t N>
std::optional<Value> firstNamed(const QStringList &pieces, const Token<Value> (&tokens)[N])
{
    for (const QString &piece : pieces) {
        for (const Token<Value> &token : tokens) {
            if (piece.compare(QLatin1StringView(token.text), Qt::CaseInsensitive) == 0)
                return token.value;
        }
    }
    return std::nullopt;
}

} // namespace

TraceStyle::TraceStyle(const QString &style)
{
    // Two blanks in a row yield an empty piece, which matches no table entry since none has empty
    // text. Trimming strips other whitespace at piece ends.
    for (const QString &piece : style.split(u' '))
        m_pieces.append(piece.trimmed());
}

int TraceStyle::GetLineStyle() const
{
    return firstNamed(m_pieces, LineTokens).value_or(Trace::Solid);
}

int TraceStyle::GetMarkerStyle() const
{
    return firstNamed(m_pieces, MarkerTokens).value_or(Trace::NoMarker);
}

qint64 TraceStyle::GetLineWidth() const
{
    for (const QString &piece : m_pieces) {
        const Fixed4 value = Format::leadingNumber(piece);
        // The first piece above Fixed4() wins, and truncation drops its fraction: "2.75" gives a
        // width of 2.
        if (value > Fixed4())
            return value.truncated(); // 0.5 names a width of 0
    }
    return 1;
}

QColor TraceStyle::GetColor() const
{
    return rgb(firstNamed(m_pieces, ColorTokens).value_or(ChartColors::Black));
}
