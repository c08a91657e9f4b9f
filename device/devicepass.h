#pragma once

#include "platform/volumes.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

// One pass of the device watch, in two halves: the walk over the mounted
// volumes, which runs the drive test and so belongs off the user-interface
// thread, and the update of the device list, which belongs on it.
class DevicePass
{
public:
    using MountedVolumes = std::function<QList<Volume>()>;
    using DriveTest = std::function<std::optional<Volume>(qint64 n)>;

    struct Result
    {
        // The name of every volume walked, in walking order.
        QStringList walkedNames;
        // The volumes the drive test accepted, in the order found.
        QList<Volume> found;
    };

    // Walks volumes 1 to the last, reading the volumes anew before every
    // step, and tests each one whose name (letter case ignored) is not among
    // seenVolNames, the names the previous pass walked. Each name is walked
    // once, however the volumes move meanwhile.
    static Result walk(const QStringList &seenVolNames, const MountedVolumes &mounted, const DriveTest &isVolTavani);

    // Appends what the walk found and the list does not hold yet, then
    // removes every entry whose name the walk did not meet. Returns whether
    // the list changed.
    static bool update(QList<Volume> &tavaniVols, const Result &walk);
};
