#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Replaces the file at path by bytes, whole or not at all: the bytes go to a
// temporary file beside it, which takes the file's place only once every
// byte is written, flushed and synced to the disk. On any failure the old
// file stays byte for byte. Returns why the file was not written, or nothing
// when it was.
std::optional<QString> writeDurably(const QString &path, const QByteArray &bytes);
