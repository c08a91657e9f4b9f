/*
 * Creates a temporary folder and points Resources at it for the object's lifetime, then resets
 * Resources on destruction. The helpers write files into that folder, which QTemporaryDir removes
 * along with its contents.
 */
#include "tests/fakes/tempresources.h"

#include "platform/resources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

TempResources::TempResources()
{
    Resources::setFolder(m_dir.path());
}

TempResources::~TempResources()
{
    Resources::resetFolder();
}

QString TempResources::addFile(const QString &name, const QByteArray &bytes) const
{
    const QString path = QDir(m_dir.path()).filePath(name);
    // Creates any subfolders that a name such as icons/a.png needs.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // When the file cannot be opened nothing is written, but its path is still returned.
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

QString TempResources::addPicture(const QString &name) const
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    const QString path = QDir(m_dir.path()).filePath(name);
    image.save(path, "PNG");
    return path;
}
