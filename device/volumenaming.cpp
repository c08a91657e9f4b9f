#include "device/volumenaming.h"

#include <QDir>

namespace VolumeNaming {

QString name(const Volume &volume)
{
    return volume.rootPath;
}

QString displayName(const Volume &volume)
{
    return volume.label.isEmpty() ? QDir::toNativeSeparators(volume.rootPath) : volume.label;
}

} // namespace VolumeNaming
