#pragma once

#include "platform/processes.h"
#include "platform/volumes.h"

#include <QString>

// What this platform's drive-type command answers for a volume, and the
// key line the drive test logs for it.
struct DriveAnswer
{
    QByteArray output;
    QString keyLine;

    Processes::Result result(int exitCode = 0) const { return {true, exitCode, output}; }
};

#ifdef Q_OS_WIN
inline const DriveAnswer RemovableDisk{"\r\r\nDriveType=2\r\r\nName=E:\\\r\r\n", QStringLiteral("1: DriveType='2'")};
inline const DriveAnswer FixedDisk{"\r\r\nDriveType=3\r\r\nName=C:\\\r\r\n", QStringLiteral("1: DriveType='3'")};
#else
inline const DriveAnswer RemovableDisk{"RM=\"1\"\n", QStringLiteral("0: RM='\"1\"'")};
inline const DriveAnswer FixedDisk{"RM=\"0\"\n", QStringLiteral("0: RM='\"0\"'")};
#endif

inline Volume volumeAt(const QString &rootPath, const QString &label = {}, const QString &device = {})
{
    return {rootPath, label, device, false};
}
