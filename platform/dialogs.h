#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// The standard dialogs. Windows ask through this interface only, so that
// tests answer for the user and no test ever waits on a modal dialog.
//
// Each dialog belongs to the window that asks (its owner, none for the
// program itself): a question must not belong to a window that may close
// while it is up.
class Dialogs
{
public:
    enum class Icon { None, Information, Warning, Critical, Question };
    enum class Answer { Yes, No, Cancel };

    virtual ~Dialogs() = default;

    // A message box with one OK button.
    virtual void message(QWidget *owner, const QString &text, const QString &title = {}, Icon icon = Icon::None) = 0;
    // Yes, No and Cancel with a question icon.
    virtual Answer askYesNoCancel(QWidget *owner, const QString &text, const QString &title, Answer defaultButton) = 0;
    // fileTypes are registered type names ("TVQ File"); empty means any file.
    // An empty result means the user cancelled.
    virtual QString openFile(QWidget *owner, const QString &folder, const QStringList &fileTypes) = 0;
    virtual QString saveFile(QWidget *owner, const QString &folder, const QString &suggestedName,
                             const QStringList &fileTypes) = 0;
    virtual std::optional<QColor> chooseColor(QWidget *owner, const QColor &initial, const QString &title) = 0;
};
