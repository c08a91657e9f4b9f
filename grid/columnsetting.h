#pragma once

#include <QString>

// What one display column of the segment grid shows. It travels with the
// column when the user swaps columns, so code finds a field's column through
// the settings, never by position.
struct ColumnSetting
{
    static constexpr int NoEditor = 0;      // column 0, the segment number
    static constexpr int NameEditor = 1;    // drop-down list of names
    static constexpr int NumericEditor = 2; // spin field

    int Field = -1; // segment field number; -1 for column 0
    QString Heading;
    int Width = 0;
    int Type = NoEditor;
    int Alignment = 0;
    int AlignmentOffset = 0;
};
