#include "windows/scalesegtime.h"

#include "grid/customlistbox.h"
#include "session/sessiondocument.h"

void ScaleSegTime(quint16 length, CustomListBox &grid)
{
    grid.ShowDiffs = true;
    const std::optional<QList<int>> overLimit = grid.document().rescaleTimes(length);
    // The rows whose time could not be stretched that far end selected.
    if (overLimit)
        grid.selectRows(*overLimit);
}
