#pragma once

#include "updater/platformoperations.h"

// The Windows build: the label from the system's volume information, the
// error mode held quiet during a scan, copy and mountvol.
class WindowsOperations : public PlatformOperations
{
public:
    QString GetVolumeName(const Volume &volume) override;
    void beginVolumeScan() override;
    void endVolumeScan() override;
    Processes::Result copyFirmware(const QString &sourcePath, const Volume &volume) override;
    Processes::Result eject(const Volume &volume) override;
    bool reportsEjectFailure() const override { return false; }

private:
    unsigned int m_previousErrorMode = 0;
};
