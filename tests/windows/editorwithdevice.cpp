/*
 * Sets up and tears down the editor with a device attached. startWithDevice() starts the editor,
 * creates the device folder and lists it as a TAVANI volume before enabling menu items. The
 * destructor closes the segment and browser windows, runs their deferred deletions, clears the
 * browser's editor and resets the device lists.
 */
#include "tests/windows/editorwithdevice.h"

#include "device/browserwindow.h"
#include "device/globals.h"
#include "windows/segwindow.h"

#include <QCoreApplication>
#include <QDir>

EditorWithDevice::~EditorWithDevice()
{
    SegWindow::closeIfOpen();
    if (BrowserWindow::exists())
        BrowserWindow::instance()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BrowserWindow::setEditor({});
    Globals::resetDeviceLists();
}

MainWindow *EditorWithDevice::startWithDevice(const QByteArray &session, const QString &name)
{
    MainWindow *window = start(session, name);
    QDir(folder.path()).mkdir(QStringLiteral("device"));
    Globals::TavaniVols().append(
        Volume{deviceFolder(), QStringLiteral("TAVANI"), QStringLiteral("/dev/sdz1"), true});
    window->EnableItems();
    return window;
}
