#pragma once

#include "session/sessionwindow.h"

#include <QList>
#include <QQueue>

// The main window as the session model sees it: pop-up choices the test sets,
// and a record of everything the model asked for. Save writes the current
// session to the next queued path, or answers as a user who cancels.
class FakeSessionWindow final : public SessionWindow
{
public:
    int version = 1;          // "2"
    int colorControlMode = 0;
    int globalColorSet = 0;

    bool contentsChanged = false;
    int initializations = 0;
    int saves = 0;
    QQueue<QString> savePaths;
    QStringList messages;
    QList<QStringList> relaunches;
    int quits = 0;

    int versionIndex() const override { return version; }
    int colorControlModeIndex() const override { return colorControlMode; }
    int globalColorSetIndex() const override { return globalColorSet; }
    void setContentsChanged(bool changed) override { contentsChanged = changed; }
    void Initialize() override { ++initializations; }
    bool Save() override;
    void showMessage(const QString &text) override { messages.append(text); }
    void relaunch(const QStringList &arguments) override { relaunches.append(arguments); }
    void quit() override { ++quits; }
};
