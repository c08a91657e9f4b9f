/*
 * Builds each of the three file types once as a function-local static and registers them with
 * FileTypes in a fixed order.
 */
#include "app/tvqfiletypes.h"

namespace TVQFileTypes {

const FileType &TVQFile()
{
    static const FileType type{QStringLiteral("TVQ File"), {QStringLiteral("tvq")}};
    return type;
}

const FileType &MP3File()
{
    static const FileType type{QStringLiteral("mp3 File"), {QStringLiteral("mp3")}};
    return type;
}

const FileType &WavFile()
{
    static const FileType type{QStringLiteral("wav File"), {QStringLiteral("wav")}};
    return type;
}

void Initialize()
{
    // Clearing first lets a repeated call start from an empty registry.
    FileTypes::clear();
    for (const FileType *type : {&TVQFile(), &MP3File(), &WavFile()})
        FileTypes::add(*type);
}

} // namespace TVQFileTypes
