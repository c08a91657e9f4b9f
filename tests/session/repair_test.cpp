/*
 * Tests the repair path for files whose header counts more segments than they hold records for.
 * After such a load the document shows the counted rows, reading the missing bytes as zero, and
 * emits repairNeeded only once the event loop runs. A rebuild before that replaces the image, so
 * no request follows. repair sets the count to the whole records present without adding an undo
 * step, and leaves files that hold all their counted records unchanged.
 */
#include "tests/session/sessionfixture.h"
#include "tests/support/shortsessionfiles.h"
#include "tests/support/testnames.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <ostream>

namespace {

using Repair = SessionFixture;

TEST_F(Repair, IsAskedForOnceTheLoadIsOver)
{
    QSignalSpy repairs(&document, &SessionDocument::repairNeeded);
    load(damagedFile());
    // The request is not emitted during load, so it is counted only after processEvents.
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
    // Six header words plus three 12-word records: 84 bytes.
    EXPECT_EQ(current().Raw().size(), (6 + 12 * 3) * 2);
}

TEST_F(Repair, IsNotAskedForARecordlessVersion)
{
    QSignalSpy repairs(&document, &SessionDocument::repairNeeded);
    // A version-3 header counting four segments with no records is not reported for repair.
    load(SessionImage(0, 3).header(0, 4));
    QCoreApplication::processEvents();
    EXPECT_EQ(repairs.count(), 0);
}

class RepairOfAShortFile : public SessionFixture, public ::testing::WithParamInterface<ShortSessionFile>
{};

// The count becomes the number of whole records in one cycle: a file short
// of thousands of records needs no thousands of save-and-relaunch cycles.
TEST_P(RepairOfAShortFile, CountsTheWholeRecordsTheFileHolds)
{
    const ShortSessionFile &c = GetParam();
    load(c.image);
    const int steps = document.undoCount();

    document.repair();

    EXPECT_EQ(current().Header().Value(HeaderWord::Count), c.repairedCount);
    EXPECT_EQ(document.rowCount(), c.repairedCount);
    // repair changes the image without adding an undo step.
    EXPECT_EQ(document.undoCount(), steps);
    QSignalSpy repairs(&document, &SessionDocument::repairNeeded);
    // Reloading the repaired bytes as a new file must not ask for repair again, so the count now
    // matches the records held.
    load(current().Raw(), QStringLiteral("again.tvq"));
    QCoreApplication::processEvents();
    EXPECT_EQ(repairs.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, RepairOfAShortFile, ::testing::ValuesIn(shortSessionFiles()), CaseName());

struct WholeFileCase
{
    const char *name;
    QByteArray image;
};

void PrintTo(const WholeFileCase &c, std::ostream *out)
{
    *out << c.name;
}

class RepairOfAWholeFile : public SessionFixture, public ::testing::WithParamInterface<WholeFileCase>
{};

// Records for every counted segment: nothing to repair.
TEST_P(RepairOfAWholeFile, ChangesNothing)
{
    load(GetParam().image);
    const QByteArray before = current().Raw();
    const int rows = document.rowCount();
    // aboutToReset not firing shows repair leaves the model alone when every counted record is
    // present.
    QSignalSpy resets(&document, &SessionDocument::aboutToReset);

    document.repair();

    EXPECT_EQ(current().Raw(), before);
    EXPECT_EQ(document.rowCount(), rows);
    EXPECT_EQ(resets.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, RepairOfAWholeFile,
                         ::testing::Values(WholeFileCase{"EveryRecordHeld", SessionImage(3)},
                                           WholeFileCase{"MoreRecordsThanCounted", SessionImage(3).header(0, 2)},
                                           WholeFileCase{"Version1", SessionImage(4, 1)},
                                           WholeFileCase{"NoSegment", SessionImage(0)}),
                         CaseName());

} // namespace
