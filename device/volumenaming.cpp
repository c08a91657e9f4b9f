/*
 * Derives three names from a volume's root path and label. plainName cleans the path first, so
 * "/media/USB/" gives "USB", while "/" has no folder name and falls back to displayName.
 */
#include "device/volumenaming.h"

#include <QDir>
#include <QFileInfo>

namespace VolumeNaming {

QString name(const Volume &volume)
{
    return volume.rootPath;
}

QString displayName(const Volume &volume)
{
    return volume.label.isEmpty() ? QDir::toNativeSeparators(volume.rootPath) : volume.label;
}

QString plainName(const Volume &volume)
{
    const QString folderName = QFileInfo(QDir::cleanPath(volume.rootPath)).fileName();
    return folderName.isEmpty() ? displayName(volume) : folderName;
}

} // namespace VolumeNaming
