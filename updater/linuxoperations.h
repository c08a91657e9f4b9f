#pragma once

#include "updater/platformoperations.h"

#include <optional>

// The Linux build: the file system's own label, an in-process copy flushed
// to the device, and an eject by unmounting.
class LinuxOperations : public PlatformOperations
{
public:
    QString GetVolumeName(const Volume &volume) override;
    Processes::Result copyFirmware(const QString &sourcePath, const Volume &volume) override;
    Processes::Result eject(const Volume &volume) override;
    bool reportsEjectFailure() const override { return true; }

    // The label blkid reads from the device node; empty when it reads none.
    static QString blkidLabel(const QString &deviceNode);
};
