#include "updater/windowscommands.h"

#include <QDir>

namespace WindowsCommands {

QString driveRoot(const QString &absolutePath)
{
    return QDir::toNativeSeparators(absolutePath).left(3);
}

QString copyCommandLine(const QString &sourcePath, const QString &driveRoot)
{
    return QStringLiteral("copy \"") + QDir::toNativeSeparators(sourcePath) + QStringLiteral("\" ")
        + QDir::toNativeSeparators(driveRoot);
}

PlatformCommand eject(const QString &driveRoot)
{
    const QString root = QDir::toNativeSeparators(driveRoot);
    return {QStringLiteral("mountvol"), {root, QStringLiteral("/P")},
            QStringLiteral("mountvol ") + root + QStringLiteral(" /P")};
}

} // namespace WindowsCommands
