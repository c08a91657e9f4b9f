#pragma once

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcCorvisa)

// One line of the system's diagnostic log ("File 'x.tvq' successfully loaded.").
void debugLog(const QString &line);
