#include "fuzz/columnorder.h"

#include "grid/customlistbox.h"

namespace ColumnOrder {

QList<int> of(const CustomListBox &grid)
{
    QList<int> fields;
    for (const ColumnSetting &setting : grid.ColumnSettings())
        fields << setting.Field;
    return fields;
}

QList<int> laidOut()
{
    QList<int> fields;
    for (int column = 0; column < CustomListBox::LaidOutColumns; ++column)
        fields << column - 1;
    return fields;
}

void arrange(CustomListBox &grid, const QList<int> &fields)
{
    // Every column, shown or not: hidden ones keep their fields too.
    for (int column = 1; column < fields.size(); ++column) {
        for (int other = column + 1; other < grid.ColumnSettings().size(); ++other) {
            if (grid.ColumnSettings()[other].Field == fields[column]) {
                grid.SwapColumns(column, other);
                break;
            }
        }
    }
}

} // namespace ColumnOrder
