#include "updater/app.h"

App::App(int &argc, char **argv)
    : QApplication(argc, argv)
{
    const VersionData &version = versionData();
    setApplicationName(QStringLiteral("Pelliton"));
    setApplicationDisplayName(version.packageInfo);
    setApplicationVersion(version.shortVersion);
    setOrganizationName(QStringLiteral("Oriventa"));
    Event_Open();
}

const App::VersionData &App::versionData()
{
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
