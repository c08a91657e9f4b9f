#pragma once

#include "platform/dialogs.h"

// The standard dialogs of Qt, parented to the active window.
class QtDialogs final : public Dialogs
{
public:
    void message(const QString &text, const QString &title, Icon icon) override;
    Answer askYesNoCancel(const QString &text, const QString &title, Answer defaultButton) override;
    QString openFile(const QString &folder, const QStringList &fileTypes) override;
    QString saveFile(const QString &folder, const QString &suggestedName,
                     const QStringList &fileTypes) override;
    std::optional<QColor> chooseColor(const QColor &initial, const QString &title) override;
};
