/*
 * Picks the operations class at compile time from Qt's platform macros; a build that is neither
 * Windows nor macOS gets the Linux operations.
 */
#include "updater/platformoperations.h"

#if defined(Q_OS_WIN)
#include "updater/windowsoperations.h"
using BuildOperations = WindowsOperations;
#elif defined(Q_OS_MACOS)
#include "updater/macoperations.h"
using BuildOperations = MacOperations;
#else
#include "updater/linuxoperations.h"
using BuildOperations = LinuxOperations;
#endif

std::unique_ptr<PlatformOperations> PlatformOperations::forThisBuild()
{
    return std::make_unique<BuildOperations>();
}
