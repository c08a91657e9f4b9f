#include "tests/device/devicetree.h"

#include <QFile>
#include <QtEndian>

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
    // Header words: segment count, records start, length, version 2, colour
    // mode, colour set; no segments follow.
    const std::uint16_t words[] = {0, 12, lengthSeconds, 2, 0, 0};
    QByteArray bytes;
    for (std::uint16_t word : words) {
        const quint16 le = qToLittleEndian<quint16>(word);
        bytes.append(reinterpret_cast<const char *>(&le), sizeof le);
    }
    return bytes;
}
