/*
 * Lists the mounted volumes through QStorageInfo and decides removability from Linux sysfs. Each
 * volume's label comes from fileSystemLabel, falling back to the storage name, and its removable
 * flag comes from isRemovableDevice on its device node.
 */
#include "platform/systemvolumes.h"

#include "platform/filesystemlabel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace {

QByteArray readTrimmed(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

Volume toVolume(const QStorageInfo &storage)
{
    const QString device = QString::fromLocal8Bit(storage.device());
    return {storage.rootPath(), fileSystemLabel(storage.rootPath()).value_or(storage.name()), device,
            SystemVolumes::isRemovableDevice(device)};
}

} // namespace

QList<Volume> SystemVolumes::mounted() const
{
    const QStorageInfo system = QStorageInfo::root();
    QList<Volume> volumes{toVolume(system)};
    QList<Volume> others;
    for (const QStorageInfo &storage : QStorageInfo::mountedVolumes()) {
        // Invalid and not-ready mounts are skipped, and so is the root mount, which is already
        // listed first.
        if (!storage.isValid() || !storage.isReady() || storage.rootPath() == system.rootPath())
            continue;
        if (!storage.device().startsWith("/dev/"))
            continue; // pseudo and network file systems are never a device drive
        others.append(toVolume(storage));
    }
    // Sorting by mount point keeps the order stable between calls; the root volume stays first
    // whatever its path.
    std::sort(others.begin(), others.end(), [](const Volume &a, const Volume &b) { return a.rootPath < b.rootPath; });
    return volumes + others;
}

bool SystemVolumes::isRemovableDevice(const QString &deviceNode, const QString &sysfsRoot)
{
    const QString name = QFileInfo(deviceNode).fileName();
    if (name.isEmpty())
        return false;
    // For "/dev/sdb1" this is "<sysfsRoot>/sdb1"; a device with no entry there counts as not
    // removable.
    QDir block(QDir(sysfsRoot).filePath(name));
    if (!block.exists())
        return false;
    // A partition's removable flag and bus belong to its parent disk.
    if (block.exists(QStringLiteral("partition")))
        block.setPath(QFileInfo(block.canonicalPath()).absolutePath());
    // A "removable" file that is missing or unreadable reads as empty, so the check falls through
    // to the USB test.
    if (readTrimmed(block.filePath(QStringLiteral("removable"))) == "1")
        return true;
    // The canonical path follows the sysfs link to the device's bus path, and a "/usb" in it marks
    // a USB disk that does not report itself as removable.
    return block.canonicalPath().contains(QStringLiteral("/usb"));
}
