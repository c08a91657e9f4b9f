/*
 * Save counts every call and takes the next queued path. On success it records that path as the
 * current session's path and clears the changed flag. With no path queued or no current session,
 * it answers false as a cancelled save would.
 */
#include "tests/fakes/fakesessionwindow.h"

#include "platform/durablefile.h"
#include "session/globals.h"
#include "session/tvqsession.h"


bool FakeSessionWindow::Save()
{
    ++saves;
    if (savePaths.isEmpty() || !Globals::CurSession)
        return false;
    const QString path = savePaths.dequeue();
    // When writeDurably gives a true value, Save answers false, and the queued path has already
    // been used up.
    if (writeDurably(path, Globals::CurSession->Raw()))
        return false;
    Globals::CurSession->setFilePath(path);
    contentsChanged = false;
    return true;
}
