#pragma once

#include <QString>

// Every text the wizard shows that runs over several lines, joined by the
// line end given, so that each build's form can be checked on any machine.
namespace WizardTexts {

// This build's line end: CR LF on Windows, CR on macOS, LF elsewhere.
QString buildLineEnd();

// The text as Qt must be given it to show its lines: Qt breaks at LF and
// CR LF but runs a lone CR into the next line.
QString displayed(QString text);

// The body texts of the pages.
QString startText(const QString &lineEnd);
QString foundText(const QString &lineEnd);
QString updatingText(const QString &lineEnd);
QString updatedText(const QString &lineEnd);
QString doneText(const QString &lineEnd);

QString deviceNotFound(const QString &lineEnd);
QString deleteFailed(const QString &lineEnd);
QString copyFailure(const QString &lineEnd, const QString &commandOutput);
// The copy-failure message when what the copy left under the firmware's name
// could not be removed from the device.
QString copyFailureWithFileLeft(const QString &lineEnd, const QString &commandOutput, const QString &fileName);
QString copyCheck(const QString &lineEnd);
QString ejectFailure(const QString &lineEnd, const QString &deviceName, const QString &commandOutput);
// The device's drive holds more than the wizard left there, so it is not
// touched.
QString otherFilesOnDrive(const QString &lineEnd, const QString &driveName);

} // namespace WizardTexts
