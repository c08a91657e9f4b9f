/*
 * Runs each volume operation in its macOS form on the volume's root with any trailing slash
 * removed. The label is that root's last path component, and rsync and diskutil get the same form
 * of the root.
 */
#include "updater/macoperations.h"

#include "updater/maccommands.h"

#include <QDir>
#include <QFileInfo>

namespace {

// "/Volumes/OVT Update/" and "/Volumes/OVT Update" name the same folder.
QString withoutTrailingSlash(const QString &rootPath)
{
    return QDir::cleanPath(rootPath);
}

} // namespace

QString MacOperations::GetVolumeName(const Volume &volume)
{
    // For "/Volumes/OVT Update/" the name is "OVT Update".
    return QFileInfo(withoutTrailingSlash(volume.rootPath)).fileName();
}

Processes::Result MacOperations::copyFirmware(const QString &sourcePath, const Volume &volume)
{
    return MacCommands::copy(sourcePath, withoutTrailingSlash(volume.rootPath)).run();
}

Processes::Result MacOperations::eject(const Volume &volume)
{
    return MacCommands::eject(withoutTrailingSlash(volume.rootPath)).run();
}
