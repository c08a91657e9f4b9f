/*
 * Checks the wizard's fixed texts: each page and message function takes the line end to use and
 * builds its wording around it, so the same text comes out with CR LF or with a lone CR. Most
 * tests compare whole strings word for word. One checks that the CR form holds no line feed.
 * Another checks that displayed() turns lone carriage returns into line feeds and leaves CR LF
 * pairs and plain line feeds as they are. The last checks which line end buildLineEnd() picks on
 * each platform.
 */
#include "updater/wizardtexts.h"

#include <gtest/gtest.h>

namespace {

// The two line ends these tests build texts with; a lone line feed appears only as the build line
// end on platforms other than Windows and macOS.
const QString CrLf = QStringLiteral("\r\n");
const QString Cr = QStringLiteral("\r");

TEST(WizardTexts, PageTextsJoinTheirLinesWithTheGivenLineEnd)
{
    // The line end goes wherever a break falls, twice after the step heading, and the space before
    // the middle break belongs to the expected wording.
    EXPECT_EQ(WizardTexts::startText(CrLf),
              QStringLiteral("Step 1:\r\n\r\nWith the TAVANI or VELORA powered off, plug the USB cable into the "
                             "Device and the other end into this computer. \r\nPress and hold the center button "
                             "and press the power button until you see the Firmware update screen."));
    EXPECT_EQ(WizardTexts::foundText(Cr), QStringLiteral("Step 2:\r\rClick Next> to grab the new Firmware file."));
    // updatingText ends with a line end of its own, so the CR LF form is "Please wait..." followed
    // by exactly one CR LF pair.
    EXPECT_EQ(WizardTexts::updatingText(CrLf), QStringLiteral("Please wait...\r\n"));
    EXPECT_EQ(WizardTexts::updatedText(Cr), QStringLiteral("Step 4:\r\rPress Next> To Eject the Oriventa Device.\r"
                                                           "(This may take a moment...)"));
    EXPECT_EQ(WizardTexts::doneText(CrLf),
              QStringLiteral("ALL DONE!\r\n\r\nPower-cycle your device and go to Settings/Service to check the "
                             "Firmware version. \r\nIf your device gets stuck in Firmware Update Mode, run this "
                             "Updater again.\r\n"));
}

TEST(WizardTexts, TheMacFormHasNoLineFeedAtAll)
{
    // The arguments given to ejectFailure hold no line feed, so any line feed found here would
    // come from a text's own wording.
    for (const QString &text : {WizardTexts::startText(Cr), WizardTexts::doneText(Cr), WizardTexts::deviceNotFound(Cr),
                                WizardTexts::ejectFailure(Cr, QStringLiteral("Tavani"), QStringLiteral("busy"))})
        EXPECT_FALSE(text.contains(u'\n')) << text.toStdString();
}

TEST(WizardTexts, MessagesWordForWord)
{
    EXPECT_EQ(WizardTexts::deviceNotFound(CrLf),
              QStringLiteral("OV Device Not Found!\r\n\r\nIs your Oriventa Device connected to the computer with a "
                             "USB cable and in Firmware Update Mode?\r\n\r\nYour Device should show a Blue Screen "
                             "with the words 'USB FW updater' at the top."));
    EXPECT_EQ(WizardTexts::deleteFailed(Cr),
              QStringLiteral("Old Firmware file could not be Deleted.\r\rPlease try again."));
    // The error text already ends in CR LF and is appended as it is, so the message ends with that
    // one pair and nothing more.
    EXPECT_EQ(WizardTexts::copyFailure(CrLf, QStringLiteral("Access is denied.\r\n")),
              QStringLiteral("Error Copying File!\r\n\r\nError: Access is denied.\r\n"));
    // The file name follows the error after a single line end, not the double one that follows the
    // heading.
    EXPECT_EQ(
        WizardTexts::copyFailureWithFileLeft(Cr, QStringLiteral("Disk full"), QStringLiteral("Tavani.bin")),
        QStringLiteral("Error Copying File!\r\rError: Disk full\rTavani.bin could not be removed from the device."));
    EXPECT_EQ(WizardTexts::copyCheck(CrLf), QStringLiteral("Firmware did not copy.\r\n\r\nPlease try again."));
    EXPECT_EQ(WizardTexts::ejectFailure(Cr, QStringLiteral("Velora"), QStringLiteral("Unmount failed")),
              QStringLiteral("Unable to Eject Velora!\r\rError: Unmount failed\r\rPlease disconnect your Velora, "
                             "ignoring any error messages on your computer."));
    // The drive name is put into the sentence exactly as passed, backslash included.
    EXPECT_EQ(WizardTexts::otherFilesOnDrive(CrLf, QStringLiteral("E:\\")),
              QStringLiteral("The drive E:\\ holds other files and was left unchanged.\r\n\r\n"
                             "Please remove them, then press Next> again."));
}

TEST(WizardTexts, LoneCarriageReturnsAreShownAsLineBreaks)
{
    // Each lone CR becomes one LF in the same place: three CRs in "a\r\rb\r" come back as three
    // LFs.
    EXPECT_EQ(WizardTexts::displayed(QStringLiteral("a\r\rb\r")), QStringLiteral("a\n\nb\n"));
    // A CR followed by an LF stays a pair, so CR LF text is not turned into doubled breaks.
    EXPECT_EQ(WizardTexts::displayed(QStringLiteral("a\r\n\r\nb")), QStringLiteral("a\r\n\r\nb"));
    EXPECT_EQ(WizardTexts::displayed(QStringLiteral("a\n\nb")), QStringLiteral("a\n\nb"));
}

TEST(WizardTexts, ThisBuildsLineEnd)
{
#if defined(Q_OS_WIN)
    EXPECT_EQ(WizardTexts::buildLineEnd(), CrLf);
#elif defined(Q_OS_MACOS)
    EXPECT_EQ(WizardTexts::buildLineEnd(), Cr);
#else
    EXPECT_EQ(WizardTexts::buildLineEnd(), QStringLiteral("\n"));
#endif
}

} // namespace
