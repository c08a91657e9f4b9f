/*
 * Tests the command texts and argument lists that the copy and eject steps use on each platform,
 * and MacOperations running them through a fake process service. WindowsCommands gives quoted
 * command text. MacCommands pairs a backslash-escaped shell text with the raw argument list, and
 * one test feeds that text to /bin/sh to check the shell splits it back into the same words. The
 * fixture puts FakeProcesses into Services for each test and resets Services after it, so calls
 * are recorded and answered from a results table and no program runs.
 */
#include "platform/services.h"
#include "tests/fakes/fakeprocesses.h"
#include "updater/maccommands.h"
#include "updater/macoperations.h"
#include "updater/windowscommands.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The name only labels the trace. The source is handed to MacCommands unchanged.
struct PathCase
{
    const char *name;
    const char *source;
};

// Paths that a careless command line would break or misread.
const PathCase Sources[] = {
    {"plain", "/fw/VeloraFW1.05-SD.bin"},
    {"blanks", "/Users/ann/My Firmware/Tavani FW 2.12.bin"},
    {"quotes", "/fw/it's \"new\".bin"},
    {"percent and dollar", "/fw/100% $HOME ${PATH} `id`.bin"},
    {"shell words", "/fw/a;b&c|d>e<f(g)*?[h]~!#.bin"},
    {"a line break", "/fw/two\nlines.bin"},
    {"other scripts", "/fw/Прошивка ファーム.bin"},
};

// Forward slashes become backslashes and the whole source is wrapped in double quotes, even when
// it has no blank, as the second case shows. The percent sign and dollar are left as they are
// inside the quotes, and the drive root stays unquoted.
TEST(WindowsCommands, CopyQuotesTheSourceAndLeavesTheRootBare)
{
    EXPECT_EQ(WindowsCommands::copyCommandLine(QStringLiteral("C:/Program Files/Corvisa/50% $off/Tavani FW.bin"),
                                               QStringLiteral("E:\\")),
              QStringLiteral("copy \"C:\\Program Files\\Corvisa\\50% $off\\Tavani FW.bin\" E:\\"));
    EXPECT_EQ(WindowsCommands::copyCommandLine(QStringLiteral("D:\\fw\\a.bin"), QStringLiteral("F:\\")),
              QStringLiteral("copy \"D:\\fw\\a.bin\" F:\\"));
}

TEST(WindowsCommands, EjectRunsMountvolOnTheDriveRoot)
{
    // The text is the program followed by its arguments joined by blanks, while the program and
    // the argument list are kept apart for starting the process.
    const PlatformCommand eject = WindowsCommands::eject(QStringLiteral("E:\\"));
    EXPECT_EQ(eject.text, QStringLiteral("mountvol E:\\ /P"));
    EXPECT_EQ(eject.program, QStringLiteral("mountvol"));
    EXPECT_EQ(eject.arguments, (QStringList{QStringLiteral("E:\\"), QStringLiteral("/P")}));
}

TEST(WindowsCommands, DriveRootIsTheFirstThreeCharacters)
{
    // Only the drive letter and colon are kept, followed by a backslash, whether the input ends
    // with a forward slash or goes on into subfolders.
    EXPECT_EQ(WindowsCommands::driveRoot(QStringLiteral("E:/")), QStringLiteral("E:\\"));
    EXPECT_EQ(WindowsCommands::driveRoot(QStringLiteral("G:\\sub\\folder")), QStringLiteral("G:\\"));
}

TEST(MacCommands, TextsOfTheCopyAndTheEject)
{
    // In the text each blank, quote and dollar gets a backslash and the percent sign does not. The
    // argument list keeps both paths raw.
    const PlatformCommand copy = MacCommands::copy(QStringLiteral("/Applications/Fw Up/it's 100% $5.bin"),
                                                   QStringLiteral("/Volumes/OVT Update"));
    EXPECT_EQ(copy.text, QStringLiteral("rsync /Applications/Fw\\ Up/it\\'s\\ 100%\\ \\$5.bin /Volumes/OVT\\ Update"));
    EXPECT_EQ(copy.program, QStringLiteral("rsync"));
    EXPECT_EQ(copy.arguments, (QStringList{QStringLiteral("/Applications/Fw Up/it's 100% $5.bin"),
                                           QStringLiteral("/Volumes/OVT Update")}));

    // Double quotes are escaped too. In the argument list, "unmount" comes before the raw path.
    const PlatformCommand eject = MacCommands::eject(QStringLiteral("/Volumes/TVRQ \"Update\""));
    EXPECT_EQ(eject.text, QStringLiteral("diskutil unmount /Volumes/TVRQ\\ \\\"Update\\\""));
    EXPECT_EQ(eject.program, QStringLiteral("diskutil"));
    EXPECT_EQ(eject.arguments, (QStringList{QStringLiteral("unmount"), QStringLiteral("/Volumes/TVRQ \"Update\"")}));
}

