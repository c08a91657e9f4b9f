/*
 * Tests LinuxOperations: copying firmware in-process without starting a program, reading labels
 * through blkid, unmounting, and a full wizard run on a real loop-mounted ext4 volume. The fixture
 * puts FakeProcesses into Services, so program calls are recorded and answered from its results
 * table. The loop test instead installs the real process and volume services with fake dialogs; it
 * needs root and the system tools and skips when either is missing. LoopVolume keeps in whyNot the
 * first reason its setup stopped, and its destructor undoes only the steps that succeeded.
 */
#include "platform/filesystemlabel.h"
#include "platform/qtprocesses.h"
#include "platform/services.h"
#include "platform/systemvolumes.h"
#include "tests/fakes/fakedialogs.h"
#include "tests/fakes/fakeprocesses.h"
#include "tests/fakes/filesizelimit.h"
#include "tests/fakes/tempresources.h"
#include "tests/support/sessionimage.h"
#include "updater/linuxoperations.h"
#include "updater/platformcommand.h"
#include "updater/updaterfiletypes.h"
#include "updater/wizardwindow.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

#include <unistd.h>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed ASSERT inside a void helper returns from the helper only; the calling test carries
    // on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class LinuxOperationsTest : public testing::Test
{
protected:
    LinuxOperationsTest()
    {
        auto processes = std::make_unique<FakeProcesses>();
        m_processes = processes.get();
        Services::setProcesses(std::move(processes));
    }
    ~LinuxOperationsTest() override { Services::reset(); }

    FakeProcesses *m_processes;
    LinuxOperations m_operations;
    QTemporaryDir m_dir;
};

TEST_F(LinuxOperationsTest, CopyWritesTheFileIntoTheRootWithItsName)
{
    QByteArray firmware;
    // The patterned 300000-byte payload makes any dropped, repeated or misplaced byte show up when
    // the copy is compared.
    for (int i = 0; i < 300000; ++i)
        firmware += char(i % 251);
    const QString source = m_dir.filePath(QStringLiteral("VeloraFW1.05-INT.bin"));
    writeFile(source, firmware);
    QDir(m_dir.path()).mkdir(QStringLiteral("volume"));
    const Volume volume{m_dir.filePath(QStringLiteral("volume")), {}, {}, true};

    const Processes::Result result = m_operations.copyFirmware(source, volume);
    EXPECT_TRUE(succeeded(result)) << result.output.toStdString();
    EXPECT_EQ(fileContents(m_dir.filePath(QStringLiteral("volume/VeloraFW1.05-INT.bin"))), firmware);
    // The copy is done without any program, so no process call may be recorded.
    EXPECT_TRUE(m_processes->calls.isEmpty());
}

TEST_F(LinuxOperationsTest, ACopyThatCannotReadOrWriteFailsWithTheReason)
{
    const QString source = m_dir.filePath(QStringLiteral("fw.bin"));
    writeFile(source, "firmware");
    // A target folder that does not exist, and then a source that does not exist, must each fail
    // with a reason the user can be shown.
    const Processes::Result noTarget =
        m_operations.copyFirmware(source, {m_dir.filePath(QStringLiteral("gone")), {}, {}, true});
    EXPECT_FALSE(succeeded(noTarget));
    EXPECT_FALSE(noTarget.output.isEmpty());

    const Processes::Result noSource =
        m_operations.copyFirmware(m_dir.filePath(QStringLiteral("missing.bin")), {m_dir.path(), {}, {}, true});
    EXPECT_FALSE(succeeded(noSource));
    EXPECT_FALSE(noSource.output.isEmpty());
    // A failed read must not leave a file behind at the source's path.
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("missing.bin"))));
}

TEST_F(LinuxOperationsTest, ACopyOntoAFullVolumeGivesTheSystemsReason)
{
    const QString source = m_dir.filePath(QStringLiteral("fw.bin"));
    writeFile(source, QByteArray(300000, 'f'));
    QDir(m_dir.path()).mkdir(QStringLiteral("volume"));
    Processes::Result result;
    {
        // The size cap is held only for the copy and lifted when the block ends, before the checks
        // run. Writing past 1024 bytes fails, and the output must be the system's text for EFBIG.
        const FileSizeLimit fullVolume(1024);
        result = m_operations.copyFirmware(source, {m_dir.filePath(QStringLiteral("volume")), {}, {}, true});
    }
    EXPECT_FALSE(succeeded(result));
    EXPECT_EQ(QString::fromLocal8Bit(result.output), qt_error_string(EFBIG));
}

