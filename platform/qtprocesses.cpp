/*
 * Runs external programs through QProcess and opens files with the desktop's default handler,
 * logging each command first. run blocks the caller: it waits up to timeoutMs for the start and up
 * to timeoutMs again for the finish, with standard output and standard error merged into one
 * captured stream.
 */
#include "platform/qtprocesses.h"

#include "platform/debuglog.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

bool QtProcesses::startDetached(const QString &program, const QStringList &arguments)
{
    debugLog(QStringLiteral("Starting '%1' %2").arg(program, arguments.join(u' ')));
    return QProcess::startDetached(program, arguments);
}

Processes::Result QtProcesses::run(const QString &program, const QStringList &arguments, int timeoutMs)
{
    debugLog(QStringLiteral("Running '%1' %2").arg(program, arguments.join(u' ')));
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Result result;
    result.started = process.waitForStarted(timeoutMs);
    if (!result.started)
        return result;
    // On timeout the process is killed and waited for, and the output so far is kept; exitCode is
    // not set on this path.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.output = process.readAll();
        return result;
    }
    result.output = process.readAll();
    // An abnormal exit, such as a crash, gives -1 in place of QProcess's exit code.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

bool QtProcesses::openWithDefaultApplication(const QString &path)
{
    debugLog(QStringLiteral("Opening '%1' with its default application").arg(path));
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
