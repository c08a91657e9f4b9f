#pragma once

#include <QString>

// The platform's line end, as messages and the diagnostic log write it.
#ifdef Q_OS_WIN
inline const QString EndOfLine = QStringLiteral("\r\n");
#else
inline const QString EndOfLine = QStringLiteral("\n");
#endif
