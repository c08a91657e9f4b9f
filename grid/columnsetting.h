#pragma once

#include "session/segmentfield.h"

#include <QString>

// The laid-out look of the column that shows one field: its heading, width,
// editor and alignment. A column's look follows the field it shows, so it
// travels with the field when the user swaps columns; which field a column
// shows is the document's column order.
struct ColumnSetting
{
    // The grid's columns: the segment numbers, then one per field.
    static constexpr int LaidOutColumns = SegmentFields::Count + 1;

    // Editor kinds.
    static constexpr int NoEditor = 0;      // the segment numbers
    static constexpr int NameEditor = 1;    // drop-down list of names
    static constexpr int NumericEditor = 2; // spin field

    // The list's alignment codes.
    static constexpr int Left = 1;
    static constexpr int Centre = 2;
    static constexpr int Right = 3;

    QString Heading;
    int Width = 0;
    int Type = NoEditor;
    int Alignment = Centre;
    int AlignmentOffset = 0;

    // The setting of the column showing field; -1 for the segment numbers.
    static const ColumnSetting &of(int field);
};
