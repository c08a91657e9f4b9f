/*
 * Keeps the real Linux copy but scripts everything else: label, scan and eject calls are logged in
 * order to calls, the label comes from the volume passed in, and the copy can be held back and its
 * result rewritten.
 */
#include "tests/updater/testoperations.h"

QString TestOperations::GetVolumeName(const Volume &volume)
{
    calls << QStringLiteral("label ") + volume.rootPath;
    return volume.label;
}

void TestOperations::beginVolumeScan()
{
    calls << QStringLiteral("begin scan");
}

void TestOperations::endVolumeScan()
{
    calls << QStringLiteral("end scan");
}

Processes::Result TestOperations::copyFirmware(const QString &sourcePath, const Volume &volume)
{
    if (copyGate)
        copyGate->acquire();
    const Processes::Result copied = LinuxOperations::copyFirmware(sourcePath, volume);
    return afterCopy ? afterCopy(copied) : copied;
}

Processes::Result TestOperations::eject(const Volume &)
{
    calls << QStringLiteral("eject");
    // Queued results are used once each, in order.
    return ejectResults.isEmpty() ? Processes::Result{true, 0, {}} : ejectResults.takeFirst();
}
