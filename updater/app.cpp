/*
 * Sets the updater's application name, version and organization from one static VersionData, and
 * ends the program when its last window closes.
 */
#include "updater/app.h"

App::App(int &argc, char **argv)
    : QApplication(argc, argv)
{
    applyIdentity();
    Event_Open();
}

void App::applyIdentity()
{
    setApplicationName(QStringLiteral("Pelliton"));
    setApplicationVersion(versionData().shortVersion);
    setOrganizationName(QStringLiteral("Oriventa"));
}

const App::VersionData &App::versionData()
{
    // Built once, on the first call, and shared by applyIdentity and Version.
    static const VersionData data;
    return data;
}

QString App::Version()
{
    return versionData().shortVersion;
}

void App::Event_Open()
{
    setQuitOnLastWindowClosed(true);
}
