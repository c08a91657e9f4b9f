/*
 * Locates the resources folder. An override set through setFolder wins; otherwise the folder is
 * looked up beside the executable on every call, so a folder created later is still found.
 */
#include "platform/resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// A function-local static, so it exists before first use; an empty string means no override.
QString &overriddenFolder()
{
    static QString folder;
    return folder;
}

QString folderBesideExecutable()
{
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    const QDir besideExecutable = executable.absoluteDir();
    const QString named = executable.completeBaseName() + QStringLiteral(" Resources");
    // For an executable named "app" this checks for "app Resources" first; the plain "Resources"
    // path is returned even when it does not exist.
    if (besideExecutable.exists(named))
        return besideExecutable.filePath(named);
    return besideExecutable.filePath(QStringLiteral("Resources"));
}

} // namespace

namespace Resources {

QString folder()
{
    const QString &overridden = overriddenFolder();
    return overridden.isEmpty() ? folderBesideExecutable() : overridden;
}

void setFolder(const QString &path)
{
    overriddenFolder() = path;
}

void resetFolder()
{
    overriddenFolder().clear();
}

QString item(const QString &name)
{
    if (name.isEmpty())
        return {};
    const QString path = QDir(folder()).filePath(name);
    // A missing item gives an empty string, so callers test isEmpty rather than the file system.
    return QFileInfo::exists(path) ? path : QString();
}

} // namespace Resources
