/*
 * Maps segment fields to their name tables, numeric limits and display patterns, and turns a typed
 * text into the text a committed edit stores.
 */
#include "session/segmentfield.h"

#include "session/nametables.h"

#include <algorithm>
#include <optional>

namespace SegmentFields {

namespace {

// At 100 units per hundredth, 655'3500 units is 655.35, the largest 16-bit word of hundredths.
constexpr Fixed4 HundredthsMaximum = Fixed4::fromUnits(655'3500); // 65535 hundredths
constexpr Fixed4 PercentMaximum = Fixed4::fromInt(100);

} // namespace

std::span<const QLatin1StringView> namesOf(int field)
{
    switch (kindOf(field)) {
    case FieldKind::Waveform: return NameTables::Waveforms;
    case FieldKind::ColorSet: return NameTables::ColorSets;
    // Fields that are not name fields get an empty span.
    default: return {};
    }
}

Fixed4 maximumOf(int field)
{
    return isHundredths(field) ? HundredthsMaximum : PercentMaximum;
}

NumberPattern patternOf(int field)
{
    return isHundredths(field) ? Patterns::Hundredths : Patterns::Percent;
}

Fixed4 clampedNumber(int field, QAnyStringView text)
{
    // A negative number clamps to 0, and "700" in a hertz field clamps to 655.35.
    return std::clamp(Format::leadingNumber(text), Fixed4(), maximumOf(field));
}

QString committedText(int field, QAnyStringView text)
{
    if (isName(field)) {
        const std::span<const QLatin1StringView> names = namesOf(field);
        // An unknown name takes index 0, so a colour set becomes "N/A" and a waveform becomes
        // "Sine".
        return QString(names[NameTables::indexOf(names, text).value_or(0)]);
    }
    // An out-of-range field keeps the typed text unchanged.
    if (kindOf(field) == FieldKind::None)
        return text.toString();
    return Format::number(clampedNumber(field, text), patternOf(field));
}

} // namespace SegmentFields
