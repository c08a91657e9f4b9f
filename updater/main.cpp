#include "platform/qtdialogs.h"
#include "platform/qtprocesses.h"
#include "platform/services.h"
#include "platform/systemvolumes.h"
#include "updater/app.h"
#include "updater/updaterfiletypes.h"
#include "updater/wizardwindow.h"

#include <QThreadPool>

// Arguments are not read: the updater behaves the same however it is started.
int main(int argc, char *argv[])
{
    UpdaterFileTypes::Initialize();
    App app(argc, argv);
    Services::setDialogs(std::make_unique<QtDialogs>());
    Services::setProcesses(std::make_unique<QtProcesses>());
    Services::setVolumes(std::make_unique<SystemVolumes>());

    WizardWindow::instance()->show();

    const int exitCode = app.exec();
    // A copy or eject still running after the window closed is let finish:
    // a half-written firmware file is worse than a late exit.
    QThreadPool::globalInstance()->waitForDone();
    Services::reset();
    return exitCode;
}
