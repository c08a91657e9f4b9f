#pragma once

#include <QString>
#include <QStringList>

// What the session model needs of the main window: the header pop-ups'
// choices, the unsaved-changes flag, saving, and the repair path's messages,
// relaunch and quit.
class SessionWindow
{
public:
    virtual ~SessionWindow() = default;

    // Selected rows of the version, colour control mode and global colour
    // set pop-ups; -1 when nothing is selected.
    virtual int versionIndex() const = 0;
    virtual int colorControlModeIndex() const = 0;
    virtual int globalColorSetIndex() const = 0;

    virtual void setContentsChanged(bool changed) = 0;
    // Fills the header pop-ups and shows the current session.
    virtual void Initialize() = 0;
    // Asks for a file and writes the current session there; false when the
    // user cancelled.
    virtual bool Save() = 0;

    virtual void showMessage(const QString &text) = 0;
    // Starts another instance of this program with the given arguments.
    virtual void relaunch(const QStringList &arguments) = 0;
    // Asks the program to quit; the unsaved-changes question still applies.
    virtual void quit() = 0;
};
