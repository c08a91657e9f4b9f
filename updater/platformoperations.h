#pragma once

#include "platform/processes.h"
#include "platform/volumes.h"

#include <memory>

// What the updater asks of the operating system beyond Qt: a volume's label,
// a quiet volume scan, copying the firmware onto the device and ejecting it.
// Each build has its own implementation, chosen when it is built.
class PlatformOperations
{
public:
    virtual ~PlatformOperations() = default;

    // This build's operations.
    static std::unique_ptr<PlatformOperations> forThisBuild();

    // The volume's label exactly as the system gives it; empty when none
    // could be read.
    virtual QString GetVolumeName(const Volume &volume) = 0;

    // Around a scan of the volumes; Windows keeps its "drive not ready"
    // boxes away meanwhile.
    virtual void beginVolumeScan() {}
    virtual void endVolumeScan() {}

    // Both block until done and are called on a worker thread.
    virtual Processes::Result copyFirmware(const QString &sourcePath, const Volume &volume) = 0;
    virtual Processes::Result eject(const Volume &volume) = 0;

    // Whether a failed eject is shown to the user and retried; the Windows
    // build goes on whatever the eject command says.
    virtual bool reportsEjectFailure() const = 0;
};
