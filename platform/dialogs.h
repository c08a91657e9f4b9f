#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

// The standard dialogs. Windows ask through this interface only, so that
// tests answer for the user and no test ever waits on a modal dialog.
class Dialogs
{
public:
    enum class Icon { None, Information, Warning, Critical, Question };
    enum class Answer { Yes, No, Cancel };

    virtual ~Dialogs() = default;

    // A message box with one OK button.
    virtual void message(const QString &text, const QString &title = {}, Icon icon = Icon::None) = 0;
    // Yes, No and Cancel with a question icon.
    virtual Answer askYesNoCancel(const QString &text, const QString &title, Answer defaultButton) = 0;
    // fileTypes are registered type names ("TVQ File"); empty means any file.
    // An empty result means the user cancelled.
    virtual QString openFile(const QString &folder, const QStringList &fileTypes) = 0;
    virtual QString saveFile(const QString &folder, const QString &suggestedName,
                             const QStringList &fileTypes) = 0;
    virtual std::optional<QColor> chooseColor(const QColor &initial, const QString &title) = 0;
};
