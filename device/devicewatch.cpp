/*
 * Runs one device pass at a time. tick() starts DevicePass::walk on a worker thread. The watcher's
 * finished signal then calls finishPass() on this object's thread, which keeps the walked names
 * for the next pass, clears m_running and applies the result to Globals::TavaniVols.
 */
#include "device/devicewatch.h"

#include "device/globals.h"
#include "platform/services.h"
#include "platform/volumes.h"

#include <QtConcurrent/QtConcurrentRun>

DeviceWatch::DeviceWatch(QObject *parent)
    : QObject(parent)
{
    connect(&m_pass, &QFutureWatcher<DevicePass::Result>::finished, this, &DeviceWatch::finishPass);
}

DeviceWatch::~DeviceWatch()
{
    m_pass.waitForFinished();
}

void DeviceWatch::tick()
{
    if (m_running)
        return;
    m_running = true;
    // The worker walks its own copy of the names, so finishPass() may overwrite m_seenVolNames
    // without touching what a worker reads.
    m_pass.setFuture(QtConcurrent::run([seen = m_seenVolNames] {
        return DevicePass::walk(
            seen, [] { return Services::volumes().mounted(); }, &Globals::IsVolTavani);
    }));
}

void DeviceWatch::finishPass()
{
    const DevicePass::Result pass = m_pass.result();
    m_seenVolNames = pass.walkedNames;
    m_running = false;
    if (DevicePass::update(Globals::TavaniVols(), pass))
        emit tavaniVolsChanged();
    emit passFinished();
}
