#pragma once

#include <QAnyStringView>
#include <QLatin1StringView>

#include <array>
#include <optional>
#include <span>

// The fixed texts of the stored indexes, and how a text is matched to them.
namespace NameTables {

// The waveforms of the sound, sound modulation and light modulation.
inline constexpr std::array Waveforms{
    QLatin1StringView("Sine"),   QLatin1StringView("Square"),   QLatin1StringView("Triangle"),
    QLatin1StringView("Saw Up"), QLatin1StringView("Saw Down"), QLatin1StringView("P. Noise"),
};

// The colour sets, shared by the header's global set and each segment's set.
inline constexpr std::array ColorSets{
    QLatin1StringView("N/A"),          QLatin1StringView("1. RGB - LR"),  QLatin1StringView("2. RED - LR"),
    QLatin1StringView("3. R/G - LR"),  QLatin1StringView("4. GRN - LR"),  QLatin1StringView("5. G/B - LR"),
    QLatin1StringView("6. BLU - LR"),  QLatin1StringView("7. R/B - LR"),  QLatin1StringView("8. R/G Both"),
    QLatin1StringView("9. R/B Both"),  QLatin1StringView("10.G/B Both"),  QLatin1StringView("11.Rnd S Rmp"),
    QLatin1StringView("12.Rnd M Rmp"), QLatin1StringView("13.Rnd F Rmp"), QLatin1StringView("14.Rnd S Jmp"),
    QLatin1StringView("15.Rnd M Jmp"), QLatin1StringView("16.Rnd F Jmp"),
};

// The index of the first entry equal to text, letter case ignored.
std::optional<quint16> indexOf(std::span<const QLatin1StringView> table, QAnyStringView text);

// The entry at index, or an empty text for an index past the table's end.
QLatin1StringView nameAt(std::span<const QLatin1StringView> table, quint32 index);

} // namespace NameTables
