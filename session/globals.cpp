/*
 * Keeps the session model's process-wide state: a shared current session and borrowed raw pointers
 * to the grid and window, which this code never deletes.
 */
#include "session/globals.h"

#include "session/tvqsession.h"

namespace Globals {

std::shared_ptr<tvqSession> CurSession;

namespace {
SessionGrid *installedGrid = nullptr;
SessionWindow *installedWindow = nullptr;
} // namespace

SessionGrid *sessionGrid()
{
    return installedGrid;
}

SessionWindow *sessionWindow()
{
    return installedWindow;
}

void installSessionViews(SessionGrid *grid, SessionWindow *window)
{
    installedGrid = grid;
    installedWindow = window;
}

// Also clears tvqSession's static undo buffer, so no history tied to the dropped session remains.
void reset()
{
    CurSession.reset();
    tvqSession::UndoBuffer.clear();
    installSessionViews(nullptr, nullptr);
}

} // namespace Globals
