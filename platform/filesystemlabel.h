#pragma once

#include <QString>

#include <optional>

// The label a mounted file system reports for itself, asked of the file
// system directly rather than of a device database the desktop may not keep;
// nothing when it cannot tell.
std::optional<QString> fileSystemLabel(const QString &rootPath);
