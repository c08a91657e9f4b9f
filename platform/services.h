#pragma once

#include <memory>

class Dialogs;
class Processes;
class Volumes;

// The process-wide platform services. Programs install the real ones at
// start-up; tests install fakes and reset them afterwards.
namespace Services {

Dialogs &dialogs();
Processes &processes();
Volumes &volumes();

// The dialogs are watched: ModalWatch knows while one of them is up.
void setDialogs(std::unique_ptr<Dialogs> dialogs);
void setProcesses(std::unique_ptr<Processes> processes);
void setVolumes(std::unique_ptr<Volumes> volumes);

// Drops every installed service.
void reset();

} // namespace Services
