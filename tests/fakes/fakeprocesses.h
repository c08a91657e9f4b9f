#pragma once

#include "platform/processes.h"

#include <QList>
#include <QMap>

// Records what would have been started; run() answers from a table keyed by
// program name.
class FakeProcesses final : public Processes
{
public:
    struct Call
    {
        enum class Kind { StartDetached, Run, OpenDefault } kind;
        QString program;
        QStringList arguments;
    };

    QList<Call> calls;
    QMap<QString, Result> results;
    bool startSucceeds = true;

    bool startDetached(const QString &program, const QStringList &arguments) override;
    Result run(const QString &program, const QStringList &arguments, int timeoutMs) override;
    bool openWithDefaultApplication(const QString &path) override;
};
