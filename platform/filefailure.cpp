/*
 * Prefers the system's text for a nonzero error number, and falls back to the device's message
 * otherwise.
 */
#include "platform/filefailure.h"

#include <QFileDevice>

QString fileFailureReason(const QFileDevice &file, int systemError)
{
    return systemError != 0 ? qt_error_string(systemError) : file.errorString();
}
