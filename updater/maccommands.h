#pragma once

#include "updater/platformcommand.h"

// The command lines of the macOS build, built and checked on every platform.
// They are started with argument lists; the text is the same command as a
// shell would read it.
namespace MacCommands {

// The path with every character the shell would take specially escaped.
QString shellPath(const QString &path);

// rsync <source> <volume root>
PlatformCommand copy(const QString &sourcePath, const QString &volumeRoot);

// diskutil unmount <volume root>
PlatformCommand eject(const QString &volumeRoot);

} // namespace MacCommands
