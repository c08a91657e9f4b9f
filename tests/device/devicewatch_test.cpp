/*
 * Tests DeviceWatch against the fake volume list and fake processes of FakeServices. SetUp mounts
 * only the root and makes the stick's drive-type query answer "removable disk". runPass ticks the
 * watch and waits for exactly one passFinished. The tests check that plugging and unplugging the
 * stick change the global device list and signal it, that each mount is queried once, that ticks
 * during a pass start no second pass, and on which thread the change is signalled.
 */
#include "device/devicewatch.h"
#include "device/drivetypequery.h"
#include "device/globals.h"
#include "platform/services.h"
#include "tests/device/driveanswers.h"
#include "tests/fakes/fakeservices.h"

#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

namespace {

class DeviceWatchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_volumes->volumes = {m_root};
        // The answer is keyed by the program of the stick's own query, so only that query gets the
        // removable answer.
        m_processes->results[DriveTypeQuery::forVolume(m_stick).program()] = RemovableDisk.result();
    }
    void TearDown() override { Globals::resetDeviceLists(); }

    // Runs one pass to its end, as the main window's timer would start it.
    void runPass(DeviceWatch &watch)
    {
        QSignalSpy finished(&watch, &DeviceWatch::passFinished);
        watch.tick();
        // A pass runs asynchronously, so the test waits for its end before checking anything.
        ASSERT_TRUE(finished.wait());
        EXPECT_EQ(finished.size(), 1);
    }

    const Volume m_root = volumeAt(QStringLiteral("/"));
    const Volume m_stick =
        volumeAt(QStringLiteral("/media/stick"), QStringLiteral("TAVANI"), QStringLiteral("/dev/sdb1"));
    FakeServices m_services;
    FakeVolumes *m_volumes = &m_services.volumes;
    FakeProcesses *m_processes = &m_services.processes;
    DeviceWatch m_watch;
};

TEST_F(DeviceWatchTest, FindsAPluggedInDeviceAndDropsItWhenUnplugged)
{
    QSignalSpy changed(&m_watch, &DeviceWatch::tavaniVolsChanged);
    m_volumes->volumes = {m_root, m_stick};
    runPass(m_watch);
    EXPECT_EQ(Globals::TavaniVols(), QList<Volume>{m_stick});
    EXPECT_EQ(changed.size(), 1);

    m_volumes->volumes = {m_root};
    runPass(m_watch);
    EXPECT_TRUE(Globals::TavaniVols().isEmpty());
    EXPECT_EQ(changed.size(), 2);
}

TEST_F(DeviceWatchTest, TestsAVolumeOncePerMount)
{
    m_volumes->volumes = {m_root, m_stick};
    runPass(m_watch);
    runPass(m_watch);
    // The second pass sees the stick as already walked and starts no query.
    EXPECT_EQ(m_processes->calls.size(), 1);

    m_volumes->volumes = {m_root};
    runPass(m_watch);
    m_volumes->volumes = {m_root, m_stick};
    runPass(m_watch);
    EXPECT_EQ(m_processes->calls.size(), 2);
    EXPECT_EQ(Globals::TavaniVols(), QList<Volume>{m_stick});
}

TEST_F(DeviceWatchTest, AVolumeMountedMidWalkLeavesEachDeviceListedOnce)
{
    // Sorted before the stick, so that its mount moves the stick up a place
    // just after the stick was tested.
    const Volume earlier =
        volumeAt(QStringLiteral("/media/another"), QStringLiteral("OTHER"), QStringLiteral("/dev/sdc1"));
    m_volumes->volumes = {m_root, m_stick};
    // The hook runs each time the watch reads the volume list. After the stick's single query it
    // inserts the other volume at index 1, which pushes the stick to index 2. The pass lists the
    // stick once and does not test the newcomer, and the next pass tests it and appends it.
    m_volumes->beforeRead = [this, earlier] {
        if (m_processes->calls.size() == 1 && !m_volumes->volumes.contains(earlier))
            m_volumes->volumes.insert(1, earlier);
    };
    runPass(m_watch);
    EXPECT_EQ(Globals::TavaniVols(), QList<Volume>{m_stick});
    EXPECT_EQ(m_processes->calls.size(), 1);

    m_volumes->beforeRead = nullptr;
    runPass(m_watch);
    EXPECT_EQ(Globals::TavaniVols(), (QList<Volume>{m_stick, earlier}));
    EXPECT_EQ(m_processes->calls.size(), 2);
}

TEST_F(DeviceWatchTest, AnUnchangedListSignalsNothing)
{
    m_volumes->volumes = {m_root, m_stick};
    m_processes->results[DriveTypeQuery::forVolume(m_stick).program()] = FixedDisk.result();
    QSignalSpy changed(&m_watch, &DeviceWatch::tavaniVolsChanged);
    runPass(m_watch);
    runPass(m_watch);
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_TRUE(Globals::TavaniVols().isEmpty());
}

TEST_F(DeviceWatchTest, RunsOnePassAtATime)
{
    m_volumes->volumes = {m_root, m_stick};
    QSignalSpy finished(&m_watch, &DeviceWatch::passFinished);
    m_watch.tick();
    EXPECT_TRUE(m_watch.isRunning());
    // These ticks come while a pass runs and start nothing more, which leaves one finished signal
    // and one query.
    m_watch.tick();
    m_watch.tick();
    ASSERT_TRUE(finished.wait());
    EXPECT_FALSE(m_watch.isRunning());
    EXPECT_EQ(finished.size(), 1);
    EXPECT_EQ(m_processes->calls.size(), 1);
    EXPECT_EQ(Globals::TavaniVols().size(), 1);
}

TEST_F(DeviceWatchTest, ChangesTheListOnItsOwnThread)
{
    m_volumes->volumes = {m_root, m_stick};
    QThread *changedOn = nullptr;
    // A functor connected without a context object runs on the emitting thread, so changedOn
    // records where the signal came from.
    QObject::connect(&m_watch, &DeviceWatch::tavaniVolsChanged, [&changedOn] { changedOn = QThread::currentThread(); });
    runPass(m_watch);
    EXPECT_EQ(changedOn, QThread::currentThread());
}

} // namespace
