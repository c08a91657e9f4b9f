/*
 * Turns paths into the Windows drive root, copy command line and mountvol eject command, swapping
 * every forward slash for a backslash first.
 */
#include "updater/windowscommands.h"

namespace {

// The Windows form of a path, on whatever system this runs.
QString windowsPath(QString path)
{
    return path.replace(u'/', u'\\');
}

} // namespace

namespace WindowsCommands {

QString driveRoot(const QString &absolutePath)
{
    // The first three characters after the swap: "E:/fw/a.bin" gives "E:\".
    return windowsPath(absolutePath).left(3);
}

QString copyCommandLine(const QString &sourcePath, const QString &driveRoot)
{
    return QStringLiteral("copy \"") + windowsPath(sourcePath) + QStringLiteral("\" ") + windowsPath(driveRoot);
}

PlatformCommand eject(const QString &driveRoot)
{
    const QString root = windowsPath(driveRoot);
    return {QStringLiteral("mountvol"),
            {root, QStringLiteral("/P")},
            QStringLiteral("mountvol ") + root + QStringLiteral(" /P")};
}

} // namespace WindowsCommands
