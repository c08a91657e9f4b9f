#pragma once

#include "updater/platformoperations.h"

// The macOS build: the label is the volume's own name, rsync copies and
// diskutil ejects. Uses nothing beyond Qt, so it builds everywhere.
class MacOperations : public PlatformOperations
{
public:
    QString GetVolumeName(const Volume &volume) override;
    Processes::Result copyFirmware(const QString &sourcePath, const Volume &volume) override;
    Processes::Result eject(const Volume &volume) override;
    bool reportsEjectFailure() const override { return true; }
};
