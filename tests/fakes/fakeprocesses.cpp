/*
 * Appends every start, run and open request to calls in order. run answers from results by program
 * name, and a name with no entry gets a default-constructed Result.
 */
#include "tests/fakes/fakeprocesses.h"

bool FakeProcesses::startDetached(const QString &program, const QStringList &arguments)
{
    calls.append({Call::Kind::StartDetached, program, arguments});
    return startSucceeds;
}

Processes::Result FakeProcesses::run(const QString &program, const QStringList &arguments, int)
{
    calls.append({Call::Kind::Run, program, arguments});
    return results.value(program);
}

bool FakeProcesses::openWithDefaultApplication(const QString &path)
{
    // The opened path is stored in the program field.
    calls.append({Call::Kind::OpenDefault, path, {}});
    return startSucceeds;
}