TEST_F(LinuxOperationsTest, BlkidIsAskedWithAnArgumentListAndOnlyItsLineEndIsDropped)
{
    // Only the trailing newline is dropped. The blank before it belongs to the label and is kept.
    m_processes->results[QStringLiteral("blkid")] = {true, 0, "TVRQ Update \n"};
    EXPECT_EQ(LinuxOperations::blkidLabel(QStringLiteral("/dev/sdb1")), QStringLiteral("TVRQ Update "));
    ASSERT_EQ(m_processes->calls.size(), 1);
    EXPECT_EQ(m_processes->calls[0].arguments,
              (QStringList{QStringLiteral("-s"), QStringLiteral("LABEL"), QStringLiteral("-o"), QStringLiteral("value"),
                           QStringLiteral("/dev/sdb1")}));

    // A non-zero exit from blkid gives an empty label.
    m_processes->results[QStringLiteral("blkid")] = {true, 2, {}};
    EXPECT_EQ(LinuxOperations::blkidLabel(QStringLiteral("/dev/sdb1")), QString());
}

TEST_F(LinuxOperationsTest, WithoutTheFileSystemsAnswerTheLabelComesFromTheDevice)
{
    m_processes->results[QStringLiteral("blkid")] = {true, 0, "OVT Update\n"};
    const QString gone = m_dir.filePath(QStringLiteral("not-mounted"));
    // The root is not mounted, so the label comes from blkid on the device. With no device path,
    // the result is empty and blkid is not called, which keeps the call count at one.
    EXPECT_EQ(m_operations.GetVolumeName({gone, {}, QStringLiteral("/dev/sdc1"), true}), QStringLiteral("OVT Update"));
    EXPECT_EQ(m_operations.GetVolumeName({gone, {}, {}, true}), QString());
    EXPECT_EQ(m_processes->calls.size(), 1);
}

TEST_F(LinuxOperationsTest, EjectUnmountsTheRoot)
{
    // The non-zero exit code and the message must come back unchanged, and umount must get the
    // root without its trailing slash.
    m_processes->results[QStringLiteral("umount")] = {true, 32, "umount: target is busy."};
    const Processes::Result result = m_operations.eject({QStringLiteral("/media/ann/OVT Update/"), {}, {}, true});
    EXPECT_EQ(result.exitCode, 32);
    EXPECT_EQ(result.output, QByteArray("umount: target is busy."));
    ASSERT_EQ(m_processes->calls.size(), 1);
    EXPECT_EQ(m_processes->calls[0].program, QStringLiteral("umount"));
    EXPECT_EQ(m_processes->calls[0].arguments, QStringList{QStringLiteral("/media/ann/OVT Update")});
    EXPECT_TRUE(m_operations.reportsEjectFailure());
}

// An ext4 image on a loop device, labelled as a device in update mode and
// mounted in a temporary folder; unmounted and detached at the end.
class LoopVolume
{
public:
    QString whyNot; // empty when the volume is mounted

    explicit LoopVolume(const QString &label)
    {
        // Attaching and mounting need root, so this is checked before any tool or file is touched.
        if (::geteuid() != 0) {
            whyNot = QStringLiteral("needs root to attach and mount a loop device");
            return;
        }
        for (const char *tool : {"losetup", "mkfs.ext4", "mount", "umount"}) {
            // Each tool is looked for on PATH and then in the sbin folders, which may not be on a
            // user's PATH.
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()
                && QStandardPaths::findExecutable(QLatin1String(tool),
                                                  {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
                       .isEmpty()) {
                whyNot = QStringLiteral("%1 is not installed").arg(QLatin1String(tool));
                return;
            }
        }
        const QString image = m_dir.filePath(QStringLiteral("device.img"));
        QFile file(image);
        // The image file is 8 MiB, which mkfs.ext4 formats in place.
        if (!file.open(QIODevice::WriteOnly) || !file.resize(8 * 1024 * 1024)) {
            whyNot = QStringLiteral("cannot make the image file");
            return;
        }
        file.close();
        // The file system gets the label under test. On failure, run has already filled in whyNot.
        if (!run(QStringLiteral("mkfs.ext4"), {QStringLiteral("-q"), QStringLiteral("-L"), label, image}))
            return;
        QByteArray device;
        // -f picks a free loop device, and --show prints its name, which is trimmed to drop the
        // line end.
        if (!run(QStringLiteral("losetup"), {QStringLiteral("-f"), QStringLiteral("--show"), image}, &device))
            return;
        m_device = QString::fromLocal8Bit(device.trimmed());
        m_root = m_dir.filePath(QStringLiteral("mnt"));
        QDir().mkpath(m_root);
        // m_mounted is set only after mount succeeds, so the destructor never unmounts a folder it
        // did not mount.
        if (!run(QStringLiteral("mount"), {m_device, m_root}))
            return;
        m_mounted = true;
        // Removing lost+found leaves only the files the test writes, which the update-mode check
        // and the final listing both depend on.
        QDir(m_root).rmdir(QStringLiteral("lost+found"));
    }

    // The volume is unmounted before the loop device is detached. Each step runs only if its setup
    // step took place.
    ~LoopVolume()
    {
        if (isMounted())
            run(QStringLiteral("umount"), {m_root});
        if (!m_device.isEmpty())
            run(QStringLiteral("losetup"), {QStringLiteral("-d"), m_device});
    }

    QString root() const { return m_root; }
    QString device() const { return m_device; }
    // The flag alone is not enough: QStorageInfo must still report m_root as its own mount point,
    // so this turns false once the wizard has unmounted it.
    bool isMounted() const
    {
        if (!m_mounted)
            return false;
        const QStorageInfo storage(m_root);
        return storage.rootPath() == m_root;
    }

private:
    // Output and errors are merged so a failure message carries the tool's text. A run counts as
    // successful only if it finishes within 30 seconds with a normal exit and code 0, and only the
    // first failure is kept in whyNot.
    bool run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        const bool ok =
            process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        const QByteArray text = process.readAll();
        if (!ok && whyNot.isEmpty())
            whyNot = QStringLiteral("%1 failed: %2").arg(program, QString::fromLocal8Bit(text.trimmed()));
        if (output)
            *output = text;
        return ok;
    }

