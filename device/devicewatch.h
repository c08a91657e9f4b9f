#pragma once

#include "device/devicepass.h"

#include <QFutureWatcher>
#include <QObject>
#include <QStringList>

// Keeps Globals::TavaniVols in step with the mounted volumes. Each tick()
// starts a pass unless one is under way; the pass walks the volumes on a
// worker thread and hands its result back to this object's thread, which
// alone changes the list.
class DeviceWatch : public QObject
{
    Q_OBJECT

public:
    explicit DeviceWatch(QObject *parent = nullptr);
    // Waits for a pass under way, so that no worker outlives the watch.
    ~DeviceWatch() override;

    bool isRunning() const { return m_running; }

public slots:
    void tick();

signals:
    // Globals::TavaniVols gained or lost entries.
    void tavaniVolsChanged();
    // A pass has ended and its result is in the list.
    void passFinished();

private:
    void finishPass();

    QStringList m_seenVolNames;
    QFutureWatcher<DevicePass::Result> m_pass;
    // Set until the result is applied: the future alone ends earlier.
    bool m_running = false;
};
