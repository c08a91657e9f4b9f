/*
 * Works out one cell's paint flags from a State in a fixed order: a background first, then an
 * early return for column 0 or a blanked cell, then the text colour and the marking of text that
 * differs from the snapshot.
 */
#include "grid/celllook.h"

#include "platform/colors.h"
#include "session/segmentfield.h"

namespace {

constexpr int SquareWave = 1;

} // namespace

CellLook CellLook::of(const State &state)
{
    CellLook look;
    if (state.selectedCell) {
        look.fill = rgb(0x0849D9);
        look.ownBackground = true;
    } else if (state.draggedColumn && state.column >= 1) {
        look.fill = rgb(0xE0E0F0);
        look.ownBackground = true;
    } else {
        if (state.row % 2 == 0)
            look.fill = rgb(0xF3F6FA);
        look.rowNumberOutline = state.column == 0;
    }

    if (state.column == 0) {
        look.bold = true; // the list's own bold font
        return look;
    }
    // A field for which waveformOfPulseWidth gives 0 or more is left blank unless that waveform's
    // value is SquareWave.
    if (SegmentFields::waveformOfPulseWidth(state.field) >= 0 && state.waveform != SquareWave) {
        look.blank = true;
        return look;
    }
    if (state.selectedCell)
        look.textColor = rgb(0xFFFFFF);
    // A row that the snapshot lacks (no snapshotText) is never marked, even when showDiffs is on.
    if (state.showDiffs && state.snapshotText && !QAnyStringView::equal(*state.snapshotText, state.text)) {
        look.bold = true;
        look.italic = true;
        look.textColor = rgb(0x00FF00);
    }
    return look;
}
