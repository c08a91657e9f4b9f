/*
 * Checks Globals::IsVolTavani, which takes a volume by index, runs that volume's drive type query
 * and returns the volume only when the answer says removable. The fixture installs fake services
 * holding two volumes: the root, and a stick on /dev/sdb1. It answers the query through the fake
 * process table, which is keyed by program name. Each test compares the exact log, whose order is
 * command, then volume, then key.
 */
#include "device/drivetypequery.h"
#include "device/globals.h"
#include "platform/services.h"
#include "tests/device/driveanswers.h"
#include "tests/fakes/fakeservices.h"
#include "tests/fakes/logcapture.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

class IsVolTavani : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_volumes->volumes = {
            volumeAt(QStringLiteral("/")),
            volumeAt(QStringLiteral("/media/stick"), QStringLiteral("TAVANI"), QStringLiteral("/dev/sdb1"))};
    }

    Volume stick() const { return m_volumes->volumes.at(1); }
    void answer(const Processes::Result &result)
    {
        // Keyed by whichever program the stick's query runs, so the same tests work with wmic or
        // lsblk.
        m_processes->results[DriveTypeQuery::forVolume(stick()).program()] = result;
    }
    QString commandLine() const
    {
        return QStringLiteral("Shell Command = '") + DriveTypeQuery::forVolume(stick()).commandLine() + u'\'';
    }
    QString checkingLine() const
    {
        // Native separators let this line match on either platform.
        return QStringLiteral("Checking Volume #1: ") + QDir::toNativeSeparators(stick().rootPath);
    }

    FakeServices m_services;
    FakeVolumes *m_volumes = &m_services.volumes;
    FakeProcesses *m_processes = &m_services.processes;
};

TEST_F(IsVolTavani, AcceptsARemovableDiskAndLogsCommandVolumeAndKeyInOrder)
{
    answer(RemovableDisk.result());
    LogCapture log;
    EXPECT_EQ(Globals::IsVolTavani(1), stick());
    EXPECT_EQ(log.lines(), (QStringList{commandLine(), checkingLine(), RemovableDisk.keyLine}));
    ASSERT_EQ(m_processes->calls.size(), 1);
    EXPECT_EQ(m_processes->calls.first().arguments, DriveTypeQuery::forVolume(stick()).arguments());
}

TEST_F(IsVolTavani, TurnsDownAFixedDiskAfterLoggingItsValue)
{
    answer(FixedDisk.result());
    LogCapture log;
    EXPECT_EQ(Globals::IsVolTavani(1), std::nullopt);
    EXPECT_EQ(log.lines(), (QStringList{commandLine(), checkingLine(), FixedDisk.keyLine}));
}

TEST_F(IsVolTavani, ACommandErrorSkipsTheOutput)
{
    // A removable answer must not count when the command failed.
    answer(RemovableDisk.result(32));
    LogCapture log;
    EXPECT_EQ(Globals::IsVolTavani(1), std::nullopt);
    // After a nonzero exit code the log holds only the command and the error; there is no volume
    // line and no key line.
    EXPECT_EQ(log.lines(), (QStringList{commandLine(), QStringLiteral("Shell Error: 32")}));
}

TEST_F(IsVolTavani, ACommandThatDidNotStartIsAnError)
{
    // No answer was set, so the fake returns a default Result, which the expected log shows as
    // error -1.
    LogCapture log;
    EXPECT_EQ(Globals::IsVolTavani(1), std::nullopt);
    EXPECT_EQ(log.lines(), (QStringList{commandLine(), QStringLiteral("Shell Error: -1")}));
}

TEST_F(IsVolTavani, AVolumeThatHasGoneIsNoDeviceAndRunsNothing)
{
    answer(RemovableDisk.result());
    LogCapture log;
    // Index 2 is past the two volumes and -1 is before them; neither one runs a command or logs.
    EXPECT_EQ(Globals::IsVolTavani(2), std::nullopt);
    EXPECT_EQ(Globals::IsVolTavani(-1), std::nullopt);
    EXPECT_TRUE(m_processes->calls.isEmpty());
    EXPECT_TRUE(log.lines().isEmpty());
}

} // namespace
