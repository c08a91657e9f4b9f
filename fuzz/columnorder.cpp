/*
 * Reads, and rearranges through swaps, which field each grid column shows. Column 0 holds the
 * segment numbers, which laidOut() gives as field -1.
 */
#include "fuzz/columnorder.h"

#include "grid/customlistbox.h"

namespace ColumnOrder {

QList<int> of(const CustomListBox &grid)
{
    QList<int> fields;
    for (int column = 0; column < ColumnSetting::LaidOutColumns; ++column)
        fields << grid.fieldOf(column);
    return fields;
}

QList<int> laidOut()
{
    QList<int> fields;
    for (int column = 0; column < ColumnSetting::LaidOutColumns; ++column)
        fields << column - 1;
    return fields;
}

// Column 0 is never moved, since the numbers stay first. Each later column takes its wanted field
// from a column to its right; the columns before it are already settled, as in a selection sort,
// so the search starts right of it and stops at the first match.
void arrange(CustomListBox &grid, const QList<int> &fields)
{
    // Every column, shown or not: hidden ones keep their fields too.
    for (int column = 1; column < fields.size(); ++column) {
        for (int other = column + 1; other < ColumnSetting::LaidOutColumns; ++other) {
            if (grid.fieldOf(other) == fields[column]) {
                grid.SwapColumns(column, other);
                break;
            }
        }
    }
}

} // namespace ColumnOrder
