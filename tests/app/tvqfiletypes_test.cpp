/*
 * Checks the registered file types. Initialize registers the session type and then mp3 and wav, in
 * that order, and calling it again adds nothing. typeNameOf matches extensions without regard to
 * case and gives an empty name for unknown files or a bare word with no dot. dialogFilter formats
 * a single type as name plus pattern.
 */
#include "app/tvqfiletypes.h"

#include <gtest/gtest.h>

namespace {

TEST(TVQFileTypes, RegistersTheSessionAndTheTwoAudioTypesInOrder)
{
    TVQFileTypes::Initialize();
    QStringList names;
    for (const FileType &type : FileTypes::registered())
        names << type.name;
    EXPECT_EQ(names, (QStringList{QStringLiteral("TVQ File"), QStringLiteral("mp3 File"), QStringLiteral("wav File")}));
    EXPECT_EQ(&TVQFileTypes::TVQFile(), &TVQFileTypes::TVQFile());
}

TEST(TVQFileTypes, AFileNameGivesItsTypeName)
{
    TVQFileTypes::Initialize();
    const struct
    {
        const char *file;
        const char *type;
    } cases[] = {
        {"Relax.tvq", "TVQ File"}, {"RELAX.TVQ", "TVQ File"}, {"Track 01.mp3", "mp3 File"}, {"Track.Mp3", "mp3 File"},
        {"tone.wav", "wav File"},  {"notes.txt", ""},         {"firmware.bin", ""},         {"mp3", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FileTypes::typeNameOf(QString::fromLatin1(c.file)), QString::fromLatin1(c.type)) << c.file;
    EXPECT_EQ(FileTypes::dialogFilter({TVQFileTypes::TVQFile().name}), QStringLiteral("TVQ File (*.tvq)"));
}

TEST(TVQFileTypes, InitializingTwiceRegistersEachTypeOnce)
{
    TVQFileTypes::Initialize();
    TVQFileTypes::Initialize();
    // Three types even after repeated calls, including the calls made by the earlier tests.
    EXPECT_EQ(FileTypes::registered().size(), 3);
}

} // namespace
