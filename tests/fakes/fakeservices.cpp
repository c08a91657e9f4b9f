/*
 * Creates each fake, installs it as the process-wide service and keeps a reference to it. Tests
 * edit the fakes while the code under test reaches them through Services, and the destructor
 * resets every service.
 */
#include "tests/fakes/fakeservices.h"

#include "platform/services.h"

namespace {

template <typename Fake, typename Install>
Fake &install(Install setter)
{
    auto fake = std::make_unique<Fake>();
    // The reference is taken before ownership moves into setter.
    Fake &installed = *fake;
    setter(std::move(fake));
    return installed;
}

} // namespace

FakeServices::FakeServices()
    : dialogs(install<FakeDialogs>(Services::setDialogs))
    , processes(install<FakeProcesses>(Services::setProcesses))
    , volumes(install<FakeVolumes>(Services::setVolumes))
{}

FakeServices::~FakeServices()
{
    Services::reset();
}
