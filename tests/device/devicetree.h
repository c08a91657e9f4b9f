#pragma once

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <cstdint>

// A temporary folder standing for a device volume, filled by the test.
class DeviceTree
{
public:
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &relative) const { return m_dir.filePath(relative); }

    QString addFolder(const QString &relative) const;
    QString addFile(const QString &relative, const QByteArray &bytes) const;
    // A session file whose header stores the given length in seconds.
    QString addSession(const QString &relative, std::uint16_t lengthSeconds) const;

    // A session file of no segments whose header stores that length.
    static QByteArray sessionBytes(std::uint16_t lengthSeconds);

private:
    QTemporaryDir m_dir;
};
