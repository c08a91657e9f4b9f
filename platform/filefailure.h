#pragma once

#include <QString>

class QFileDevice;

// Why a write to file failed: the system's own words ("No space left on
// device") when it gave an error number, Qt's text otherwise. Qt leaves a
// failed write or flush of its buffer as "Unknown error".
QString fileFailureReason(const QFileDevice &file, int systemError);
