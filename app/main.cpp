#include "app/app.h"
#include "app/tvqfiletypes.h"
#include "platform/qtdialogs.h"
#include "platform/qtprocesses.h"
#include "platform/services.h"
#include "platform/systemvolumes.h"
#include "windows/mainwindow.h"

#include <QTimer>

int main(int argc, char *argv[])
{
    TVQFIleTypes::Initialize();
    App app(argc, argv);
    Services::setDialogs(std::make_unique<QtDialogs>());
    Services::setProcesses(std::make_unique<QtProcesses>());
    Services::setVolumes(std::make_unique<SystemVolumes>());

    MainWindow::instance()->show();

    // The launch document takes the same road as File > Open, once the
    // event loop runs and the window is up.
    const QString document = app.launchDocument();
    if (!document.isEmpty())
        QTimer::singleShot(0, &app, [document] { App::OpenDocument(document); });

    const int exitCode = app.exec();
    Services::reset();
    return exitCode;
}
