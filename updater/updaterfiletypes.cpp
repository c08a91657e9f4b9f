/*
 * Keeps the firmware file type in a function-local static. Initialize fills it, clears the type
 * registry and registers this one type.
 */
#include "updater/updaterfiletypes.h"

#include <optional>

namespace {

std::optional<FileType> &firmware()
{
    static std::optional<FileType> type;
    return type;
}

} // namespace

namespace UpdaterFileTypes {

void Initialize()
{
    firmware() = FileType{QStringLiteral("binary/OV_FW"), {QStringLiteral("bin")}};
    FileTypes::clear();
    FileTypes::add(*firmware());
}

const FileType *TFirmware()
{
    return firmware() ? &*firmware() : nullptr;
}

} // namespace UpdaterFileTypes
