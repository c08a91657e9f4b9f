/*
 * Registers the file types, builds the application object, installs the dialog, process and volume
 * services, starts up with any launch document, and resets the services once the event loop
 * returns.
 */
#include "app/app.h"
#include "app/tvqfiletypes.h"
#include "platform/qtdialogs.h"
#include "platform/qtprocesses.h"
#include "platform/services.h"
#include "platform/systemvolumes.h"
#include "windows/startup.h"

int main(int argc, char *argv[])
{
    TVQFileTypes::Initialize();
    App app(argc, argv);
    Services::setDialogs(std::make_unique<QtDialogs>());
    Services::setProcesses(std::make_unique<QtProcesses>());
    Services::setVolumes(std::make_unique<SystemVolumes>());

    StartUp(app.launchDocument());

    const int exitCode = app.exec();
    Services::reset();
    return exitCode;
}
