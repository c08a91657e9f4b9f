#pragma once

#include "platform/dialogs.h"

#include <QList>
#include <QQueue>

// Answers dialogs from queues the test fills, and records every dialog shown.
// An empty queue answers as a user who cancels.
class FakeDialogs final : public Dialogs
{
public:
    struct Shown
    {
        enum class Kind { Message, Question, OpenFile, SaveFile, Color } kind;
        QString text;
        QString title;
        QString folder;
        QString suggestedName;
        QStringList fileTypes;
        Icon icon = Icon::None;
        Answer defaultButton = Answer::Cancel;
    };

    QQueue<Answer> answers;
    QQueue<QString> openFileResults;
    QQueue<QString> saveFileResults;
    QQueue<std::optional<QColor>> colorResults;
    QList<Shown> shown;

    QStringList messages() const;

    void message(const QString &text, const QString &title, Icon icon) override;
    Answer askYesNoCancel(const QString &text, const QString &title, Answer defaultButton) override;
    QString openFile(const QString &folder, const QStringList &fileTypes) override;
    QString saveFile(const QString &folder, const QString &suggestedName,
                     const QStringList &fileTypes) override;
    std::optional<QColor> chooseColor(const QColor &initial, const QString &title) override;
};
