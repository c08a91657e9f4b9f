/*
 * Checks SystemVolumes, which decides from a sysfs-style tree whether a /dev device is removable,
 * and which lists mounted volumes. FakeSysfs builds such a tree in a temporary folder. Each disk
 * and partition is a directory under devices/..., and block/<name> is a symbolic link to it, so
 * the lookup has to follow the link to reach the removable flag. The last test reads the running
 * machine's mounts instead.
 */
#include "platform/systemvolumes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A small sysfs tree: block/<name> links into devices/..., as the kernel lays it.
class FakeSysfs
{
public:
    void addDisk(const QString &name, const QString &devicePath, const char *removable)
    {
        QDir root(m_dir.path());
        // The disk's directory sits at the end of the given path, which stands for where it hangs
        // in the device tree.
        root.mkpath(devicePath + u'/' + name);
        write(devicePath + u'/' + name + QStringLiteral("/removable"), removable);
        root.mkpath(QStringLiteral("block"));
        // QFile::link makes a symbolic link here, as the kernel's block entries are.
        QFile::link(root.filePath(devicePath + u'/' + name), root.filePath(QStringLiteral("block/") + name));
    }
    void addPartition(const QString &disk, const QString &devicePath, const QString &name)
    {
        QDir root(m_dir.path());
        // A partition's directory lies inside its disk's, so the disk's removable flag is found
        // one level up.
        const QString path = devicePath + u'/' + disk + u'/' + name;
        root.mkpath(path);
        write(path + QStringLiteral("/partition"), "1");
        QFile::link(root.filePath(path), root.filePath(QStringLiteral("block/") + name));
    }
    QString blockRoot() const { return QDir(m_dir.path()).filePath(QStringLiteral("block")); }

private:
    void write(const QString &relative, const char *text)
    {
        QFile file(QDir(m_dir.path()).filePath(relative));
        // An ASSERT in this helper returns only from the helper, so the calling test carries on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // Removed together with everything in it when the fake is destroyed.
    QTemporaryDir m_dir;
};

TEST(SystemVolumes, RemovableFlagOfTheDiskCountsForItsPartitions)
{
    FakeSysfs sysfs;
    sysfs.addDisk(QStringLiteral("sdb"), QStringLiteral("devices/pci0/host1"), "1\n");
    sysfs.addPartition(QStringLiteral("sdb"), QStringLiteral("devices/pci0/host1"), QStringLiteral("sdb1"));
    sysfs.addDisk(QStringLiteral("sda"), QStringLiteral("devices/pci0/ata1"), "0\n");
    sysfs.addPartition(QStringLiteral("sda"), QStringLiteral("devices/pci0/ata1"), QStringLiteral("sda2"));
    sysfs.addDisk(QStringLiteral("sdc"), QStringLiteral("devices/pci0/usb2/2-1"), "0\n");

    // sdb1 has no removable file of its own, so it takes its disk's flag.
    EXPECT_TRUE(SystemVolumes::isRemovableDevice(QStringLiteral("/dev/sdb1"), sysfs.blockRoot()));
    EXPECT_TRUE(SystemVolumes::isRemovableDevice(QStringLiteral("/dev/sdb"), sysfs.blockRoot()));
    EXPECT_FALSE(SystemVolumes::isRemovableDevice(QStringLiteral("/dev/sda2"), sysfs.blockRoot()));
    // sdc reports 0, yet it counts as removable; unlike sda, its path runs through usb2.
    EXPECT_TRUE(SystemVolumes::isRemovableDevice(QStringLiteral("/dev/sdc"), sysfs.blockRoot()));
    // A device with no block entry, or no device name at all, is not removable.
    EXPECT_FALSE(SystemVolumes::isRemovableDevice(QStringLiteral("/dev/sdz"), sysfs.blockRoot()));
    EXPECT_FALSE(SystemVolumes::isRemovableDevice(QString(), sysfs.blockRoot()));
}

TEST(SystemVolumes, TheSystemVolumeComesFirst)
{
    const QList<Volume> volumes = SystemVolumes().mounted();
    ASSERT_FALSE(volumes.isEmpty());
    // At least one mount must be found, and the root filesystem must lead the list.
    EXPECT_EQ(volumes.first().rootPath, QStringLiteral("/"));
}

} // namespace
