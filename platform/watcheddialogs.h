#pragma once

#include "platform/dialogs.h"

#include <memory>

// Dialogs that tell the modal watch while each of them is up, whichever
// dialogs show them: the system's or a test's.
class WatchedDialogs final : public Dialogs
{
public:
    explicit WatchedDialogs(std::unique_ptr<Dialogs> dialogs);

    void message(QWidget *owner, const QString &text, const QString &title, Icon icon) override;
    Answer askYesNoCancel(QWidget *owner, const QString &text, const QString &title, Answer defaultButton) override;
    QString openFile(QWidget *owner, const QString &folder, const QStringList &fileTypes) override;
    QString saveFile(QWidget *owner, const QString &folder, const QString &suggestedName,
                     const QStringList &fileTypes) override;
    std::optional<QColor> chooseColor(QWidget *owner, const QColor &initial, const QString &title) override;

private:
    std::unique_ptr<Dialogs> m_dialogs;
};
