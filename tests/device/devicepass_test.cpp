/*
 * Tests DevicePass, which walks the mounted volumes and tests new ones for being removable, then
 * merges what it found into the device list. Passes plays the platform: each pass hands the
 * previous pass's walked names to DevicePass::walk, together with the current mounted list and a
 * drive test by index. The names that pass walked become the next pass's seen names, and update
 * applies the finds to tavaniVols. Each scenario is a series of steps giving the mounted paths,
 * the removable ones, the paths expected to be tested and the list expected afterwards.
 */
#include "device/devicepass.h"
#include "tests/device/driveanswers.h"
#include "tests/fakes/logcapture.h"
#include "tests/support/testnames.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// The device watch pass after pass, with volumes and a drive test the test sets.
class Passes
{
public:
    QList<Volume> mounted;
    QSet<QString> removable;
    QStringList tested;
    QStringList seenVolNames;
    QList<Volume> tavaniVols;
    // Runs inside the drive test, as if volumes came and went meanwhile.
    std::function<void()> duringTest;

    void mount(const QStringList &rootPaths)
    {
        mounted.clear();
        for (const QString &rootPath : rootPaths)
            mounted.append(volumeAt(rootPath));
    }

    // The drive test records each root path it tests and runs duringTest. It answers with the
    // volume only when its path is in removable. QList::value gives a default Volume for an index
    // past the end.
    bool pass()
    {
        const DevicePass::Result walk = DevicePass::walk(
            seenVolNames, [this] { return mounted; },
            [this](qint64 n) -> std::optional<Volume> {
                const Volume volume = mounted.value(n);
                tested.append(volume.rootPath);
                if (duringTest)
                    duringTest();
                return removable.contains(volume.rootPath) ? std::optional(volume) : std::nullopt;
            });
        // Carrying the walked names forward keeps a volume from being tested again while it stays
        // mounted.
        seenVolNames = walk.walkedNames;
        return DevicePass::update(tavaniVols, walk);
    }

    QStringList listed() const
    {
        QStringList rootPaths;
        for (const Volume &volume : tavaniVols)
            rootPaths.append(volume.rootPath);
        return rootPaths;
    }
};

struct Step
{
    // Volume 0 is never tested, as the VolumeZeroIsNeverTested scenario shows.
    QStringList mounted; // the first is volume 0
    QStringList removable;
    QStringList tested;
    QStringList listed;
};

struct Scenario
{
    const char *name;
    QList<Step> steps;
};

void PrintTo(const Scenario &scenario, std::ostream *out)
{
    *out << scenario.name;
}

class DeviceWatchPasses : public ::testing::TestWithParam<Scenario>
{};

TEST_P(DeviceWatchPasses, TestNewVolumesOnceAndKeepTheListInStep)
{
    Passes passes;
    int number = 0;
    for (const Step &step : GetParam().steps) {
        // Each step remounts, resets the removable set and the tested paths, then runs one pass
        // and checks both lists.
        SCOPED_TRACE(::testing::Message() << "pass " << ++number);
        passes.mount(step.mounted);
        passes.removable = QSet<QString>(step.removable.begin(), step.removable.end());
        passes.tested.clear();
        passes.pass();
        EXPECT_EQ(passes.tested, step.tested);
        EXPECT_EQ(passes.listed(), step.listed);
    }
}

const QString Root = QStringLiteral("/");
const QString A = QStringLiteral("/media/a");
const QString B = QStringLiteral("/media/b");
const QString C = QStringLiteral("/media/c");
const QString Disk = QStringLiteral("/data");

