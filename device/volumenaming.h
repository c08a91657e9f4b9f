#pragma once

#include "platform/volumes.h"

#include <QString>

// How the device side names a mounted volume.
namespace VolumeNaming {

// Identifies a volume from one device-watch pass to the next: its mount
// point, since labels repeat ("NO NAME") and may be empty.
QString name(const Volume &volume);
// What the log and the device browser show: the label, else the mount point.
QString displayName(const Volume &volume);

} // namespace VolumeNaming
