/*
 * Checks DriveTypeQuery, which builds the wmic or lsblk command that asks whether a volume is
 * removable, and then reads that command's output. Two tests pin the program, the argument list
 * and the printed command line. A parameterised suite passes captured outputs to reportsRemovable
 * and compares both the verdict and the log lines, each prefixed with the zero-based index of the
 * line that held the key.
 */
#include "device/drivetypequery.h"
#include "tests/fakes/logcapture.h"
#include "tests/support/testnames.h"

#include <gtest/gtest.h>

namespace {

TEST(DriveTypeQuery, WmicCommandDoublesTheRootsBackslash)
{
    const DriveTypeQuery query = DriveTypeQuery::wmic(QStringLiteral("E:\\"));
    EXPECT_EQ(query.program(), QStringLiteral("wmic"));
    EXPECT_EQ(query.commandLine(),
              QStringLiteral("wmic volume where (name='E:\\\\') get DriveType, Name /Format:List"));
    // The path stays one argument whatever it holds.
    EXPECT_EQ(DriveTypeQuery::wmic(QStringLiteral("D:\\My Stick\\")).arguments().at(2),
              QStringLiteral("(name='D:\\My Stick\\\\')"));
}

TEST(DriveTypeQuery, LsblkAsksForTheRemovableFlagOfTheDeviceAlone)
{
    // --nodeps keeps the answer to the named device alone, and --pairs prints KEY="value", which
    // is the form the output cases below parse.
    const DriveTypeQuery query = DriveTypeQuery::lsblk(QStringLiteral("/dev/sdb1"));
    EXPECT_EQ(query.program(), QStringLiteral("lsblk"));
    EXPECT_EQ(query.arguments(),
              (QStringList{QStringLiteral("--nodeps"), QStringLiteral("--noheadings"), QStringLiteral("--pairs"),
                           QStringLiteral("--output"), QStringLiteral("RM"), QStringLiteral("/dev/sdb1")}));
    EXPECT_EQ(query.commandLine(), QStringLiteral("lsblk --nodeps --noheadings --pairs --output RM /dev/sdb1"));
}

// One captured output: whether it came from wmic (otherwise lsblk), the verdict reportsRemovable
// must give, and the exact log lines expected.
struct OutputCase
{
    const char *name;
    bool windows;
    QByteArray output;
    bool removable;
    QStringList logged;
};

// gtest prints a failing parameter with PrintTo; printing just the name keeps raw output bytes out
// of the report.
void PrintTo(const OutputCase &c, std::ostream *out)
{
    *out << c.name;
}

class DriveTypeOutput : public ::testing::TestWithParam<OutputCase>
{};

TEST_P(DriveTypeOutput, IsReadLineByLine)
{
    const OutputCase &c = GetParam();
    const DriveTypeQuery query =
        c.windows ? DriveTypeQuery::wmic(QStringLiteral("E:\\")) : DriveTypeQuery::lsblk(QStringLiteral("/dev/sdb1"));
    // Created before reportsRemovable runs so that the key lines it logs land here.
    LogCapture log;
    EXPECT_EQ(query.reportsRemovable(c.output), c.removable);
    EXPECT_EQ(log.lines(), c.logged);
}

const OutputCase OutputCases[] = {
    {"WmicRemovable",
     true,
     "\r\r\n\r\r\n\r\r\nDriveType=2\r\r\nName=E:\\\r\r\n\r\r\n",
     true,
     {QStringLiteral("3: DriveType='2'")}},
    {"WmicTrailingBlanks", true, "DriveType=2   \r\nName=E:\\\r\n", true, {QStringLiteral("0: DriveType='2'")}},
    {"WmicFixedDisk", true, "DriveType=3\r\nName=C:\\\r\n", false, {QStringLiteral("0: DriveType='3'")}},
    {"WmicCdRom", true, "DriveType=5\r\n", false, {QStringLiteral("0: DriveType='5'")}},
    {"WmicEmptyValue", true, "DriveType=\r\n", false, {QStringLiteral("0: DriveType=''")}},
    {"WmicNoKey", true, "No Instance(s) Available.\r\n", false, {}},
    {"WmicEmptyOutput", true, "", false, {}},
    {"WmicStopsAtTheFirstOtherValue",
     true,
     "DriveType=2\r\nDriveType=3\r\nDriveType=2\r\n",
     false,
     {QStringLiteral("0: DriveType='2'"), QStringLiteral("1: DriveType='3'")}},
    {"WmicEveryLineMustCarryTwo",
     true,
     "DriveType=2\r\nDriveType=2\r\n",
     true,
     {QStringLiteral("0: DriveType='2'"), QStringLiteral("1: DriveType='2'")}},
    {"WmicKeyWithinALine", true, "  DriveType=2 \r\n", true, {QStringLiteral("0: DriveType='2'")}},
    {"WmicKeyInOtherLetterCase", true, "drivetype=2\r\n", true, {QStringLiteral("0: DriveType='2'")}},
    {"WmicValueIsNotTwo", true, "DriveType=22\r\n", false, {QStringLiteral("0: DriveType='22'")}},
    {"LsblkRemovable", false, "RM=\"1\"\n", true, {QStringLiteral("0: RM='\"1\"'")}},
    {"LsblkFixed", false, "RM=\"0\"\n", false, {QStringLiteral("0: RM='\"0\"'")}},
    {"LsblkError", false, "lsblk: /dev/sdz: not a block device\n", false, {}},
};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, DriveTypeOutput, ::testing::ValuesIn(OutputCases),
                         CaseName());
// clang-format on

} // namespace
