#pragma once

class QFont;

// How wide a grid column must be to show, whole, the widest text that its
// field can hold at a font: a changed cell's bold italic included.
namespace ColumnFit {

// The pixels a cell's text keeps free on each side, as the cells are painted,
// so that neighbouring numbers never read as one.
inline constexpr int TextMargin = 4;

// The width for a column showing field (-1: the segment numbers).
int neededWidth(int field, const QFont &font);

} // namespace ColumnFit
