/*
 * Runs a PlatformCommand through the process service after logging its text, and judges the
 * result.
 */
#include "updater/platformcommand.h"

#include "platform/debuglog.h"
#include "platform/services.h"

Processes::Result PlatformCommand::run(int timeoutMs) const
{
    debugLog(QStringLiteral("Command: ") + text);
    Processes::Result result = Services::processes().run(program, arguments, timeoutMs);
    // A command that never started gets a readable output in place of the service's, so messages
    // that quote the output still say something.
    if (!result.started)
        result.output = QStringLiteral("%1 could not be started.").arg(program).toLocal8Bit();
    return result;
}

bool succeeded(const Processes::Result &result)
{
    return result.started && result.exitCode == 0;
}
