#pragma once

#include <QCoreApplication>
#include <QFileOpenEvent>

// A document handed over as the desktop hands one to a running program.
inline void handOverFromTheDesktop(const QString &path)
{
    QFileOpenEvent event(path);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
}
