/*
 * Tests WizardWindow's search for a device on an UpdaterTestBed. FindDevice chooses a volume from
 * its root listing and its label. pollForDevice moves the wizard to Found and keeps or clears the
 * found volume. ReadHeader reads the version text of a firmware file. FakeRoot makes a real
 * temporary folder to act as a volume root, so the root listing happens on disk while the volume
 * list and the scan calls come from the bed. Each table case builds a fresh bed, so the result of
 * one FindDevice cannot leak into the next.
 */
#include "tests/updater/updatertestbed.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A volume root in a temporary folder holding the named items; a name
// ending in "/" is a folder.
class FakeRoot
{
public:
    // m_dir is a member, so its folder already exists when this body runs. A file is made empty
    // just by opening it for writing, and a name ending in "/" is made as a folder with mkpath.
    explicit FakeRoot(const QStringList &items)
    {
        for (const QString &item : items) {
            if (item.endsWith(u'/'))
                QDir(m_dir.path()).mkpath(item);
            else
                QFile(QDir(m_dir.path()).filePath(item)).open(QIODevice::WriteOnly);
        }
    }
    QString path() const { return m_dir.path(); }

private:
    // The QTemporaryDir deletes the folder and everything in it when the FakeRoot is destroyed.
    QTemporaryDir m_dir;
};

struct DetectionCase
{
    const char *name;
    QStringList items;
    const char *label;
    bool found;
};

TEST(FindDevice, UpdateModeIsOneItemNamedFirmwareBinAndAKnownLabel)
{
    // The root must hold exactly one item named firmware.bin, in any letter case, whether file or
    // folder, and the label must match exactly. Any second item, even a hidden one, makes the
    // search fail.
    const std::vector<DetectionCase> cases = {
        {"the firmware file", {QStringLiteral("firmware.bin")}, "OVT Update", true},
        {"a folder of that name", {QStringLiteral("firmware.bin/")}, "OVT Update", true},
        {"the name in capitals", {QStringLiteral("FIRMWARE.BIN")}, "OVT Update", true},
        {"a second item", {QStringLiteral("firmware.bin"), QStringLiteral("a.tvq")}, "OVT Update", false},
        {"a hidden second item", {QStringLiteral("firmware.bin"), QStringLiteral(".hidden")}, "OVT Update", false},
        {"a second item listed after it",
         {QStringLiteral("firmware.bin"), QStringLiteral("notes.txt")},
         "OVT Update",
         false},
        {"a second folder listed after it",
         {QStringLiteral("firmware.bin"), QStringLiteral("sessions/")},
         "OVT Update",
         false},
        {"an empty root", {}, "OVT Update", false},
        {"another single item", {QStringLiteral("firmware.bin.old")}, "OVT Update", false},
        {"a label with a trailing blank", {QStringLiteral("firmware.bin")}, "OVT Update ", false},
        {"a label with more after it", {QStringLiteral("firmware.bin")}, "OVT Updates", false},
    };
    for (const DetectionCase &test : cases) {
        SCOPED_TRACE(test.name);
        UpdaterTestBed bed;
        const FakeRoot root(test.items);
        // Replaces the bed's device volume with one rooted at this case's fake root and carrying
        // its label.
        bed.deviceVolume() = {root.path(), QString::fromUtf8(test.label), QStringLiteral("/dev/sdc1"), true};
        const std::optional<Volume> found = bed.window().FindDevice();
        EXPECT_EQ(found.has_value(), test.found);
        EXPECT_EQ(bed.window().DeviceName(), test.found ? QStringLiteral("Velora") : QString());
        // Only a successful search rewrites the heading; after a failed one it keeps the text it
        // already had.
        EXPECT_EQ(bed.window().foundHeading()->text(),
                  test.found ? QStringLiteral("Velora Found!") : QStringLiteral("Tavani Found!"));
        if (found) {
            EXPECT_EQ(found->rootPath, root.path());
        }
    }
}

TEST(FindDevice, NeverExaminesTheSystemVolume)
{
    UpdaterTestBed bed;
    // Cuts the list to the bed's second volume alone. The calls show the scan opened and closed
    // without any label being asked for.
    bed.volumes() = {bed.volumes().at(1)};
    EXPECT_FALSE(bed.window().FindDevice());
    EXPECT_EQ(bed.operations().calls, (QStringList{QStringLiteral("begin scan"), QStringLiteral("end scan")}));
}

TEST(FindDevice, TheFirstUpdateVolumeDecidesEvenWithAnUnknownLabel)
{
    UpdaterTestBed bed;
    const FakeRoot second({QStringLiteral("firmware.bin")});
    bed.deviceVolume().label = QStringLiteral("NO NAME");
    bed.volumes().append({second.path(), QStringLiteral("TVRQ Update"), QStringLiteral("/dev/sdd1"), true});
    // The bed's device volume still holds its update-mode item, so its unknown label decides and
    // the later volume is never reached. Once index 1 is removed, the appended volume is found and
    // its label gives the model.
    EXPECT_FALSE(bed.window().FindDevice());

    bed.volumes().removeAt(1);
    EXPECT_TRUE(bed.window().FindDevice());
    EXPECT_EQ(bed.window().DeviceName(), QStringLiteral("Tavani"));
}

