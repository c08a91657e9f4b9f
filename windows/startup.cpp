#include "windows/startup.h"

#include "app/app.h"
#include "windows/mainwindow.h"

#include <QTimer>

void StartUp(const QString &launchDocument)
{
    MainWindow *window = MainWindow::instance();
    window->show();
    if (!launchDocument.isEmpty())
        QTimer::singleShot(0, window, [launchDocument] { App::OpenDocument(launchDocument); });
}
