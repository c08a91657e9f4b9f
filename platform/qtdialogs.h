#pragma once

#include "platform/dialogs.h"

// The standard dialogs of Qt, parented to their owner, or to the active
// window when they have none. A dialog whose owner goes while it is up ends
// as cancelled instead of taking the program down with it.
class QtDialogs final : public Dialogs
{
public:
    void message(QWidget *owner, const QString &text, const QString &title, Icon icon) override;
    Answer askYesNoCancel(QWidget *owner, const QString &text, const QString &title, Answer defaultButton) override;
    QString openFile(QWidget *owner, const QString &folder, const QStringList &fileTypes) override;
    QString saveFile(QWidget *owner, const QString &folder, const QString &suggestedName,
                     const QStringList &fileTypes) override;
    std::optional<QColor> chooseColor(QWidget *owner, const QColor &initial, const QString &title) override;
};
