#pragma once

#include "platform/filetypes.h"

// The three kinds of document the editor knows: sessions and the two kinds
// of audio track a device holds.
namespace TVQFileTypes {

// Creates and registers the types, in this order; called once at start-up.
void Initialize();

const FileType &TVQFile();
const FileType &MP3File();
const FileType &WavFile();

} // namespace TVQFileTypes
