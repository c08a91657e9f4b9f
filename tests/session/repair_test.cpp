#include "tests/session/sessionfixture.h"
#include "tests/support/testnames.h"

#include <QCoreApplication>
#include <QSignalSpy>

namespace {

// Word 0 counts three segments, the file holds two records.
QByteArray damagedFile()
{
    return SessionImage(2).header(0, 3);
}

using Repair = SessionFixture;

TEST_F(Repair, IsAskedForOnceTheLoadIsOver)
{
    QSignalSpy repairs(&document, &SessionDocument::repairNeeded);
    load(damagedFile());
    EXPECT_EQ(repairs.count(), 0);
    EXPECT_EQ(document.rowCount(), 3);
    EXPECT_EQ(document.text(2, 1), QStringLiteral("0.00")); // beyond the file reads as 0

    QCoreApplication::processEvents();
    EXPECT_EQ(repairs.count(), 1);
}

TEST_F(Repair, IsNotAskedForOnceARebuildHasReplacedTheImage)
{
    QSignalSpy repairs(&document, &SessionDocument::repairNeeded);
    load(damagedFile());
    document.rebuild(); // three rows: the image now holds three records
    QCoreApplication::processEvents();
    EXPECT_EQ(repairs.count(), 0);
    EXPECT_EQ(current().Raw().size(), (6 + 12 * 3) * 2);
}

TEST_F(Repair, IsNotAskedForARecordlessVersion)
{
    QSignalSpy repairs(&document, &SessionDocument::repairNeeded);
    load(SessionImage(0, 3).header(0, 4));
    QCoreApplication::processEvents();
    EXPECT_EQ(repairs.count(), 0);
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

class RepairOfAShortFile : public SessionFixture, public ::testing::WithParamInterface<ShortFileCase>
{};

// The count becomes the number of whole records in one cycle: a file short
// of thousands of records needs no thousands of save-and-relaunch cycles.
TEST_P(RepairOfAShortFile, CountsTheWholeRecordsTheFileHolds)
{
    const ShortFileCase &c = GetParam();
    load(c.image);
    const int steps = document.undoCount();

    document.repair();

    EXPECT_EQ(current().Header().Value(0), c.repairedCount);
    EXPECT_EQ(document.rowCount(), c.repairedCount);
    EXPECT_EQ(document.undoCount(), steps);
    QSignalSpy repairs(&document, &SessionDocument::repairNeeded);
    load(current().Raw(), QStringLiteral("again.tvq"));
    QCoreApplication::processEvents();
    EXPECT_EQ(repairs.count(), 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, RepairOfAShortFile, ::testing::Values(
    ShortFileCase{"OneRecordClaiming65535", SessionImage(1).header(0, 65535), 1},
    ShortFileCase{"HalfARecordOver", SessionImage(3).header(0, 9).bytes() + QByteArray(10, '\0'), 3},
    ShortFileCase{"Version1ShortOfTwo", SessionImage(4, 1).header(0, 6), 4},
    ShortFileCase{"NoRecordAtAll", SessionImage(0).header(0, 2), 0}),
    CaseName());
// clang-format on

} // namespace
