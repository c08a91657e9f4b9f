/*
 * Builds and tears down the updater's test world. The constructor installs fake dialogs, processes
 * and volumes as the global services while keeping raw pointers for inspection. It lists a system
 * volume and a removable device volume in two temporary folders and builds the wizard window over
 * a TestOperations. The helpers read and write the device folder, press Next>, wait for the
 * window's busy state to clear, and count file-open dialogs. The destructor drops the window
 * before resetting the services.
 */
#include "tests/updater/updatertestbed.h"

#include "platform/services.h"
#include "tests/support/sessionimage.h"
#include "updater/updaterfiletypes.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

#include <gtest/gtest.h>

UpdaterTestBed::UpdaterTestBed(const QString &deviceLabel)
{
    UpdaterFileTypes::Initialize();
    auto dialogs = std::make_unique<FakeDialogs>();
    auto processes = std::make_unique<FakeProcesses>();
    auto volumes = std::make_unique<FakeVolumes>();
    // The raw pointers are taken before the moves, since each unique_ptr is empty afterwards.
    m_dialogs = dialogs.get();
    m_processes = processes.get();
    m_volumes = volumes.get();
    Services::setDialogs(std::move(dialogs));
    Services::setProcesses(std::move(processes));
    Services::setVolumes(std::move(volumes));

    // Index 1 must stay the device entry: deviceVolume() returns it and unplugDevice() drops it by
    // shrinking the list to one.
    m_volumes->volumes = {{m_system.path(), QStringLiteral("System"), QStringLiteral("/dev/vda1"), false},
                          {m_device.path(), deviceLabel, QStringLiteral("/dev/sdb"), true}};
    // A fresh bed's device root is never empty, so the wizard always has an old file to clear.
    writeDeviceFile(QStringLiteral("firmware.bin"), "old firmware");

    auto operations = std::make_unique<TestOperations>();
    m_operations = operations.get();
    m_window = std::make_unique<WizardWindow>(std::move(operations));
    m_window->setShiftKeyQuery([this] { return shiftHeld; });
}

UpdaterTestBed::~UpdaterTestBed()
{
    m_window.reset();
    Services::reset();
}

QByteArray UpdaterTestBed::firmwareImage(const QByteArray &versionField, int bodySize)
{
    // The 12 header bytes are taken as given; the version field is padded with NULs or cut to 16
    // bytes, so "1.05" becomes 4 characters and 12 NULs.
    QByteArray image("OVFW\x01\x02\x03\x04\x05\x06\x07\x08", 12);
    image += versionField.leftJustified(16, '\0', true);
    // Body byte i is i*7+3 kept to a char (3, 10, 17, ...), so a 100-byte body is the prefix of a
    // 4096-byte one.
    for (int i = 0; i < bodySize; ++i)
        image += char(i * 7 + 3);
    return image;
}

QStringList UpdaterTestBed::deviceItems() const
{
    // Hidden entries are included and the list is sorted by name, so the tests can compare exact
    // lists.
    return QDir(m_device.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

QByteArray UpdaterTestBed::deviceFile(const QString &name) const
{
    return fileContents(QDir(m_device.path()).filePath(name));
}

void UpdaterTestBed::writeDeviceFile(const QString &name, const QByteArray &bytes) const
{
    QFile file(QDir(m_device.path()).filePath(name));
    // An ASSERT in a void helper only returns from the helper; the test goes on but is marked
    // failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void UpdaterTestBed::pressNext()
{
    m_window->nextButton()->click();
    waitForCommand();
}

void UpdaterTestBed::waitForCommand()
{
    // Returns at once when no command is running, so the wait never sits on a busyChanged that
    // will not come.
    if (!m_window->isBusy())
        return;
    QSignalSpy finished(m_window.get(), &WizardWindow::busyChanged);
    ASSERT_TRUE(finished.wait(10000)) << "the command never finished";
}

int UpdaterTestBed::page() const
{
    return m_window->pages()->currentIndex();
}

int UpdaterTestBed::openDialogs() const
{
    return int(std::count_if(m_dialogs->shown.begin(), m_dialogs->shown.end(),
                             [](const FakeDialogs::Shown &d) { return d.kind == FakeDialogs::Shown::Kind::OpenFile; }));
}
