#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Starting other programs. Always an argument list, never a shell string,
// so no file or volume name can change what runs.
class Processes
{
public:
    struct Result
    {
        bool started = false;
        int exitCode = -1;
        QByteArray output; // standard output followed by standard error
    };

    virtual ~Processes() = default;

    // Starts the program and does not wait for it.
    virtual bool startDetached(const QString &program, const QStringList &arguments) = 0;
    // Runs the program to its end (or until timeoutMs) and returns its output.
    virtual Result run(const QString &program, const QStringList &arguments, int timeoutMs) = 0;
    // Opens the file with the desktop's default application for its type.
    virtual bool openWithDefaultApplication(const QString &path) = 0;
};
