#pragma once

#include "platform/volumes.h"

#include <QList>

#include <optional>

// The editor's process-wide device state.
namespace Globals {

// The mounted volumes recognised as the device's drive, in the order they
// were found. Changed only on the user-interface thread, by the device watch.
QList<Volume> &TavaniVols();
// The device volume chosen in the device browser; none at start.
std::optional<Volume> &TavaniVol();

// The drive test: volume n of Services::volumes() when the system reports it
// as a removable disk. Runs a command and waits for it, so call it off the
// user-interface thread.
std::optional<Volume> IsVolTavani(qint64 n);

// The device lists back to their state at program start.
void resetDeviceLists();

} // namespace Globals
