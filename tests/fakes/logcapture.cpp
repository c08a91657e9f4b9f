#include "tests/fakes/logcapture.h"

#include <cstring>

namespace {

QStringList &captured()
{
    static QStringList lines;
    return lines;
}

} // namespace

LogCapture::LogCapture()
    : m_previous(qInstallMessageHandler(&LogCapture::handle))
{
    captured().clear();
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
}

QStringList LogCapture::lines() const
{
    return captured();
}

void LogCapture::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtInfoMsg && context.category && std::strcmp(context.category, "corvisa") == 0)
        captured().append(message);
}
