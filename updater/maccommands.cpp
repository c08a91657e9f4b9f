/*
 * Builds the macOS copy and eject commands twice over: as a program with an argument list to
 * start, and as shell-escaped text for the log. shellPath keeps that text equal to what a shell
 * would read.
 */
#include "updater/maccommands.h"

namespace {

// Left bare: ASCII letters and digits, the listed punctuation, and every non-ASCII character.
bool needsNoEscape(QChar c)
{
    if (c.unicode() > 0x7F)
        return true; // letters of other scripts mean nothing to the shell
    return c.isLetterOrNumber() || QStringLiteral("_./+,:@%=-").contains(c);
}

} // namespace

namespace MacCommands {

QString shellPath(const QString &path)
{
    QString escaped;
    escaped.reserve(path.size() * 2);
    for (const QChar c : path) {
        // A backslash before a newline is read as a line continuation, so the newline is quoted
        // instead: "a<newline>b" becomes a'<newline>'b.
        if (c == u'\n')
            escaped += QStringLiteral("'\n'"); // a backslash would join the lines
        else if (needsNoEscape(c))
            escaped += c;
        else
            escaped += u'\\' + QString(c);
    }
    return escaped;
}

PlatformCommand copy(const QString &sourcePath, const QString &volumeRoot)
{
    return {QStringLiteral("rsync"),
            {sourcePath, volumeRoot},
            QStringLiteral("rsync ") + shellPath(sourcePath) + u' ' + shellPath(volumeRoot)};
}

PlatformCommand eject(const QString &volumeRoot)
{
    return {QStringLiteral("diskutil"),
            {QStringLiteral("unmount"), volumeRoot},
            QStringLiteral("diskutil unmount ") + shellPath(volumeRoot)};
}

} // namespace MacCommands
