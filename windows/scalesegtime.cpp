#include "windows/scalesegtime.h"

#include "grid/customlistbox.h"
#include "session/sessiondocument.h"

void ScaleSegTime(quint16 length, CustomListBox &grid)
{
    // What is typed into an open cell is the user's too: it is stretched
    // with the rest, never committed later over the stretched times.
    grid.commitCellEdit();
    const std::optional<QList<int>> overLimit = grid.document().rescaleTimes(length);
    // A session left as it was shows no changes either.
    if (!overLimit)
        return;
    // The rows whose time could not be stretched that far end selected.
    grid.setShowDiffs(true);
    grid.selectRows(*overLimit);
}
