#pragma once

#include "platform/volumes.h"

// The mounted volumes of this computer: the system volume first, then every
// volume on a block device in the order of their mount points.
class SystemVolumes final : public Volumes
{
public:
    QList<Volume> mounted() const override;

    // Whether the block device behind a device node ("/dev/sdb1") is
    // removable or sits on USB, read from sysfs below sysfsRoot.
    static bool isRemovableDevice(const QString &deviceNode,
                                  const QString &sysfsRoot = QStringLiteral("/sys/class/block"));
};