    QTemporaryDir m_dir;
    QString m_device;
    QString m_root;
    bool m_mounted = false;
};

TEST(LinuxOperationsOnALoopDevice, TheWizardUpdatesAndEjectsARealVolume)
{
    LoopVolume device(QStringLiteral("OVT Update"));
    if (!device.whyNot.isEmpty())
        GTEST_SKIP() << "No loop-mounted volume here: " << device.whyNot.toStdString();
    // A lone firmware.bin makes the volume look like a device in update mode. The update must
    // replace it.
    writeFile(QDir(device.root()).filePath(QStringLiteral("firmware.bin")), "old");

    // The label is read from the mounted root, through the file system.
    EXPECT_EQ(fileSystemLabel(device.root()), QStringLiteral("OVT Update"));

    TempResources resources;
    // The version text starts at offset 12, where ReadHeader looks, and a filler payload follows
    // it.
    QByteArray firmware("OVFW00000000 1.05-INT       ");
    firmware += QByteArray(100000, '\x5a');
    resources.addFile(QStringLiteral("VeloraFW1.05-INT.bin"), firmware);
    UpdaterFileTypes::Initialize();
    auto dialogs = std::make_unique<FakeDialogs>();
    // The pointer is kept so the messages of any dialogs shown can be printed when an assertion
    // fails.
    FakeDialogs *shown = dialogs.get();
    Services::setDialogs(std::move(dialogs));
    Services::setProcesses(std::make_unique<QtProcesses>());
    Services::setVolumes(std::make_unique<SystemVolumes>());
    {
        WizardWindow window(std::make_unique<LinuxOperations>());
        // The shift-key query is fixed to false, so the run does not depend on the real keyboard.
        window.setShiftKeyQuery([] { return false; });
        // Clicks Next, and if the window turns busy, waits up to 30 seconds for busyChanged. A
        // failed ASSERT here returns from the lambda only.
        auto press = [&window] {
            window.nextButton()->click();
            if (window.isBusy()) {
                QSignalSpy finished(&window, &WizardWindow::busyChanged);
                ASSERT_TRUE(finished.wait(30000));
            }
        };
        press();
        ASSERT_EQ(window.pages()->currentIndex(), WizardWindow::Found) << shown->messages().join(u'|').toStdString();
        EXPECT_EQ(window.DeviceName(), QStringLiteral("Velora"));
        // These two presses update the device. Afterwards the root must hold only the new file
        // under its shipped name, with the old firmware.bin gone.
        press();
        press();
        ASSERT_EQ(window.pages()->currentIndex(), WizardWindow::Updated) << shown->messages().join(u'|').toStdString();
        EXPECT_EQ(QDir(device.root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{QStringLiteral("VeloraFW1.05-INT.bin")});
        EXPECT_EQ(fileContents(QDir(device.root()).filePath(QStringLiteral("VeloraFW1.05-INT.bin"))), firmware);
        // The last press ejects the device, so the volume must no longer be mounted.
        press();
        EXPECT_EQ(window.pages()->currentIndex(), WizardWindow::Done) << shown->messages().join(u'|').toStdString();
        EXPECT_FALSE(device.isMounted());
    }
    // Runs after the window's block has ended, so the window never outlives the services it uses.
    Services::reset();
}

} // namespace
