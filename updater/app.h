#pragma once

#include <QApplication>

// The updater's application object. It takes no document and no argument
// of its own; the program ends when its window closes.
class App : public QApplication
{
    Q_OBJECT

public:
    struct VersionData
    {
        int majorVersion = 1;
        int minorVersion = 5;
        int bugVersion = 0;
        int nonReleaseVersion = 0;
        int stageCode = 3; // final release
        QString shortVersion = QStringLiteral("1.5.0");
        QString longVersion = QStringLiteral("2026 Oriventa");
        QString packageInfo = QStringLiteral("Oriventa Firmware Updater");
    };

    App(int &argc, char **argv);

    static const VersionData &versionData();
    // Names the running application as the updater: its name, version and
    // maker. No display name: the platforms would append it to every window
    // title, and the wizard's title is to read exactly as it is set.
    static void applyIdentity();
    // The short version, "1.5.0".
    static QString Version();

private:
    void Event_Open();
};
