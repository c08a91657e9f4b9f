/*
 * Installs a Qt message handler that keeps the info lines of the corvisa category in one shared
 * list. A mutex guards the list because worker threads may log while the test reads it. Each new
 * capture empties the list, and the destructor puts back the previous handler.
 */
#include "tests/fakes/logcapture.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstring>

namespace {

// Lines may arrive from worker threads while the test reads them.
struct Captured
{
    QMutex mutex;
    QStringList lines;
};

Captured &captured()
{
    static Captured log;
    return log;
}

} // namespace

LogCapture::LogCapture()
{
    {
        QMutexLocker lock(&captured().mutex);
        // Emptied before the handler goes in, so lines from an earlier capture never appear.
        captured().lines.clear();
    }
    m_previous = qInstallMessageHandler(&LogCapture::handle);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
}

QStringList LogCapture::lines() const
{
    QMutexLocker lock(&captured().mutex);
    return captured().lines;
}

void LogCapture::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Other message types and categories are dropped and not passed on to the previous handler.
    if (type != QtInfoMsg || !context.category || std::strcmp(context.category, "corvisa") != 0)
        return;
    QMutexLocker lock(&captured().mutex);
    captured().lines.append(message);
}
