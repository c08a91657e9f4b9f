#include "windows/startup.h"

#include "app/app.h"
#include "windows/mainwindow.h"

#include <QTimer>

void StartUp(const QString &launchDocument)
{
    // Sessions open in the main window, made again if it was closed while
    // another window of the program stayed open.
    const auto openInMainWindow = [](const QString &path) {
        MainWindow *window = MainWindow::instance();
        window->show();
        window->openDocument(path);
    };
    App::setDocumentRoad({openInMainWindow, &MainWindow::mayReplaceSession});
    MainWindow *window = MainWindow::instance();
    window->show();
    if (!launchDocument.isEmpty())
        QTimer::singleShot(0, window, [launchDocument] { App::OpenDocument(launchDocument); });
}
