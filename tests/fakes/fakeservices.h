#pragma once

#include "tests/fakes/fakedialogs.h"
#include "tests/fakes/fakeprocesses.h"
#include "tests/fakes/fakevolumes.h"

// Installs fake dialogs, processes and volumes while it lives, and drops
// every installed service when it goes.
class FakeServices
{
public:
    FakeServices();
    ~FakeServices();
    FakeServices(const FakeServices &) = delete;
    FakeServices &operator=(const FakeServices &) = delete;

    FakeDialogs &dialogs;
    FakeProcesses &processes;
    FakeVolumes &volumes;
};
