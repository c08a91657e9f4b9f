#pragma once

#include <QCoreApplication>
#include <QFileOpenEvent>

// A document handed over as the desktop hands one to a running program:
// a file's path (QString) or an address (QUrl).
template <typename Document>
void handOverFromTheDesktop(const Document &document)
{
    QFileOpenEvent event(document);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
}
