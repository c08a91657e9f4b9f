#pragma once

#include "updater/platformcommand.h"

// The command lines of the Windows build. Pure text work, so that they are
// built and checked on every platform.
namespace WindowsCommands {

// The drive root at the start of an absolute path: "E:\".
QString driveRoot(const QString &absolutePath);

// copy "<source>" <drive root>: the source in quotes, the root bare. A
// built-in command of the command interpreter.
QString copyCommandLine(const QString &sourcePath, const QString &driveRoot);

// mountvol <drive root> /P
PlatformCommand eject(const QString &driveRoot);

} // namespace WindowsCommands
