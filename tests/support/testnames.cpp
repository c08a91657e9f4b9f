#include "tests/support/testnames.h"

#include <cctype>

namespace {

bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool isLetterOrDigit(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x80 && std::isalnum(byte) != 0;
}

// The word for a sign, or null when the sign only parts words. Minus, plus
// and point count only before a digit: "-1" and "0.5", not "dash-dot".
const char *spelledOut(char sign, char next)
{
    switch (sign) {
    case '%': return "Percent";
    case ':': return "Colon";
    case '-': return isDigit(next) ? "Minus" : nullptr;
    case '+': return isDigit(next) ? "Plus" : nullptr;
    case '.': return isDigit(next) ? "Point" : nullptr;
    default: return nullptr;
    }
}

} // namespace

std::string testNameOf(std::string_view text)
{
    std::string name;
    bool wordStart = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (isLetterOrDigit(c)) {
            name += wordStart ? char(std::toupper(static_cast<unsigned char>(c))) : c;
            wordStart = false;
        } else if (c == '\'') {
            // "graph's" stays one word.
        } else {
            if (const char *word = spelledOut(c, next))
                name += word;
            wordStart = true;
        }
    }
    return name.empty() ? std::string("Empty") : name;
}