// In AFailedTestKeepsTheDeviceOutUntilItWasMissingForAPass, A is tested and turned down in pass 1.
// In pass 2 it is removable but is not tested again. After it is absent in pass 3, pass 4 tests it
// and lists it. In NewEntriesGoAtTheEnd, B is listed first, so A joins it afterwards as B, A.
const Scenario Scenarios[] = {
    {"DeviceMountedAtStartIsFoundByTheFirstPass",
     {{{Root, Disk, A}, {A}, {Disk, A}, {A}}, {{Root, Disk, A}, {A}, {}, {A}}}},
    {"EveryRemovableDiskCounts", {{{Root, A, B}, {A, B}, {A, B}, {A, B}}}},
    {"VolumeZeroIsNeverTested", {{{A}, {A}, {}, {}}, {{A, B}, {A, B}, {B}, {B}}}},
    {"AVolumeTurnedDownIsNotTestedAgainWhileMounted",
     {{{Root, Disk}, {}, {Disk}, {}}, {{Root, Disk}, {}, {}, {}}, {{Root, Disk, A}, {A}, {A}, {A}}}},
    {"UnpluggedDeviceLeavesAndReturnsWhenPluggedIn",
     {{{Root, A}, {A}, {A}, {A}}, {{Root}, {A}, {}, {}}, {{Root, A}, {A}, {A}, {A}}}},
    {"AFailedTestKeepsTheDeviceOutUntilItWasMissingForAPass",
     {{{Root, A}, {}, {A}, {}}, {{Root, A}, {A}, {}, {}}, {{Root}, {A}, {}, {}}, {{Root, A}, {A}, {A}, {A}}}},
    {"NeighbouringEntriesGoInOnePass",
     {{{Root, A, B, C}, {A, B, C}, {A, B, C}, {A, B, C}}, {{Root, C}, {A, B, C}, {}, {C}}}},
    {"OnlyVolumeZeroEmptiesTheList", {{{Root, A, B}, {A, B}, {A, B}, {A, B}}, {{Root}, {}, {}, {}}}},
    {"ANameMetBeforeInOtherLetterCaseIsNotTested",
     {{{Root, QStringLiteral("/media/STICK")}, {}, {QStringLiteral("/media/STICK")}, {}},
      {{Root, QStringLiteral("/media/stick")}, {QStringLiteral("/media/stick")}, {}, {}}}},
    {"NewEntriesGoAtTheEnd", {{{Root, B}, {B}, {B}, {B}}, {{Root, A, B}, {A, B}, {A}, {B, A}}}},
};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Scenarios, DeviceWatchPasses, ::testing::ValuesIn(Scenarios),
                         CaseName());
// clang-format on

TEST(DevicePass, AQuickReplugBetweenPassesKeepsTheEntryUntested)
{
    Passes passes;
    passes.mount({Root, A});
    passes.removable = {A};
    passes.pass();
    const Volume first = passes.tavaniVols.first();

    // Both mounts happen before any pass, so the pass sees A just as before. It tests nothing,
    // leaves the entry alone and reports no change.
    passes.mount({Root});
    passes.mount({Root, A});
    passes.tested.clear();
    EXPECT_FALSE(passes.pass());
    EXPECT_TRUE(passes.tested.isEmpty());
    EXPECT_EQ(passes.tavaniVols, QList<Volume>{first});
}

TEST(DevicePass, TheWalkStopsWhenVolumesGoDuringIt)
{
    Passes passes;
    passes.mount({Root, A, B, C});
    passes.removable = {A, B, C};
    // During A's test the mounted list shrinks to Root and A. The walk stops there: B and C are
    // neither tested nor recorded as seen.
    passes.duringTest = [&passes] { passes.mounted.resize(2); };
    passes.pass();
    EXPECT_EQ(passes.tested, QStringList{A});
    EXPECT_EQ(passes.seenVolNames, QStringList{A});
    EXPECT_EQ(passes.listed(), QStringList{A});
}

TEST(DevicePass, UpdateAppendsAVolumeTheListHoldsAlreadyNoMore)
{
    QList<Volume> tavaniVols{volumeAt(A)};
    DevicePass::Result walk;
    walk.walkedNames = QStringList{A, B};
    // A is already listed, and "/MEDIA/A" differs from it only in letter case, so it is not
    // appended. B is found twice but appended once, so update reports a change.
    walk.found = {volumeAt(QStringLiteral("/MEDIA/A")), volumeAt(B), volumeAt(B)};
    EXPECT_TRUE(DevicePass::update(tavaniVols, walk));
    EXPECT_EQ(tavaniVols, (QList<Volume>{volumeAt(A), volumeAt(B)}));
}

TEST(DevicePass, UpdateTellsWhetherTheListChanged)
{
    Passes passes;
    passes.mount({Root, A, Disk});
    passes.removable = {A};
    EXPECT_TRUE(passes.pass());
    EXPECT_FALSE(passes.pass());
    passes.mount({Root, A});
    // A is listed, and only the untested fixed disk left, so the list is unchanged. Removing A in
    // the next pass changes it.
    EXPECT_FALSE(passes.pass()); // a fixed disk went, no entry did
    passes.mount({Root});
    EXPECT_TRUE(passes.pass());
}

TEST(DevicePass, LogsEachTestAndEachFindByDisplayName)
{
    Passes passes;
    // Only Disk and A are tested, since Root is volume 0. Each log line uses the volume's label,
    // and the line ending differs on Windows.
    passes.mounted = {volumeAt(Root), volumeAt(Disk, QStringLiteral("DATA")), volumeAt(A, QStringLiteral("TAVANI"))};
    passes.removable = {A};
    LogCapture log;
    passes.pass();
#ifdef Q_OS_WIN
    const QString eol = QStringLiteral("\r\n");
#else
    const QString eol = QStringLiteral("\n");
#endif
    EXPECT_EQ(log.lines(), (QStringList{eol + QStringLiteral("Checking DATA"), eol + QStringLiteral("Checking TAVANI"),
                                        eol + QStringLiteral("Tavani Found at: TAVANI") + eol}));
}

} // namespace
