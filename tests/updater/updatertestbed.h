#pragma once

#include "tests/fakes/fakedialogs.h"
#include "tests/fakes/fakeprocesses.h"
#include "tests/fakes/fakevolumes.h"
#include "tests/fakes/tempresources.h"
#include "tests/updater/testoperations.h"
#include "updater/wizardwindow.h"

#include <QTemporaryDir>

#include <memory>

// The updater's world in temporary folders: the system volume, a device
// volume in update mode with the given label, the resources folder, fake
// dialogs, processes and volumes, and the wizard window over them.
class UpdaterTestBed
{
public:
    explicit UpdaterTestBed(const QString &deviceLabel = QStringLiteral("OVT-Update"));
    ~UpdaterTestBed();
    UpdaterTestBed(const UpdaterTestBed &) = delete;
    UpdaterTestBed &operator=(const UpdaterTestBed &) = delete;

    // A firmware image: 12 bytes, the version field, then a body.
    static QByteArray firmwareImage(const QByteArray &versionField, int bodySize = 4096);

    QString deviceRoot() const { return m_device.path(); }
    QStringList deviceItems() const;
    QByteArray deviceFile(const QString &name) const;
    void writeDeviceFile(const QString &name, const QByteArray &bytes) const;
    // The device volume as mounted now; tests may swap its entry.
    Volume &deviceVolume() { return m_volumes->volumes[1]; }
    void unplugDevice() { m_volumes->volumes.resize(1); }

    // Presses Next> and, when the press started a command, waits for it.
    void pressNext();
    void waitForCommand();

    WizardWindow &window() { return *m_window; }
    int page() const;
    QStringList messages() const { return m_dialogs->messages(); }
    int openDialogs() const;

    FakeDialogs &dialogs() { return *m_dialogs; }
    FakeProcesses &processes() { return *m_processes; }
    TestOperations &operations() { return *m_operations; }
    QList<Volume> &volumes() { return m_volumes->volumes; }
    const TempResources &resources() const { return m_resources; }
    bool shiftHeld = false;

private:
    QTemporaryDir m_system;
    QTemporaryDir m_device;
    TempResources m_resources;
    FakeDialogs *m_dialogs;
    FakeProcesses *m_processes;
    FakeVolumes *m_volumes;
    TestOperations *m_operations;
    std::unique_ptr<WizardWindow> m_window;
};
