/*
 * Finds device volumes in two steps. walk goes through the mounted volumes from index 1, records
 * every name it meets, and tests only names not seen before. update merges the volumes found into
 * the kept list, drops any whose name the walk did not meet, and reports whether the list changed.
 */
#include "device/devicepass.h"

#include "device/volumenaming.h"
#include "platform/debuglog.h"
#include "platform/endofline.h"

#include <algorithm>

namespace {

bool isListed(const QList<Volume> &volumes, const QString &name)
{
    return std::any_of(volumes.begin(), volumes.end(), [&name](const Volume &volume) {
        return VolumeNaming::name(volume).compare(name, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

DevicePass::Result DevicePass::walk(const QStringList &seenVolNames, const MountedVolumes &mounted,
                                    const DriveTest &isVolTavani)
{
    Result pass;
    for (qint64 i = 1;; ++i) {
        // The list is re-read each turn, so the loop ends as soon as the list no longer reaches
        // index i.
        const QList<Volume> volumes = mounted();
        if (i >= volumes.size())
            break;
        const Volume &volume = volumes.at(i);
        const QString name = VolumeNaming::name(volume);
        // A volume mounted during the walk moves the later ones up a place,
        // so one walked already can come round again.
        if (pass.walkedNames.contains(name, Qt::CaseInsensitive))
            continue;
        // Recorded before the seen check, so a volume known from an earlier pass still counts as
        // walked and update keeps it.
        pass.walkedNames.append(name);
        if (seenVolNames.contains(name, Qt::CaseInsensitive))
            continue;
        debugLog(EndOfLine + QStringLiteral("Checking ") + VolumeNaming::displayName(volume));
        const std::optional<Volume> tavani = isVolTavani(i);
        if (!tavani)
            continue;
        pass.found.append(*tavani);
        debugLog(EndOfLine + QStringLiteral("Tavani Found at: ") + VolumeNaming::displayName(*tavani) + EndOfLine);
    }
    return pass;
}

bool DevicePass::update(QList<Volume> &tavaniVols, const Result &walk)
{
    const QList<Volume> before = tavaniVols;
    for (const Volume &found : walk.found) {
        if (!isListed(tavaniVols, VolumeNaming::name(found)))
            tavaniVols.append(found);
    }
    // Example: kept [A, C] and a walk that found B and met A and B give [A, C, B] after the merge
    // and [A, B] after this step, returning true.
    tavaniVols.removeIf([&walk](const Volume &entry) {
        return !walk.walkedNames.contains(VolumeNaming::name(entry), Qt::CaseInsensitive);
    });
    return tavaniVols != before;
}
