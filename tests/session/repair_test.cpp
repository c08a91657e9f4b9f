#include "tests/session/sessionfixture.h"

#include "session/globals.h"
#include "tests/fakes/tempresources.h"

#include <QCoreApplication>

namespace {

const QString MismatchMessage = QStringLiteral(
    "The Header does not match the Segments. Program will try to fix this and save it. "
    "Please just over-write the existing file.");
const QString SavedMessage = QStringLiteral(
    "*** PROGRAM WILL NOW CLOSE ***\n\nThe new file SHOULD now be ok when you open it.\n\n"
    "There is also a chance that the file still needs more repair and this same error will come up again.\n"
    "Just keep repeating this process until it opens properly.");
const QString NotSavedMessage = QStringLiteral(
    "*** PROGRAM WILL NOW CLOSE ***\n\nYou did not save the file, so if you try to open the same file this "
    "same error will come up again.\nIf you repeat the process and save the file it will eventually open properly.");

// Word 0 counts three segments, the file holds two records.
QByteArray damagedFile()
{
    QByteArray image = blankSession(2, 2);
    image[0] = 3;
    return image;
}

class Repair : public SessionFixture
{
protected:
    // The repair waits for the event loop; one pass runs it.
    static void runEventLoopOnce() { QCoreApplication::processEvents(); }

    TempResources resources;
};

TEST_F(Repair, WaitsUntilTheFillIsOver)
{
    tvqSession &session = load(damagedFile());

    EXPECT_EQ(session.Segments()[2].Value(0), 0);
    EXPECT_TRUE(window.messages.isEmpty());
    EXPECT_EQ(session.Header().Value(0), 3);

    runEventLoopOnce();

    EXPECT_EQ(session.Header().Value(0), 2);
    EXPECT_EQ(window.messages.value(0), MismatchMessage);
}

TEST_F(Repair, AfterASaveRelaunchesOnTheSavedFile)
{
    load(damagedFile());
    const QString saved = dir.filePath(QStringLiteral("fixed.tvq"));
    window.savePaths.enqueue(saved);

    runEventLoopOnce();

    EXPECT_EQ(window.messages, (QStringList{MismatchMessage, SavedMessage}));
    EXPECT_EQ(window.relaunches, QList<QStringList>{QStringList{saved}});
    EXPECT_EQ(window.quits, 1);

    // The saved file now opens without a repair.
    window.messages.clear();
    load(current().Raw(), QStringLiteral("again.tvq"));
    runEventLoopOnce();
    EXPECT_TRUE(window.messages.isEmpty());
    EXPECT_EQ(current().Segments().size(), 2u);
}

TEST_F(Repair, WithoutASaveRelaunchesOnTheBlankTemplate)
{
    const QString blank = resources.addFile(QStringLiteral("new.tvq"), blankSession(1, 2));
    load(damagedFile());

    runEventLoopOnce();

    EXPECT_EQ(window.saves, 1);
    EXPECT_EQ(window.messages, (QStringList{MismatchMessage, NotSavedMessage}));
    EXPECT_EQ(window.relaunches, QList<QStringList>{QStringList{blank}});
    EXPECT_EQ(window.quits, 1);
}

TEST_F(Repair, WithoutAFileToReopenOnlyQuits)
{
    load(damagedFile());

    runEventLoopOnce();

    EXPECT_TRUE(window.relaunches.isEmpty());
    EXPECT_EQ(window.quits, 1);
}

struct ShortFileCase
{
    const char *name;
    QByteArray image;
    quint16 repairedCount;
};

void PrintTo(const ShortFileCase &c, std::ostream *out)
{
    *out << c.name;
}

class RepairOfAShortFile : public Repair, public ::testing::WithParamInterface<ShortFileCase> {};

// The count becomes the number of whole records in one cycle: a file short
// of thousands of records needs no thousands of save-and-relaunch cycles.
TEST_P(RepairOfAShortFile, CountsTheWholeRecordsTheFileHoldsInOneCycle)
{
    const ShortFileCase &c = GetParam();
    const QString saved = dir.filePath(QStringLiteral("fixed.tvq"));
    window.savePaths.enqueue(saved);
    load(c.image);
    runEventLoopOnce();

    EXPECT_EQ(window.messages, (QStringList{MismatchMessage, SavedMessage}));
    EXPECT_EQ(current().Header().Value(0), c.repairedCount);

    window.messages.clear();
    load(current().Raw(), QStringLiteral("again.tvq"));
    runEventLoopOnce();
    EXPECT_TRUE(window.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, RepairOfAShortFile, ::testing::Values(
    ShortFileCase{"OneRecordClaiming65535", exampleFile().replace(0, 2, words({65535})), 1},
    ShortFileCase{"HalfARecordOver", blankSession(3, 2).append(QByteArray(10, '\0')).replace(0, 2, words({9})), 3},
    ShortFileCase{"Version1ShortOfTwo", blankSession(4, 1).replace(0, 2, words({6})), 4},
    ShortFileCase{"NoRecordAtAll", blankSession(0, 2).replace(0, 2, words({2})), 0}),
    [](const ::testing::TestParamInfo<ShortFileCase> &info) { return std::string(info.param.name); });

TEST_F(Repair, RunsOncePerSession)
{
    tvqSession &session = load(damagedFile());
    grid.FillTable(session);
    session.Segments()[2].Value(7);

    runEventLoopOnce();
    session.Segments()[2].Value(0);
    runEventLoopOnce();

    EXPECT_EQ(window.saves, 1);
    EXPECT_EQ(window.quits, 1);
    EXPECT_EQ(session.Header().Value(0), 2);
}

TEST_F(Repair, IsDroppedWhenARebuildHasReplacedTheDamagedSession)
{
    load(damagedFile());
    tvqSession::Update(grid); // three rows: the image now holds three records

    runEventLoopOnce();

    EXPECT_TRUE(window.messages.isEmpty());
    EXPECT_EQ(current().Header().Value(0), 3);
    EXPECT_EQ(current().Raw().size(), (6 + 12 * 3) * 2);
}

} // namespace
