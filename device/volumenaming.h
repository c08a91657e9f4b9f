#pragma once

#include "platform/volumes.h"

#include <QString>

// How the device side names a mounted volume.
namespace VolumeNaming {

// Identifies a volume from one device-watch pass to the next: its mount
// point, since labels repeat ("NO NAME") and may be empty.
QString name(const Volume &volume);
// What the log and the device browser's pop-up show: the label, else the
// mount point.
QString displayName(const Volume &volume);
// The name of the volume's root folder itself, as the browser's root row
// shows it: the mount folder's name; a drive root, which has none, goes by
// its display name.
QString plainName(const Volume &volume);

} // namespace VolumeNaming
