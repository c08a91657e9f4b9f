#pragma once

#include <QAnyStringView>
#include <QColor>

#include <optional>

// How one grid cell is painted, worked out from the grid's state alone so
// that the rules can be checked without pixels.
struct CellLook
{
    struct State
    {
        int row = 0;
        int column = 0;
        int field = -1;             // the field the column shows
        bool selectedCell = false;  // one of the extra selected cells
        bool draggedColumn = false; // the column of a heading drag under way
        int waveform = 1;           // value of the waveform that a pulse-width field belongs to
        bool showDiffs = false;
        QAnyStringView text;
        std::optional<QAnyStringView> snapshotText; // the newest snapshot's text, when it has this row
    };

    std::optional<QColor> fill;
    bool ownBackground = false; // the list draws no row highlight of its own
    bool rowNumberOutline = false;
    std::optional<QColor> textColor; // default: the list's own
    bool bold = false;
    bool italic = false;
    bool blank = false;

    static CellLook of(const State &state);
};
