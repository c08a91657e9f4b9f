#pragma once

#include "platform/filetypes.h"

// The updater's one document type, the firmware file.
namespace UpdaterFileTypes {

// Creates and registers the firmware type; called once at start-up.
void Initialize();

// The firmware type, or nullptr before Initialize.
const FileType *TFirmware();

} // namespace UpdaterFileTypes
