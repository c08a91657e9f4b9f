#include "tests/fakes/failingdisksync.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>

namespace {

int &syncError()
{
    static int error = 0;
    return error;
}

} // namespace

FailingDiskSync::FailingDiskSync(int error)
    : m_previous(syncError())
{
    syncError() = error;
}

FailingDiskSync::~FailingDiskSync()
{
    syncError() = m_previous;
}

// Takes the place of the C library's fsync in the program that links this.
extern "C" int fsync(int handle)
{
    if (syncError() != 0) {
        errno = syncError();
        return -1;
    }
    using Sync = int (*)(int);
    static const auto systemSync = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fsync"));
    return systemSync(handle);
}
