#pragma once

#include "platform/fixed4.h"
#include "platform/format.h"

#include <QAnyStringView>
#include <QLatin1StringView>
#include <QString>

#include <span>

// The fields of a segment record by the numbers that the file, the grid, the
// segment window and the charts address them with.
enum class SegmentField {
    Time,
    Beat,
    LeftPitch,
    RightPitch,
    LightPhase,
    SoundPhase,
    LightModDepth,
    SoundModDepth,
    Brightness,
    Volume,
    SoundWaveform,
    SoundModWaveform,
    LightModWaveform,
    LightModPulseWidth,
    SoundPulseWidth,
    SoundModPulseWidth,
    ColorSet,
    Red,
    Green,
    Blue,
};

// What a field holds, which decides how it is stored, shown and edited.
enum class FieldKind {
    Time,      // a word of hundredths of a second, shown "0.00"
    Hertz,     // a word of hundredths of a hertz, shown "0.00"
    Percent,   // a byte of 255ths, shown "0%"
    Waveform,  // a byte indexing the waveform names
    ColorSet,  // a byte indexing the colour-set names
    ColorByte, // a colour level: a byte of 255ths, shown "0%"
    None,      // no such field
};

namespace SegmentFields {

inline constexpr int Count = 20;

constexpr int number(SegmentField field)
{
    return int(field);
}

constexpr FieldKind kindOf(int field)
{
    switch (field) {
    case 0: return FieldKind::Time;
    case 1:
    case 2:
    case 3: return FieldKind::Hertz;
    case 10:
    case 11:
    case 12: return FieldKind::Waveform;
    case 16: return FieldKind::ColorSet;
    case 17:
    case 18:
    case 19: return FieldKind::ColorByte;
    default: return field >= 4 && field < Count ? FieldKind::Percent : FieldKind::None;
    }
}

// Words of hundredths, shown and typed with two decimals.
constexpr bool isHundredths(int field)
{
    return kindOf(field) == FieldKind::Time || kindOf(field) == FieldKind::Hertz;
}
// Bytes of 255ths, shown and typed as whole percentages.
constexpr bool isPercent(int field)
{
    return kindOf(field) == FieldKind::Percent || kindOf(field) == FieldKind::ColorByte;
}
// Indexes into a name table, edited by choosing a name.
constexpr bool isName(int field)
{
    return kindOf(field) == FieldKind::Waveform || kindOf(field) == FieldKind::ColorSet;
}

// The waveform whose square wave lets a pulse width show, or -1 for a field
// that is not a pulse width.
constexpr int waveformOfPulseWidth(int field)
{
    switch (SegmentField(field)) {
    case SegmentField::LightModPulseWidth: return number(SegmentField::LightModWaveform);
    case SegmentField::SoundPulseWidth: return number(SegmentField::SoundWaveform);
    case SegmentField::SoundModPulseWidth: return number(SegmentField::SoundModWaveform);
    default: return -1;
    }
}

// The names a name field indexes; empty for other fields.
std::span<const QLatin1StringView> namesOf(int field);

// The largest number a committed edit of a numeric field shows: 655.35 for
// hundredths, 100 for percentages.
Fixed4 maximumOf(int field);
// "0.00" for hundredths, "0\%" for percentages.
NumberPattern patternOf(int field);

// The leading number of a typed text, held to 0..maximumOf(field): what a
// committed edit stores, and what arithmetic on typed texts may rely on.
Fixed4 clampedNumber(int field, QAnyStringView text);

// The text a committed edit of the field writes for a typed text: a number
// clamped and formatted, or the name table's own spelling of a name (its
// first entry for a text that names nothing), so that the grid shows what is
// stored.
QString committedText(int field, QAnyStringView text);

} // namespace SegmentFields
