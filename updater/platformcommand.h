#pragma once

#include "platform/processes.h"

#include <QString>
#include <QStringList>

// One command of the updater: the program and arguments it is started with,
// and the command line it stands for, as a user would type it.
struct PlatformCommand
{
    QString program;
    QStringList arguments;
    QString text;

    // Runs the command to its end, by default however long it takes; a
    // command that cannot start says so in its output.
    Processes::Result run(int timeoutMs = -1) const;
};

// Exit code 0 of a command that started and was not killed.
bool succeeded(const Processes::Result &result);
