#include "tests/fakes/fakesessionwindow.h"

#include "session/globals.h"
#include "session/tvqsession.h"

#include <QSaveFile>

bool FakeSessionWindow::Save()
{
    ++saves;
    if (savePaths.isEmpty() || !Globals::CurSession)
        return false;
    const QString path = savePaths.dequeue();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(Globals::CurSession->Raw()) < 0 || !file.commit())
        return false;
    Globals::CurSession->setFilePath(path);
    contentsChanged = false;
    return true;
}
