/*
 * The Processes service backed by Qt: QProcess starts and runs programs, and QDesktopServices
 * opens files.
 */
#pragma once

#include "platform/processes.h"

class QtProcesses final : public Processes
{
public:
    bool startDetached(const QString &program, const QStringList &arguments) override;
    Result run(const QString &program, const QStringList &arguments, int timeoutMs) override;
    bool openWithDefaultApplication(const QString &path) override;
};