// The text a user would paste into a shell must name the very paths the
// program is started with.
TEST(MacCommands, AShellReadsTheTextAsTheArgumentList)
{
    for (const PathCase &path : Sources) {
        SCOPED_TRACE(path.name);
        const PlatformCommand copy =
            MacCommands::copy(QString::fromUtf8(path.source), QStringLiteral("/Volumes/OVT-Update"));
        // Dropping the program name keeps the leading blank and the escaped paths. Putting printf
        // '%s\0' in front makes the shell print each word it parsed, with a NUL after each one.
        const QString script = QStringLiteral("printf '%s\\0'") + copy.text.mid(copy.program.size());
        QProcess shell;
        shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
        // Waits up to ten seconds for the shell, and stops this test if it has not finished.
        ASSERT_TRUE(shell.waitForFinished(10000));
        // Both words end in a NUL, so the split gives two paths and one empty tail: three parts
        // when the shell read exactly two words.
        const QList<QByteArray> words = shell.readAllStandardOutput().split('\0');
        ASSERT_EQ(words.size(), 3) << script.toStdString();
        EXPECT_EQ(QString::fromUtf8(words.at(0)), copy.arguments.at(0));
        EXPECT_EQ(QString::fromUtf8(words.at(1)), copy.arguments.at(1));
    }
}

class MacOperationsTest : public testing::Test
{
protected:
    // The raw pointer is kept before ownership moves into Services, so tests can set results and
    // read calls. Members are built before this body runs, so m_operations already exists when the
    // fake is installed.
    MacOperationsTest()
    {
        auto processes = std::make_unique<FakeProcesses>();
        m_processes = processes.get();
        Services::setProcesses(std::move(processes));
    }
    ~MacOperationsTest() override { Services::reset(); }

    FakeProcesses *m_processes;
    MacOperations m_operations;
    // The root ends in a slash, which the commands are expected to drop.
    const Volume m_volume{QStringLiteral("/Volumes/OVT Update/"), QStringLiteral("OVT Update"),
                          QStringLiteral("/dev/disk4s1"), true};
};

TEST_F(MacOperationsTest, TheLabelIsTheVolumesName)
{
    EXPECT_EQ(m_operations.GetVolumeName(m_volume), QStringLiteral("OVT Update"));
    // With an empty label, the name is the last part of the root, and its trailing blank is kept.
    EXPECT_EQ(m_operations.GetVolumeName({QStringLiteral("/Volumes/Tavani AVS "), {}, {}, true}),
              QStringLiteral("Tavani AVS "));
}

TEST_F(MacOperationsTest, CopyAndEjectRunTheirProgramsWithArgumentLists)
{
    // Results are keyed by program name as {started, exit code, output}. The eject is given a
    // non-zero code so its failure is passed back unchanged.
    m_processes->results[QStringLiteral("rsync")] = {true, 0, "sent 4096 bytes"};
    m_processes->results[QStringLiteral("diskutil")] = {true, 1, "Unmount failed"};
    EXPECT_EQ(m_operations.copyFirmware(QStringLiteral("/fw/a b.bin"), m_volume).exitCode, 0);
    const Processes::Result eject = m_operations.eject(m_volume);
    EXPECT_EQ(eject.exitCode, 1);
    EXPECT_EQ(eject.output, QByteArray("Unmount failed"));
    ASSERT_EQ(m_processes->calls.size(), 2);
    // The volume's argument drops the root's trailing slash: "/Volumes/OVT Update/" becomes
    // "/Volumes/OVT Update".
    EXPECT_EQ(m_processes->calls[0].arguments,
              (QStringList{QStringLiteral("/fw/a b.bin"), QStringLiteral("/Volumes/OVT Update")}));
    EXPECT_EQ(m_processes->calls[1].arguments,
              (QStringList{QStringLiteral("unmount"), QStringLiteral("/Volumes/OVT Update")}));
    EXPECT_TRUE(m_operations.reportsEjectFailure());
}

TEST_F(MacOperationsTest, ACommandThatCannotStartFailsAndSaysSo)
{
    // A program that never starts must not count as succeeded, and its output is replaced with a
    // message naming the program.
    m_processes->results[QStringLiteral("rsync")] = {false, -1, {}};
    const Processes::Result copy = m_operations.copyFirmware(QStringLiteral("/fw/a.bin"), m_volume);
    EXPECT_FALSE(succeeded(copy));
    EXPECT_EQ(copy.output, QByteArray("rsync could not be started."));
}

} // namespace
