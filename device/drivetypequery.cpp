/*
 * Builds the platform's command that reports a volume's drive type and judges what it prints: wmic
 * on the volume's native root path on Windows, lsblk on its device node elsewhere. The caller runs
 * program() with arguments() itself and passes the output to reportsRemovable(). That method
 * splits the output at the query's line end and checks every line that holds the key.
 */
#include "device/drivetypequery.h"

#include "platform/debuglog.h"

#include <QDir>

DriveTypeQuery::DriveTypeQuery(QString program, QStringList arguments, QString lineEnd, QString key,
                               QString expectedValue)
    : m_program(std::move(program))
    , m_arguments(std::move(arguments))
    , m_lineEnd(std::move(lineEnd))
    , m_key(std::move(key))
    , m_expectedValue(std::move(expectedValue))
{}

DriveTypeQuery DriveTypeQuery::wmic(const QString &nativeRootPath)
{
    // The root path ends in a backslash; the query language wants it doubled.
    return {QStringLiteral("wmic"),
            {QStringLiteral("volume"), QStringLiteral("where"),
             QStringLiteral("(name='") + nativeRootPath + QStringLiteral("\\')"), QStringLiteral("get"),
             QStringLiteral("DriveType,"), QStringLiteral("Name"), QStringLiteral("/Format:List")},
            QStringLiteral("\r\n"),
            QStringLiteral("DriveType="),
            QStringLiteral("2")};
}

DriveTypeQuery DriveTypeQuery::lsblk(const QString &deviceNode)
{
    // A partition reports the removable flag of its disk; --pairs quotes every value.
    return {QStringLiteral("lsblk"),
            {QStringLiteral("--nodeps"), QStringLiteral("--noheadings"), QStringLiteral("--pairs"),
             QStringLiteral("--output"), QStringLiteral("RM"), deviceNode},
            QStringLiteral("\n"),
            QStringLiteral("RM="),
            QStringLiteral("\"1\"")};
}

DriveTypeQuery DriveTypeQuery::forVolume(const Volume &volume)
{
#ifdef Q_OS_WIN
    return wmic(QDir::toNativeSeparators(volume.rootPath));
#else
    return lsblk(volume.device);
#endif
}

QString DriveTypeQuery::commandLine() const
{
    return m_program + u' ' + m_arguments.join(u' ');
}

bool DriveTypeQuery::reportsRemovable(const QByteArray &output) const
{
    const QStringList lines = QString::fromLocal8Bit(output).split(m_lineEnd);
    bool keySeen = false;
    for (qsizetype number = 0; number < lines.size(); ++number) {
        const QString &line = lines.at(number);
        const qsizetype keyAt = line.indexOf(m_key, 0, Qt::CaseInsensitive);
        if (keyAt < 0)
            continue;
        // The separator is the key's last character, '=' for both queries, searched from where the
        // key starts. For example, the wmic line DriveType=2 gives the value 2, and the lsblk line
        // RM="1" gives "1" with its quotes, which the expected value also carries.
        const qsizetype separatorAt = line.indexOf(m_key.back(), keyAt);
        const QString value = line.mid(separatorAt + 1).trimmed();
        keySeen = true;
        debugLog(QString::number(number) + QStringLiteral(": ") + m_key + u'\'' + value + u'\'');
        // A single line with another value decides the answer, so a volume whose output reports
        // two differing values is not taken.
        if (value.compare(m_expectedValue, Qt::CaseInsensitive) != 0)
            return false;
    }
    // Output without the key, an empty one included, reports no removable disk.
    return keySeen;
}