TEST(FindDevice, AVolumeThatCannotBeListedIsPassedOver)
{
    UpdaterTestBed bed;
    // This root does not exist, so listing it fails and the search moves on to the device volume
    // that follows.
    bed.volumes().insert(1, {QStringLiteral("/nonexistent/volume"), QStringLiteral("OVT Update"), {}, true});
    const std::optional<Volume> found = bed.window().FindDevice();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->rootPath, bed.deviceRoot());
}

TEST(FindDevice, TheScanEndsBeforeTheLabelIsRead)
{
    UpdaterTestBed bed;
    bed.window().FindDevice();
    // The label is read only after "end scan", and only for the volume that was chosen.
    EXPECT_EQ(bed.operations().calls, (QStringList{QStringLiteral("begin scan"), QStringLiteral("end scan"),
                                                   QStringLiteral("label ") + bed.deviceRoot()}));
}

TEST(PollForDevice, FindsTheDeviceAndShowsFound)
{
    // The bed is given this label, so the done page's heading already names the matching model
    // after one poll.
    UpdaterTestBed bed(QStringLiteral("OVT Update"));
    bed.window().pollForDevice();
    EXPECT_EQ(bed.page(), WizardWindow::Found);
    ASSERT_TRUE(bed.window().Vol());
    ASSERT_TRUE(bed.window().IOVol());
    EXPECT_EQ(bed.window().IOVol()->rootPath, bed.deviceRoot());
    EXPECT_EQ(bed.window().doneHeading()->text(), QStringLiteral("Velora Ejected"));
}

TEST(PollForDevice, AnUnpluggedDeviceClearsVolAndKeepsThePage)
{
    UpdaterTestBed bed;
    bed.window().pollForDevice();
    bed.unplugDevice();
    // After the unplug, Vol is cleared, but IOVol and the model name from the first poll remain
    // and the page stays put.
    bed.window().pollForDevice();
    EXPECT_EQ(bed.page(), WizardWindow::Found);
    EXPECT_FALSE(bed.window().Vol());
    EXPECT_TRUE(bed.window().IOVol());
    EXPECT_EQ(bed.window().DeviceName(), QStringLiteral("Velora-SD"));
}

TEST(PollForDevice, AnUnknownLabelClearsTheModelOnly)
{
    UpdaterTestBed bed;
    bed.window().pollForDevice();
    bed.deviceVolume().label = QStringLiteral("USB STICK");
    // An unknown label clears Vol and the model name, while the found heading keeps the model from
    // the earlier poll.
    bed.window().pollForDevice();
    EXPECT_EQ(bed.page(), WizardWindow::Found);
    EXPECT_FALSE(bed.window().Vol());
    EXPECT_EQ(bed.window().DeviceName(), QString());
    EXPECT_EQ(bed.window().foundHeading()->text(), QStringLiteral("Velora-SD Found!"));
}

struct HeaderCase
{
    const char *name;
    QByteArray bytes;
    const char *version;
};

TEST(ReadHeader, TheTrimmedTextAtOffsetTwelve)
{
    // The twelve-byte head puts the version field at offset 12. The field holds 16 bytes, so in "a
    // full field" the last four letters are cut off. The text is trimmed of blanks, tabs, line
    // ends and zero padding, and a file that ends at the head or before it gives an empty string.
    const QByteArray head("0123456789AB");
    const std::vector<HeaderCase> cases = {
        {"blanks around", head + "   2.12   " + QByteArray(6, ' ') + "rest", "2.12"},
        {"zero padding", head + QByteArray("1.05-SD", 7) + QByteArray(9, '\0') + "rest", "1.05-SD"},
        {"tabs and line ends", head + "\t1.0\r\n" + QByteArray(10, ' '), "1.0"},
        {"a full field", head + "ABCDEFGHIJKLMNOPqrst", "ABCDEFGHIJKLMNOP"},
        {"a short file", head + " 3.1", "3.1"},
        {"twelve bytes only", head, ""},
        {"shorter still", "0123", ""},
    };
    QTemporaryDir dir;
    for (const HeaderCase &test : cases) {
        SCOPED_TRACE(test.name);
        const QString path = dir.filePath(QStringLiteral("fw.bin"));
        QFile file(path);
        // Every case reuses one path. Truncate makes sure a shorter case does not keep bytes left
        // over from a longer one.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(test.bytes);
        file.close();
        EXPECT_EQ(WizardWindow::ReadHeader(path), QString::fromLatin1(test.version));
    }
    // A file that does not exist gives a null string.
    EXPECT_EQ(WizardWindow::ReadHeader(dir.filePath(QStringLiteral("missing.bin"))), QString());
}

} // namespace
