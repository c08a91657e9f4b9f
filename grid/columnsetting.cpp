/*
 * Builds the setting of every laid-out column once, on first use, from the Layout table and hands
 * each out by field, with column = field + 1. The heading and width come from the table. The
 * editor kind and alignment follow from what SegmentFields says of the field.
 */
#include "grid/columnsetting.h"

#include <array>

namespace {

struct LaidOutColumn
{
    const char *heading;
    int width;
};

// By display column as laid out: column c shows field c - 1.
constexpr LaidOutColumn Layout[ColumnSetting::LaidOutColumns] = {
    {" ", 35},        {"Time", 65},     {"Beat", 54},     {"L Ptch", 54}, {"R Ptch", 54},   {"L Phse", 54},
    {"S Phse", 54},   {"L AMDpth", 70}, {"S AMDpth", 70}, {"Bright", 54}, {"Vol", 54},      {"SndWF", 78},
    {"SndModWF", 78}, {"LgtModWF", 78}, {"LgtModPW", 68}, {"SndPW", 68},  {"SndModPW", 68}, {"SegCS", 95},
    {"Red", 40},      {"Grn", 40},      {"Blue", 40},
};

ColumnSetting laidOut(int column)
{
    const int field = column - 1;
    ColumnSetting setting;
    setting.Heading = QString::fromLatin1(Layout[column].heading);
    setting.Width = Layout[column].width;
    // Column 0, field -1, shows the segment numbers and gets no editor.
    if (field < 0) {
        setting.Type = ColumnSetting::NoEditor;
    } else if (SegmentFields::isName(field)) {
        setting.Type = ColumnSetting::NameEditor;
        setting.Alignment = ColumnSetting::Left;
        setting.AlignmentOffset = -1;
    } else {
        setting.Type = ColumnSetting::NumericEditor;
        if (SegmentFields::isHundredths(field))
            setting.Alignment = ColumnSetting::Right;
    }
    return setting;
}

} // namespace

const ColumnSetting &ColumnSetting::of(int field)
{
    // A function-local static, so the table is built once, on the first call.
    static const std::array<ColumnSetting, LaidOutColumns> settings = [] {
        std::array<ColumnSetting, LaidOutColumns> all;
        for (int column = 0; column < LaidOutColumns; ++column)
            all[std::size_t(column)] = laidOut(column);
        return all;
    }();
    static const ColumnSetting none;
    const int column = field + 1;
    // A field outside the table, such as -2 or Count, gets a default-constructed setting instead
    // of an out-of-range read.
    return column >= 0 && column < LaidOutColumns ? settings[std::size_t(column)] : none;
}
