#pragma once

#include <memory>

class SessionGrid;
class SessionWindow;
class tvqSession;

// The process-wide state of the session model: the current session and the
// grid and window it reaches. Tests reset it between cases.
namespace Globals {

// Replaced whole by every load, rebuild and undo.
extern std::shared_ptr<tvqSession> CurSession;

// The main window's grid and the main window; either may be null until the
// window exists.
SessionGrid *sessionGrid();
SessionWindow *sessionWindow();
void installSessionViews(SessionGrid *grid, SessionWindow *window);

// Drops the current session, the undo stack and the installed grid and window.
void reset();

} // namespace Globals
