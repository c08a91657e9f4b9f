#pragma once

#include <QByteArray>
#include <QString>

// A version-2 session of count segments whose fields all differ from
// segment to segment, so every conversion does real work; colour mode 2.
QByteArray benchSessionImage(int count);

// Writes the image to a file in folder and gives its path.
QString writeBenchSession(const QString &folder, int count);

// The resident memory of this process, in bytes.
long residentBytes();
