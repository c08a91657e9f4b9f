/*
 * Tests writeDurably, which returns std::nullopt on success and otherwise a non-empty reason, and
 * replaces a file whole. On each failure tried, the old file stays byte for byte and the folder
 * holds only that file. The failures come from a name at longestFileName, a disk sync that fails
 * with EIO, and a file size limit standing in for a full disk.
 */
#include "platform/durablefile.h"
#include "tests/fakes/failingdisksync.h"
#include "tests/fakes/filesizelimit.h"
#include "tests/support/longestfilename.h"
#include "tests/support/sessionimage.h"
#include "tests/support/testnames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>

#include <gtest/gtest.h>

namespace {

void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class DurableFile : public ::testing::Test
{
protected:
    // Files go in a temporary folder of the fixture's own, removed with it.
    QString path(const char *name) const { return QDir(folder.path()).filePath(QLatin1StringView(name)); }

    QTemporaryDir folder;
};

TEST_F(DurableFile, ReplacesTheFileWhole)
{
    put(path("a.tvq"), QByteArray(500, 'o'));
    EXPECT_EQ(writeDurably(path("a.tvq"), "new"), std::nullopt);
    EXPECT_EQ(fileContents(path("a.tvq")), QByteArray("new"));
    // Only a.tvq remains: nothing written on the way is left beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.tvq")});
}

TEST_F(DurableFile, CreatesAFileThatWasNotThere)
{
    EXPECT_EQ(writeDurably(path("b.tvq"), "abc"), std::nullopt);
    EXPECT_EQ(fileContents(path("b.tvq")), QByteArray("abc"));
}

TEST_F(DurableFile, AFolderThatIsNotThereIsAReason)
{
    // A missing parent folder is reported as a reason, not created.
    EXPECT_NE(writeDurably(path("missing/c.tvq"), "abc"), std::nullopt);
}

TEST_F(DurableFile, AFailedLastStepKeepsTheOldFileByteForByteAndSaysSo)
{
    const QString target = QDir(folder.path()).filePath(longestFileName());
    const QByteArray old(300, 'o');
    put(target, old);
    const std::optional<QString> reason = writeDurably(target, QByteArray(36, 'n'));
    ASSERT_NE(reason, std::nullopt);
    // The system's own words, where the save file alone knows none.
    EXPECT_EQ(*reason, qt_error_string(ENAMETOOLONG));
    EXPECT_EQ(fileContents(target), old);
    // The failed save leaves no second file in the folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{longestFileName()});
}

// Written and flushed, but the data cannot be put on the disk before the
// temporary file would take the old one's place.
TEST_F(DurableFile, DataThatCannotReachTheDiskKeepsTheOldFileByteForByteAndSaysWhy)
{
    const QByteArray old(300, 'o');
    put(path("unsynced.tvq"), old);
    std::optional<QString> reason;
    {
        // The fake lasts only for this block, so fileContents reads the file after it is gone.
        const FailingDiskSync disk(EIO);
        reason = writeDurably(path("unsynced.tvq"), QByteArray(36, 'n'));
    }
    EXPECT_EQ(reason, qt_error_string(EIO));
    EXPECT_EQ(fileContents(path("unsynced.tvq")), old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("unsynced.tvq")});
}

// The three cases write 36 bytes with no room or 16 bytes of room, and 200000 bytes with room for
// 70000.
struct FullDiskCase
{
    const char *name;
    qsizetype size; // bytes to write
    // FileSizeLimit takes the room as a POSIX resource limit, hence rlim_t.
    rlim_t room;    // bytes the disk takes
};

// Prints the sizes rather than the name, so a failure shows the numbers tried.
void PrintTo(const FullDiskCase &c, std::ostream *out)
{
    *out << c.size << " bytes onto a disk with room for " << c.room;
}

class DurableFileOnAFullDisk : public DurableFile, public ::testing::WithParamInterface<FullDiskCase>
{};

// Buffered data fails only at the flush; more than a buffer fails while writing.
TEST_P(DurableFileOnAFullDisk, KeepsTheOldFileByteForByteAndSaysWhy)
{
    const QByteArray old(300, 'o');
    put(path("full.tvq"), old);
    std::optional<QString> reason;
    {
        const FileSizeLimit disk(GetParam().room);
        reason = writeDurably(path("full.tvq"), QByteArray(GetParam().size, 'n'));
    }
    ASSERT_NE(reason, std::nullopt);
    EXPECT_FALSE(reason->isEmpty());
    EXPECT_EQ(fileContents(path("full.tvq")), old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("full.tvq")});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sizes, DurableFileOnAFullDisk,
                         ::testing::Values(FullDiskCase{"NoRoomForASmallSession", 36, 0},
                                           FullDiskCase{"RoomForPartOfASmallSession", 36, 16},
                                           FullDiskCase{"RoomForPartOfALargeSession", 200'000, 70'000}),
                         CaseName());
// clang-format on

} // namespace
