/*
 * Writes each line unquoted at info level to the "corvisa" category, which logs info messages by
 * default.
 */
#include "platform/debuglog.h"

Q_LOGGING_CATEGORY(lcCorvisa, "corvisa", QtInfoMsg)

void debugLog(const QString &line)
{
    qCInfo(lcCorvisa).noquote() << line;
}
