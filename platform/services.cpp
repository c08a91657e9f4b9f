/*
 * Holds one process-wide instance of each platform service in a function-local static, owned
 * through unique_ptr. Each accessor aborts the program when its service is asked for before a
 * setter installed it, so installation must come before first use. A setter replaces and destroys
 * the previous instance.
 */
#include "platform/services.h"

#include "platform/dialogs.h"
#include "platform/processes.h"
#include "platform/volumes.h"
#include "platform/watcheddialogs.h"

#include <QtGlobal>

namespace {

struct Installed
{
    std::unique_ptr<Dialogs> dialogs;
    std::unique_ptr<Processes> processes;
    std::unique_ptr<Volumes> volumes;
};

Installed &installed()
{
    static Installed services;
    return services;
}

template <typename T>
T &require(const std::unique_ptr<T> &service, const char *name)
{
    // qFatal ends the program, so the dereference below only runs on an installed service.
    if (!service)
        qFatal("platform service %s used before it was installed", name);
    return *service;
}

} // namespace

namespace Services {

Dialogs &dialogs()
{
    return require(installed().dialogs, "Dialogs");
}
Processes &processes()
{
    return require(installed().processes, "Processes");
}
Volumes &volumes()
{
    return require(installed().volumes, "Volumes");
}

void setDialogs(std::unique_ptr<Dialogs> dialogs)
{
    // Each installed Dialogs is wrapped in WatchedDialogs so ModalWatch sees its dialogs; a null
    // pointer uninstalls the service.
    installed().dialogs = dialogs ? std::make_unique<WatchedDialogs>(std::move(dialogs)) : nullptr;
}
void setProcesses(std::unique_ptr<Processes> processes)
{
    installed().processes = std::move(processes);
}
void setVolumes(std::unique_ptr<Volumes> volumes)
{
    installed().volumes = std::move(volumes);
}

void reset()
{
    // Assigning an empty Installed destroys all three services, and references taken earlier
    // dangle after this.
    installed() = {};
}

} // namespace Services
