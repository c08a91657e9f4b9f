/*
 * Builds folders and files inside a temporary folder that stands for a volume and returns their
 * full paths. addFile returns the path even when opening fails and no file is written, and a
 * session is only a header holding its length.
 */
#include "tests/device/devicetree.h"

#include "tests/support/sessionimage.h"

#include <QFile>

QString DeviceTree::addFolder(const QString &relative) const
{
    QDir(m_dir.path()).mkpath(relative);
    return filePath(relative);
}

QString DeviceTree::addFile(const QString &relative, const QByteArray &bytes) const
{
    QFile file(filePath(relative));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return file.fileName();
}

QString DeviceTree::addSession(const QString &relative, std::uint16_t lengthSeconds) const
{
    return addFile(relative, sessionBytes(lengthSeconds));
}

QByteArray DeviceTree::sessionBytes(std::uint16_t lengthSeconds)
{
    return SessionImage(0).header(2, lengthSeconds);
}
