#pragma once

#include "platform/volumes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// How the drive test asks the system for a volume's drive type, and how it
// reads the answer: the command to run, the line end of its output and the
// key whose value marks a removable disk.
class DriveTypeQuery
{
public:
    // Windows: "wmic volume where (name='E:\\') get DriveType, Name /Format:List";
    // the system reports a removable disk as DriveType=2.
    static DriveTypeQuery wmic(const QString &nativeRootPath);
    // Linux: the removable flag of the volume's disk, RM="1" for a removable one.
    static DriveTypeQuery lsblk(const QString &deviceNode);
    // The query of this platform for the volume.
    static DriveTypeQuery forVolume(const Volume &volume);

    QString program() const { return m_program; }
    QStringList arguments() const { return m_arguments; }
    // The command as one line, for the log.
    QString commandLine() const;

    // Whether the command's output reports a removable disk: at least one
    // line holds the key and every such line carries the expected value.
    // Logs one line per line that holds the key.
    bool reportsRemovable(const QByteArray &output) const;

private:
    DriveTypeQuery(QString program, QStringList arguments, QString lineEnd, QString key, QString expectedValue);

    QString m_program;
    QStringList m_arguments;
    QString m_lineEnd;
    QString m_key;
    QString m_expectedValue;
};
