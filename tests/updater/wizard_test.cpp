/*
 * Each test drives the update wizard through its own test bed. A firmware image is put in the
 * resources, and Next> presses walk the pages Start, Found, Ready, Updating, Updated and Done. The
 * checks read the page, the messages shown, the device folder's items and the window's widgets.
 * afterCopy hooks change the device while the copy runs to script failures, leftovers and volume
 * swaps, a semaphore holds the copy to test presses while busy, and eject answers come from the
 * operations' queue. Expected messages are built through WizardTexts rather than spelled out.
 */
#include "tests/updater/updatertestbed.h"

#include "tests/fakes/filesizelimit.h"
#include "updater/platformcommand.h"
#include "updater/wizardtexts.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// With the default device label, adding a file under this name to the resources lets the Found
// step pick it without a dialog.
const QString SdFirmware = QStringLiteral("VeloraFW1.05-SD.bin");

QString lineEnd()
{
    return WizardTexts::buildLineEnd();
}

// A message as the user sees it.
QString shown(const QString &text)
{
    return WizardTexts::displayed(text);
}

// The message shown when the device is missing or the volume at its root no longer matches.
QString notFound()
{
    return shown(WizardTexts::deviceNotFound(lineEnd()));
}

TEST(Wizard, UpdatesTheDeviceFromStartToDone)
{
    UpdaterTestBed bed;
    // The spaces around the version are trimmed in the shown text, which reads "1.05-SD" on Ready.
    const QByteArray firmware = UpdaterTestBed::firmwareImage("  1.05-SD  ");
    bed.resources().addFile(SdFirmware, firmware);
    WizardWindow &window = bed.window();
    ASSERT_EQ(bed.page(), WizardWindow::Start);

    window.pollForDevice();
    EXPECT_EQ(bed.page(), WizardWindow::Found);
    EXPECT_EQ(window.foundHeading()->text(), QStringLiteral("Velora-SD Found!"));
    EXPECT_EQ(window.doneHeading()->text(), QStringLiteral("Velora-SD Ejected"));
    // The version text stays empty until a firmware file has been chosen on the Found step.
    EXPECT_EQ(window.firmwareVersionText()->text(), QString());

    // Next on Found clears the device's old file, stops polling and picks the shipped file without
    // a dialog.
    bed.pressNext();
    EXPECT_EQ(bed.page(), WizardWindow::Ready);
    EXPECT_FALSE(window.pollTimer()->isActive());
    EXPECT_EQ(bed.openDialogs(), 0);
    EXPECT_EQ(window.firmwareVersionText()->text(), QStringLiteral("Update to FW Version: 1.05-SD"));
    EXPECT_EQ(bed.deviceItems(), QStringList());

    // Clicked without waiting, so the Updating page, the progress bar and the wait cursor can be
    // checked while the copy runs.
    window.nextButton()->click();
    EXPECT_EQ(bed.page(), WizardWindow::Updating);
    EXPECT_FALSE(window.copyProgress()->isHidden());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    bed.waitForCommand();
    EXPECT_EQ(bed.page(), WizardWindow::Updated);
    EXPECT_TRUE(window.copyProgress()->isHidden());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // After the copy the device holds only the firmware, byte for byte the source.
    EXPECT_EQ(bed.deviceItems(), QStringList{SdFirmware});
    EXPECT_EQ(bed.deviceFile(SdFirmware), firmware);

    bed.pressNext();
    EXPECT_EQ(bed.page(), WizardWindow::Done);
    EXPECT_EQ(window.nextButton()->text(), QStringLiteral("DONE!"));
    EXPECT_TRUE(window.ejectProgress()->isHidden());
    // Exactly one eject per pass through Updated.
    EXPECT_EQ(bed.operations().calls.count(QStringLiteral("eject")), 1);
    EXPECT_EQ(bed.messages(), QStringList());

    // Next on the last page ends the program's event loop.
    QTimer::singleShot(0, window.nextButton(), &QPushButton::click);
    // A watchdog quits with 1 after five seconds, so a Next that never ends the loop fails the
    // check instead of hanging the run.
    QTimer stuck;
    stuck.callOnTimeout([] { QCoreApplication::exit(1); });
    stuck.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

TEST(Wizard, NextWithoutADeviceSaysSoAndAFurtherPressFindsIt)
{
    UpdaterTestBed bed;
    // With only the system volume listed, Next on Start reports the device missing and stays on
    // Start.
    bed.unplugDevice();
    bed.pressNext();
    EXPECT_EQ(bed.messages(), QStringList{notFound()});
    EXPECT_EQ(bed.page(), WizardWindow::Start);
    EXPECT_FALSE(bed.window().Vol());

    UpdaterTestBed plugged;
    // A press from Start finds a plugged device without any poll.
    plugged.pressNext();
    EXPECT_EQ(plugged.page(), WizardWindow::Found);
    EXPECT_TRUE(plugged.window().Vol());
    EXPECT_EQ(plugged.messages(), QStringList());
}

TEST(Wizard, ShiftHeldAsksForTheFileAndACancelGoesBackToStartUntouched)
{
    UpdaterTestBed bed;
    bed.resources().addFile(SdFirmware, UpdaterTestBed::firmwareImage("1.05"));
    bed.pressNext();
    // Shift is read at the press on Found; the dialog opens even though the shipped file exists.
    bed.shiftHeld = true;
    bed.pressNext();
    EXPECT_EQ(bed.openDialogs(), 1);
    EXPECT_EQ(bed.dialogs().shown.last().fileTypes, QStringList{QStringLiteral("binary/OV_FW")});
    // No answer is queued for the dialog: the wizard goes back to Start, polling stays off and the
    // device keeps its old file.
    EXPECT_EQ(bed.page(), WizardWindow::Start);
    EXPECT_FALSE(bed.window().pollTimer()->isActive());
    EXPECT_EQ(bed.deviceItems(), QStringList{QStringLiteral("firmware.bin")});
    EXPECT_EQ(bed.messages(), QStringList());

    // One press from Start finds the device again.
    bed.pressNext();
    EXPECT_EQ(bed.page(), WizardWindow::Found);
}

TEST(Wizard, ShiftHeldUsesTheFileChosenBeforeWithoutAskingAgain)
{
    UpdaterTestBed bed(QStringLiteral("Tavani AVS"));
    const QString chosen =
        bed.resources().addFile(QStringLiteral("picked/Custom.Bin"), UpdaterTestBed::firmwareImage("9.99"));
    // A folder that cannot be cleared keeps the wizard on Found for a second press.
    QDir root(bed.deviceRoot());
    root.remove(QStringLiteral("firmware.bin"));
    root.mkpath(QStringLiteral("firmware.bin/inner"));
    bed.pressNext();
    bed.shiftHeld = true;
    // This one queued answer is taken by the second press; a third press must not open another
    // dialog.
    bed.dialogs().openFileResults.enqueue(chosen);
    bed.pressNext();
    ASSERT_EQ(bed.page(), WizardWindow::Found);
    bed.pressNext();
    // Shift is still held on the third press, yet only one dialog has opened across both presses.
    EXPECT_EQ(bed.openDialogs(), 1);
    EXPECT_EQ(bed.window().NewFWFile(), chosen);
    EXPECT_EQ(bed.window().firmwareVersionText()->text(), QStringLiteral("Update to FW Version: 9.99"));
}

TEST(Wizard, AMissingShippedFileOpensTheDialogAndAnyCaseOfBinPasses)
{
    // Nothing is added under the shipped name, so the Found step opens the dialog; a mixed-case
    // ".Bin" is accepted and the wizard reaches Ready.
    UpdaterTestBed bed(QStringLiteral("TVRQ Update"));
    const QString chosen =
        bed.resources().addFile(QStringLiteral("elsewhere/Tavani.Bin"), UpdaterTestBed::firmwareImage("2.12"));
    bed.dialogs().openFileResults.enqueue(chosen);
    bed.pressNext();
    bed.pressNext();
    EXPECT_EQ(bed.openDialogs(), 1);
    EXPECT_EQ(bed.page(), WizardWindow::Ready);
    EXPECT_EQ(bed.window().firmwareVersionText()->text(), QStringLiteral("Update to FW Version: 2.12"));
}

TEST(Wizard, AFileNotEndingInBinEndsTheStepSilently)
{
    // Each name misses the ".bin" ending in its own way: an extra suffix, the bare word without a
    // dot, and a near miss.
    for (const char *name : {"firmware.bin.txt", "bin", "fw.bn"}) {
        SCOPED_TRACE(name);
        UpdaterTestBed bed;
        const QString chosen = bed.resources().addFile(QStringLiteral("picked/") + QLatin1String(name),
                                                       UpdaterTestBed::firmwareImage("1"));
        bed.dialogs().openFileResults.enqueue(chosen);
        bed.pressNext();
        bed.pressNext();
        // The step ends quietly on Found: no message, no version text, the device not cleared, yet
        // the chosen path is remembered.
        EXPECT_EQ(bed.page(), WizardWindow::Found);
        EXPECT_EQ(bed.messages(), QStringList());
        EXPECT_EQ(bed.window().firmwareVersionText()->text(), QString());
        EXPECT_EQ(bed.deviceItems(), QStringList{QStringLiteral("firmware.bin")});
        EXPECT_EQ(bed.window().NewFWFile(), chosen);
    }
}

TEST(Wizard, AnItemThatCannotBeDeletedStaysOnFoundAndIsNeverClearedRecursively)
{
    UpdaterTestBed bed;
    bed.resources().addFile(SdFirmware, UpdaterTestBed::firmwareImage("1.05"));
    // An update volume whose one item is a folder named firmware.bin.
    QDir root(bed.deviceRoot());
    root.remove(QStringLiteral("firmware.bin"));
    root.mkpath(QStringLiteral("firmware.bin/inner"));
    bed.pressNext();
    ASSERT_EQ(bed.page(), WizardWindow::Found);

    // The failed clearing reports once, keeps the page, still sets the version text, and leaves
    // the inner folder in place, so nothing was deleted recursively.
    bed.pressNext();
    const QString failed = shown(WizardTexts::deleteFailed(lineEnd()));
    EXPECT_EQ(bed.messages(), QStringList{failed});
    EXPECT_EQ(bed.page(), WizardWindow::Found);
    EXPECT_TRUE(root.exists(QStringLiteral("firmware.bin/inner")));
    EXPECT_EQ(bed.window().firmwareVersionText()->text(), QStringLiteral("Update to FW Version: 1.05"));

    bed.pressNext(); // the whole step again, on the volume as it was left
    // Each repeat of the step adds the same message again.
    EXPECT_EQ(bed.messages(), (QStringList{failed, failed}));
    EXPECT_EQ(bed.page(), WizardWindow::Found);
}

TEST(Wizard, AFailedCopyShowsItsOutputAndStaysOnUpdating)
{
    UpdaterTestBed bed;
    bed.resources().addFile(SdFirmware, UpdaterTestBed::firmwareImage("1.05"));
    // Whatever the real copy did, the wizard is handed a failed result carrying this output.
    bed.operations().afterCopy = [](const Processes::Result &) {
        return Processes::Result{true, 1, "No space left on device"};
    };
    bed.pressNext();
    bed.pressNext();
    // The third press runs the copy from Ready.
    bed.pressNext();
    EXPECT_EQ(bed.messages(),
              QStringList{shown(WizardTexts::copyFailure(lineEnd(), QStringLiteral("No space left on device")))});
    EXPECT_EQ(bed.page(), WizardWindow::Updating);
    // The progress bar and the wait cursor are undone on failure as well.
    EXPECT_TRUE(bed.window().copyProgress()->isHidden());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // A further press on Updating leaves the page as it is and adds no second message.
    bed.pressNext();
    EXPECT_EQ(bed.page(), WizardWindow::Updating);
    EXPECT_EQ(bed.messages().size(), 1);
}

TEST(Wizard, ACopyThatCannotStartOrCrashesCountsAsFailed)
{
    // One result for a copy that could not start and one for a copy that crashed; each gives the
    // copy-failure message with its own output.
    for (const Processes::Result &result :
         {Processes::Result{false, -1, "rsync could not be started."}, Processes::Result{true, -1, "killed"}}) {
        UpdaterTestBed bed;
        bed.resources().addFile(SdFirmware, UpdaterTestBed::firmwareImage("1.05"));
        bed.operations().afterCopy = [result](const Processes::Result &) { return result; };
        bed.pressNext();
        bed.pressNext();
        bed.pressNext();
        EXPECT_EQ(bed.messages(),
                  QStringList{shown(WizardTexts::copyFailure(lineEnd(), QString::fromLatin1(result.output)))});
        EXPECT_EQ(bed.page(), WizardWindow::Updating);
    }
}

TEST(Wizard, ACopyOntoAVolumeTooSmallLeavesNoPartOfTheFirmware)
{
    UpdaterTestBed bed;
    bed.resources().addFile(SdFirmware, UpdaterTestBed::firmwareImage("1.05"));
    UpdaterTestBed *testBed = &bed;
    Processes::Result copied;
    qsizetype bytesCopied = -1;
    // The hook records the raw result and how many bytes reached the device before the wizard sees
    // either.
    bed.operations().afterCopy = [testBed, &copied, &bytesCopied](const Processes::Result &result) {
        copied = result;
        bytesCopied = testBed->deviceFile(SdFirmware).size();
        return result;
    };
    bed.pressNext();
    bed.pressNext();
    {
        // The size cap holds only inside this block, so the real copy fails once 1024 bytes are
        // written.
        const FileSizeLimit fullVolume(1024);
        bed.pressNext();
    }
    ASSERT_FALSE(succeeded(copied));
    EXPECT_EQ(bytesCopied, 1024);
    EXPECT_EQ(bed.messages(),
              QStringList{shown(WizardTexts::copyFailure(lineEnd(), QString::fromLocal8Bit(copied.output)))});
    EXPECT_EQ(bed.page(), WizardWindow::Updating);
    // The partial 1024-byte file is removed, leaving the device empty.
    EXPECT_EQ(bed.deviceItems(), QStringList());
}

// One scripted failed copy: its name, what it leaves behind, the sorted device listing expected
// afterwards, and whether the message names a file left under the firmware's name.
struct FailedCopyCase
{
    const char *name;
    // What the copy leaves on the volume beside a file of the user's.
    std::function<void(UpdaterTestBed &)> leave;
    QStringList itemsLeft;
    bool fileLeftReported;
};

TEST(Wizard, AFailedCopyRemovesTheFileItLeftUnderTheFirmwaresNameAndNothingElse)
{
    const QString partialFolder = SdFirmware + QStringLiteral("/part");
    // clang-format off
    const std::vector<FailedCopyCase> cases = {
        {"a partial file",
         [](UpdaterTestBed &bed) { bed.writeDeviceFile(SdFirmware, UpdaterTestBed::firmwareImage("1.05", 100)); },
         {QStringLiteral("notes.txt")}, false},
        {"no file",
         [](UpdaterTestBed &bed) { QFile::remove(QDir(bed.deviceRoot()).filePath(SdFirmware)); },
         {QStringLiteral("notes.txt")}, false},
        {"a folder that cannot be removed",
         [partialFolder](UpdaterTestBed &bed) {
             QFile::remove(QDir(bed.deviceRoot()).filePath(SdFirmware));
             // A non-empty folder under the firmware's name cannot be removed as a file, so the
             // message reports it as left.
             QDir(bed.deviceRoot()).mkpath(partialFolder);
         },
         {SdFirmware, QStringLiteral("notes.txt")}, true},
        {"another volume mounted at the device's root",
         [](UpdaterTestBed &bed) { bed.deviceVolume().label = QStringLiteral("USB STICK"); },
         {SdFirmware, QStringLiteral("notes.txt")}, true},
    };
    // clang-format on
    const QString output = QStringLiteral("No space left on device");
    for (const FailedCopyCase &test : cases) {
        SCOPED_TRACE(test.name);
        UpdaterTestBed bed;
        bed.resources().addFile(SdFirmware, UpdaterTestBed::firmwareImage("1.05"));
        UpdaterTestBed *testBed = &bed;
        // The hook ignores the real result, stages the case, adds the user's notes.txt, and
        // reports exit 1 with the output in local 8-bit encoding.
        bed.operations().afterCopy = [testBed, &test, output](const Processes::Result &) {
            test.leave(*testBed);
            testBed->writeDeviceFile(QStringLiteral("notes.txt"), "mine");
            return Processes::Result{true, 1, output.toLocal8Bit()};
        };
        bed.pressNext();
        bed.pressNext();
        bed.pressNext();
        // The message names the leftover only in the cases where it stayed on the volume.
        const QString expected = test.fileLeftReported
                                     ? WizardTexts::copyFailureWithFileLeft(lineEnd(), output, SdFirmware)
                                     : WizardTexts::copyFailure(lineEnd(), output);
        EXPECT_EQ(bed.messages(), QStringList{shown(expected)});
        EXPECT_EQ(bed.page(), WizardWindow::Updating);
        // Only the file under the firmware's name may go; notes.txt survives in every case, and a
        // relabelled volume at the root loses nothing.
        EXPECT_EQ(bed.deviceItems(), test.itemsLeft);
        EXPECT_EQ(bed.deviceFile(QStringLiteral("notes.txt")), QByteArray("mine"));
    }
}

// One change made after a copy reported as fine: whether the wizard still moves on to Updated, and
// the sorted device listing expected afterwards.
struct AfterCopyCase
{
    const char *name;
    std::function<void(UpdaterTestBed &)> leave;
    bool advances;
    QStringList itemsLeft;
};

// A second copy of the firmware under a name that differs in letter case
// alone: the clearing spares it as the copied file, and a volume that tells
// letter case apart keeps both.
void copyTheFirmwareAs(UpdaterTestBed &bed, const QString &twin)
{
    bed.writeDeviceFile(twin, bed.deviceFile(SdFirmware));
}

TEST(Wizard, OnlyTheCopiedFileAloneWithTheSourceBytesCountsAsUpdated)
{
    // The root is listed by name, so a leftover comes before the firmware
    // file or after it.
    const QString upperCase = SdFirmware.toUpper();
    // Sorting by name is case-sensitive here, so the all-upper-case twin lists before the
    // mixed-case firmware name and the all-lower-case twin after it.
    const QString lowerCase = SdFirmware.toLower();
    // clang-format off
    const std::vector<AfterCopyCase> cases = {
        {"a side file of the copy is cleared",
         [](UpdaterTestBed &bed) { bed.writeDeviceFile(QStringLiteral("._") + SdFirmware, "meta"); }, true,
         {SdFirmware}},
        {"a folder named before the firmware that cannot be cleared",
         [](UpdaterTestBed &bed) { QDir(bed.deviceRoot()).mkpath(QStringLiteral(".fseventsd/log")); }, false,
         {QStringLiteral(".fseventsd"), SdFirmware}},
        {"a folder named after the firmware that cannot be cleared",
         [](UpdaterTestBed &bed) { QDir(bed.deviceRoot()).mkpath(QStringLiteral("Zips/old")); }, false,
         {SdFirmware, QStringLiteral("Zips")}},
        {"a file named before the firmware",
         [upperCase](UpdaterTestBed &bed) { copyTheFirmwareAs(bed, upperCase); }, false,
         {upperCase, SdFirmware}},
        {"a file named after the firmware",
         [lowerCase](UpdaterTestBed &bed) { copyTheFirmwareAs(bed, lowerCase); }, false,
         {SdFirmware, lowerCase}},
        {"the copy came out short",
         [](UpdaterTestBed &bed) { bed.writeDeviceFile(SdFirmware, UpdaterTestBed::firmwareImage("1.05", 100)); },
         false, {SdFirmware}},
        {"the copy has other bytes",
         [](UpdaterTestBed &bed) {
             QByteArray bytes = bed.deviceFile(SdFirmware);
             // Flipping the lowest bit of the last byte keeps the size, so only a byte-by-byte
             // comparison can catch it.
             bytes[bytes.size() - 1] = char(bytes.back() ^ 1);
             bed.writeDeviceFile(SdFirmware, bytes);
         },
         false, {SdFirmware}},
        {"the copied file is missing",
         [](UpdaterTestBed &bed) { QFile::remove(QDir(bed.deviceRoot()).filePath(SdFirmware)); }, false, {}},
    };
    // clang-format on
    for (const AfterCopyCase &test : cases) {
        SCOPED_TRACE(test.name);
        UpdaterTestBed bed;
        bed.resources().addFile(SdFirmware, UpdaterTestBed::firmwareImage("1.05"));
        UpdaterTestBed *testBed = &bed;
        // The copy's own result passes through unchanged, so only the wizard's check after the
        // copy can reject what the case left.
        bed.operations().afterCopy = [testBed, &test](const Processes::Result &copied) {
            test.leave(*testBed);
            return copied;
        };
        bed.pressNext();
        bed.pressNext();
        bed.pressNext();
        // Only a removable side file lets the check pass; every other case stays on Updating with
        // the copy-check message.
        if (test.advances) {
            EXPECT_EQ(bed.page(), WizardWindow::Updated);
            EXPECT_EQ(bed.messages(), QStringList());
        } else {
            EXPECT_EQ(bed.page(), WizardWindow::Updating);
            EXPECT_EQ(bed.messages(), QStringList{shown(WizardTexts::copyCheck(lineEnd()))});
        }
        EXPECT_EQ(bed.deviceItems(), test.itemsLeft);
    }
}

TEST(Wizard, ACopyReportedDoneWithoutTheCopiedFileLeavesEverythingElseAlone)
{
    UpdaterTestBed bed;
    bed.resources().addFile(SdFirmware, UpdaterTestBed::firmwareImage("1.05"));
    UpdaterTestBed *testBed = &bed;
    // The copy reports fine, but the firmware is gone and a user file has appeared.
    bed.operations().afterCopy = [testBed](const Processes::Result &copied) {
        QFile::remove(QDir(testBed->deviceRoot()).filePath(SdFirmware));
        testBed->writeDeviceFile(QStringLiteral("notes.txt"), "mine");
        return copied;
    };
    bed.pressNext();
    bed.pressNext();
    bed.pressNext();
    EXPECT_EQ(bed.messages(), QStringList{shown(WizardTexts::copyCheck(lineEnd()))});
    EXPECT_EQ(bed.page(), WizardWindow::Updating);
    // The failed check removes nothing, so the user's file is all that remains.
    EXPECT_EQ(bed.deviceItems(), QStringList{QStringLiteral("notes.txt")});
    EXPECT_EQ(bed.deviceFile(QStringLiteral("notes.txt")), QByteArray("mine"));
}

TEST(Wizard, APressDuringTheCopyStartsNothing)
{
    UpdaterTestBed bed;
    bed.resources().addFile(SdFirmware, UpdaterTestBed::firmwareImage("1.05"));
    // The gate starts with no permits, so the copy waits on the worker thread until the test
    // releases one.
    QSemaphore gate;
    bed.operations().copyGate = &gate;
    bed.pressNext();
    bed.pressNext();
    // Clicked without waiting, since the copy cannot finish while the gate is closed.
    bed.window().nextButton()->click();
    ASSERT_TRUE(bed.window().isBusy());
    // These presses come while the copy is still running; after the release the wizard lands on
    // Updated with no message, so they started nothing.
    bed.window().nextButton()->click();
    bed.window().nextButton()->click();
    EXPECT_EQ(bed.page(), WizardWindow::Updating);
    gate.release();
    bed.waitForCommand();
    EXPECT_EQ(bed.page(), WizardWindow::Updated);
    EXPECT_EQ(bed.messages(), QStringList());
}

TEST(Wizard, AFailedEjectIsReportedAndRetriedWhereTheBuildReportsIt)
{
    UpdaterTestBed bed;
    bed.resources().addFile(SdFirmware, UpdaterTestBed::firmwareImage("1.05"));
    // Only the first eject fails; once the queue is empty the retry gets the default result.
    bed.operations().ejectResults = {{true, 1, "Volume busy"}};
    bed.pressNext();
    bed.pressNext();
    bed.pressNext();
    ASSERT_EQ(bed.page(), WizardWindow::Updated);

    bed.pressNext();
    EXPECT_EQ(bed.messages(), QStringList{shown(WizardTexts::ejectFailure(lineEnd(), QStringLiteral("Velora-SD"),
                                                                          QStringLiteral("Volume busy")))});
    // The wording's opening is also checked directly, beyond the WizardTexts round trip.
    EXPECT_TRUE(bed.messages().first().startsWith(QStringLiteral("Unable to Eject Velora-SD!")));
    EXPECT_EQ(bed.page(), WizardWindow::Updated);
    // The button keeps Next> so the user can try the eject again.
    EXPECT_EQ(bed.window().nextButton()->text(), QStringLiteral("Next>"));
    EXPECT_TRUE(bed.window().ejectProgress()->isHidden());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    bed.pressNext();
    // The second press ejects again and reaches Done.
    EXPECT_EQ(bed.operations().calls.count(QStringLiteral("eject")), 2);
    EXPECT_EQ(bed.page(), WizardWindow::Done);
    EXPECT_EQ(bed.window().nextButton()->text(), QStringLiteral("DONE!"));
}

TEST(Wizard, AFailedEjectIsPassedOverWhereTheBuildDoesNotReportIt)
{
    UpdaterTestBed bed;
    bed.resources().addFile(SdFirmware, UpdaterTestBed::firmwareImage("1.05"));
    bed.operations().ejectFailureReported = false;
    // The exit code and output are scripted only to make this eject fail.
    bed.operations().ejectResults = {{true, 87, "The parameter is incorrect."}};
    // Four presses go Start to Found, Found to Ready, Ready through the copy to Updated, then the
    // failing eject, which still reaches Done.
    for (int press = 0; press < 4; ++press)
        bed.pressNext();
    EXPECT_EQ(bed.messages(), QStringList());
    EXPECT_EQ(bed.page(), WizardWindow::Done);
    EXPECT_EQ(bed.window().nextButton()->text(), QStringLiteral("DONE!"));
}

TEST(Wizard, AnotherVolumeMountedAtTheDevicesRootBeforeAClearingIsLeftUntouched)
{
    // Each swap leaves the volume at the device root no longer the one found: a new label, a new
    // device node, or no device at all.
    const std::vector<std::pair<const char *, std::function<void(UpdaterTestBed &)>>> swaps = {
        {"other label", [](UpdaterTestBed &bed) { bed.deviceVolume().label = QStringLiteral("USB STICK"); }},
        {"other device", [](UpdaterTestBed &bed) { bed.deviceVolume().device = QStringLiteral("/dev/sdc1"); }},
        {"unplugged", [](UpdaterTestBed &bed) { bed.unplugDevice(); }},
    };
    for (const auto &[name, swap] : swaps) {
        SCOPED_TRACE(name);
        UpdaterTestBed bed;
        bed.resources().addFile(SdFirmware, UpdaterTestBed::firmwareImage("1.05"));
        bed.pressNext();
        swap(bed);
        // The Found step rechecks the volume before clearing: it reports the device missing,
        // returns to Start and leaves the old file.
        bed.pressNext();
        EXPECT_EQ(bed.messages(), QStringList{notFound()});
        EXPECT_EQ(bed.page(), WizardWindow::Start);
        EXPECT_TRUE(bed.deviceItems().contains(QStringLiteral("firmware.bin")));
    }
}

struct OtherFilesCase
{
    const char *name;
    WizardWindow::Page page;
    QStringList itemsKept;
    // A poll while the other file is there, which then misses the device.
    bool pollMeanwhile;
};

TEST(Wizard, ADriveHoldingOtherFilesIsLeftUnchangedUntilTheyAreGone)
{
    const OtherFilesCase cases[] = {
        {"before the clearing",
         WizardWindow::Found,
         {QStringLiteral("firmware.bin"), QStringLiteral("notes.txt")},
         true},
        {"before the copy", WizardWindow::Ready, {QStringLiteral("notes.txt")}, false},
    };
    for (const OtherFilesCase &test : cases) {
        SCOPED_TRACE(test.name);
        UpdaterTestBed bed;
        const QByteArray firmware = UpdaterTestBed::firmwareImage("1.05");
        bed.resources().addFile(SdFirmware, firmware);
        // Reach the case's page with normal presses before the user's file appears.
        while (bed.page() != test.page)
            bed.pressNext();
        bed.writeDeviceFile(QStringLiteral("notes.txt"), "mine");
        if (test.pollMeanwhile)
            bed.window().pollForDevice();

        // The refusal comes before any command starts, so the click leaves the window idle.
        bed.window().nextButton()->click();
        EXPECT_FALSE(bed.window().isBusy());
        const QString refused =
            shown(WizardTexts::otherFilesOnDrive(lineEnd(), QDir::toNativeSeparators(bed.deviceRoot())));
        EXPECT_EQ(bed.messages(), QStringList{refused});
        EXPECT_EQ(bed.page(), test.page);
        EXPECT_EQ(bed.deviceItems(), test.itemsKept);
        EXPECT_EQ(bed.deviceFile(QStringLiteral("notes.txt")), QByteArray("mine"));

        QFile::remove(QDir(bed.deviceRoot()).filePath(QStringLiteral("notes.txt")));
        // Once the file is gone, presses go on until Updated or until a second message appears;
        // reaching Updated with the first refusal as the only message proves the run then went
        // through.
        while (bed.page() != WizardWindow::Updated && bed.messages().size() == 1)
            bed.pressNext();
        EXPECT_EQ(bed.messages(), QStringList{refused});
        EXPECT_EQ(bed.deviceItems(), QStringList{SdFirmware});
        EXPECT_EQ(bed.deviceFile(SdFirmware), firmware);
    }
}

TEST(Wizard, AVolumeSwappedBeforeTheCopyGetsNothing)
{
    UpdaterTestBed bed;
    bed.resources().addFile(SdFirmware, UpdaterTestBed::firmwareImage("1.05"));
    bed.pressNext();
    bed.pressNext();
    // Relabelled after Ready, so the copy press has to notice the swap itself.
    bed.deviceVolume().label = QStringLiteral("USB STICK");
    bed.window().nextButton()->click();
    // No command starts, and the device stays empty since nothing was copied.
    EXPECT_FALSE(bed.window().isBusy());
    EXPECT_EQ(bed.messages(), QStringList{notFound()});
    EXPECT_EQ(bed.page(), WizardWindow::Start);
    EXPECT_EQ(bed.deviceItems(), QStringList());
}

TEST(Wizard, AVolumeSwappedDuringTheCopyKeepsItsItems)
{
    UpdaterTestBed bed;
    bed.resources().addFile(SdFirmware, UpdaterTestBed::firmwareImage("1.05"));
    UpdaterTestBed *testBed = &bed;
    bed.operations().afterCopy = [testBed](const Processes::Result &copied) {
        // The swap happens while the copy runs, so the check afterwards sees a volume that is no
        // longer the device.
        testBed->deviceVolume().label = QStringLiteral("USB STICK");
        testBed->writeDeviceFile(QStringLiteral("notes.txt"), "mine");
        return copied;
    };
    bed.pressNext();
    bed.pressNext();
    bed.pressNext();
    EXPECT_EQ(bed.messages(), QStringList{notFound()});
    EXPECT_EQ(bed.page(), WizardWindow::Start);
    // Neither the copied firmware nor the user's file is removed from the swapped volume.
    EXPECT_EQ(bed.deviceItems(), (QStringList{SdFirmware, QStringLiteral("notes.txt")}));
    // The progress bar and the wait cursor are still undone on the way back to Start.
    EXPECT_TRUE(bed.window().copyProgress()->isHidden());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
