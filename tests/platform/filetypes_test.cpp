/*
 * Checks the global FileTypes registry: how a path maps to a registered type name, how a type name
 * maps back to its extension, and how type names become a file-dialog filter. Each test starts
 * from a registry holding only the two types SetUp adds, and TearDown empties it again.
 */
#include "platform/filetypes.h"

#include <gtest/gtest.h>

namespace {

class FileTypesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The registry outlives each test, so it is emptied before the two known types are added.
        FileTypes::clear();
        FileTypes::add({QStringLiteral("TVQ File"), {QStringLiteral("tvq")}});
        FileTypes::add({QStringLiteral("mp3 File"), {QStringLiteral("mp3")}});
    }
    void TearDown() override { FileTypes::clear(); }
};

TEST_F(FileTypesTest, TypeNameFollowsTheLastExtensionWithoutRegardToCase)
{
    const struct
    {
        const char *file;
        const char *type;
    } cases[] = {
        {"session.tvq", "TVQ File"},
        {"SESSION.TVQ", "TVQ File"},
        {"/media/dev/Track 01.Mp3", "mp3 File"},
        {"take.1.tvq", "TVQ File"},
        {"session.tvq.bak", ""},
        {"notes.txt", ""},
        {"tvq", ""},
        {"session.", ""},
        {"/folder.tvq/readme", ""},
        {".tvq", "TVQ File"},
    };
    // Only the last extension counts, as in "take.1.tvq". A bare "tvq", a trailing dot, or a dot
    // in a folder name give no type, while ".tvq" alone still counts.
    for (const auto &c : cases)
        EXPECT_EQ(FileTypes::typeNameOf(QString::fromUtf8(c.file)), QString::fromUtf8(c.type)) << c.file;
}

TEST_F(FileTypesTest, ExtensionOfANamedType)
{
    EXPECT_EQ(FileTypes::extensionOf(QStringLiteral("TVQ File")), QStringLiteral("tvq"));
    EXPECT_EQ(FileTypes::extensionOf(QStringLiteral("unknown")), QString());
}

TEST_F(FileTypesTest, DialogFilterListsTheNamedTypes)
{
    EXPECT_EQ(FileTypes::dialogFilter({QStringLiteral("TVQ File")}), QStringLiteral("TVQ File (*.tvq)"));
    EXPECT_EQ(FileTypes::dialogFilter({QStringLiteral("unknown")}), QString());
}

} // namespace
