#pragma once

#include "tests/windows/mainwindowfixture.h"

// The editor with the device plugged in: its drive is a folder of the
// test's, and Tools > Browser is enabled. After each test the segment and
// browser windows are gone and the device forgotten.
class EditorWithDevice : public MainWindowFixture
{
protected:
    ~EditorWithDevice() override;

    // Starts the editor as start() does, then plugs the device in.
    MainWindow *startWithDevice(const QByteArray &session, const QString &name = QStringLiteral("Test.tvq"));
    QString deviceFolder() const { return folder.filePath(QStringLiteral("device")); }
};
