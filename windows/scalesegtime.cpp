#include "windows/scalesegtime.h"

#include "grid/customlistbox.h"
#include "session/sessiondocument.h"

void ScaleSegTime(quint16 length, CustomListBox &grid)
{
    const std::optional<QList<int>> overLimit = grid.document().rescaleTimes(length);
    // A session left as it was shows no changes either.
    if (!overLimit)
        return;
    // The rows whose time could not be stretched that far end selected.
    grid.setShowDiffs(true);
    grid.selectRows(*overLimit);
}
