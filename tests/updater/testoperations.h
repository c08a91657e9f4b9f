#pragma once

#include "updater/linuxoperations.h"

#include <QSemaphore>
#include <QStringList>

#include <functional>

// The real Linux copy with everything else scripted: the label is the one
// the fake volume list gives, the eject answers from a queue, and every call
// is recorded in order.
class TestOperations final : public LinuxOperations
{
public:
    QStringList calls;                     // "begin scan", "end scan", "label <root>", "copy", "eject"
    QList<Processes::Result> ejectResults; // an empty list ejects fine
    bool ejectFailureReported = true;
    // Runs on the worker thread after the real copy, before the result is handed back.
    std::function<Processes::Result(const Processes::Result &)> afterCopy;
    // When set, the copy waits until the test releases it.
    QSemaphore *copyGate = nullptr;

    QString GetVolumeName(const Volume &volume) override;
    void beginVolumeScan() override;
    void endVolumeScan() override;
    Processes::Result copyFirmware(const QString &sourcePath, const Volume &volume) override;
    Processes::Result eject(const Volume &volume) override;
    bool reportsEjectFailure() const override { return ejectFailureReported; }
};
