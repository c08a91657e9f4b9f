/*
 * Builds each multi-line text of the wizard as a plain string joined with a caller-given line end,
 * so each platform's form can be produced on any machine; displayed then rewrites lone carriage
 * returns so a Qt label shows them as breaks. Empty entries in the joined lists become blank
 * lines, and CR LF pairs pass through displayed untouched.
 */
#include "updater/wizardtexts.h"

#include <QRegularExpression>
#include <QStringList>

namespace WizardTexts {

QString buildLineEnd()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("\r\n");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("\r");
#else
    return QStringLiteral("\n");
#endif
}

QString displayed(QString text)
{
    // Matches a CR only when no LF follows: "a\rb" becomes "a\nb" while "a\r\nb" is left as it is.
    // Static, so the pattern is compiled once.
    static const QRegularExpression loneCr(QStringLiteral("\r(?!\n)"));
    return text.replace(loneCr, QStringLiteral("\n"));
}

QString startText(const QString &lineEnd)
{
    // Joined with CR LF this gives "Step 1:\r\n\r\nWith...": the empty entry makes the blank line
    // under the heading.
    return QStringList{
        QStringLiteral("Step 1:"),
        QString(),
        QStringLiteral("With the TAVANI or VELORA powered off, plug the USB cable into the Device and the "
                       "other end into this computer. "),
        QStringLiteral("Press and hold the center button and press the power button until you see the "
                       "Firmware update screen."),
    }
        .join(lineEnd);
}

QString foundText(const QString &lineEnd)
{
    return QStringList{QStringLiteral("Step 2:"), QString(),
                       QStringLiteral("Click Next> to grab the new Firmware file.")}
        .join(lineEnd);
}

QString updatingText(const QString &lineEnd)
{
    return QStringLiteral("Please wait...") + lineEnd;
}

QString updatedText(const QString &lineEnd)
{
    return QStringList{QStringLiteral("Step 4:"), QString(),
                       QStringLiteral("Press Next> To Eject the Oriventa Device."),
                       QStringLiteral("(This may take a moment...)")}
        .join(lineEnd);
}

QString doneText(const QString &lineEnd)
{
    // Unlike the other page texts this one ends with a line end after its last sentence.
    return QStringList{
               QStringLiteral("ALL DONE!"),
               QString(),
               QStringLiteral("Power-cycle your device and go to Settings/Service to check the Firmware "
                              "version. "),
               QStringLiteral("If your device gets stuck in Firmware Update Mode, run this Updater again."),
           }
               .join(lineEnd)
           + lineEnd;
}

QString deviceNotFound(const QString &lineEnd)
{
    // Two line ends in a row leave one empty line between the paragraphs.
    const QString blankLine = lineEnd + lineEnd;
    return QStringLiteral("OV Device Not Found!") + blankLine
           + QStringLiteral("Is your Oriventa Device connected to the computer with a USB cable and in "
                            "Firmware Update Mode?")
           + blankLine
           + QStringLiteral("Your Device should show a Blue Screen with the words 'USB FW updater' at the top.");
}

QString deleteFailed(const QString &lineEnd)
{
    return QStringLiteral("Old Firmware file could not be Deleted.") + lineEnd + lineEnd
           + QStringLiteral("Please try again.");
}

QString copyFailure(const QString &lineEnd, const QString &commandOutput)
{
    // The command output is appended as given, so any line ends inside it stay in the command's
    // own form.
    return QStringLiteral("Error Copying File!") + lineEnd + lineEnd + QStringLiteral("Error: ") + commandOutput;
}

QString copyFailureWithFileLeft(const QString &lineEnd, const QString &commandOutput, const QString &fileName)
{
    // Adds one line end, then the file name, after the whole copy-failure text: with LF,
    // "...Error: <output>\n<name> could not be removed from the device.".
    return copyFailure(lineEnd, commandOutput) + lineEnd + fileName
           + QStringLiteral(" could not be removed from the device.");
}

QString copyCheck(const QString &lineEnd)
{
    return QStringLiteral("Firmware did not copy.") + lineEnd + lineEnd + QStringLiteral("Please try again.");
}

QString ejectFailure(const QString &lineEnd, const QString &deviceName, const QString &commandOutput)
{
    const QString blankLine = lineEnd + lineEnd;
    // The device name appears twice, in the title line and in the closing request.
    return QStringLiteral("Unable to Eject ") + deviceName + u'!' + blankLine + QStringLiteral("Error: ")
           + commandOutput + blankLine + QStringLiteral("Please disconnect your ") + deviceName
           + QStringLiteral(", ignoring any error messages on your computer.");
}

QString otherFilesOnDrive(const QString &lineEnd, const QString &driveName)
{
    return QStringLiteral("The drive ") + driveName + QStringLiteral(" holds other files and was left unchanged.")
           + lineEnd + lineEnd + QStringLiteral("Please remove them, then press Next> again.");
}

} // namespace WizardTexts
