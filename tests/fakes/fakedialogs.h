#pragma once

#include "platform/dialogs.h"

#include <QList>
#include <QPointer>
#include <QQueue>
#include <QWidget>

#include <functional>

// Answers dialogs from queues the test fills, and records every dialog shown.
// An empty queue answers as a user who cancels. whileShown runs while a
// dialog is up, as the event loop of a modal dialog would run.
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
        QPointer<QWidget> owner;
    };

    QQueue<Answer> answers;
    QQueue<QString> openFileResults;
    QQueue<QString> saveFileResults;
    QQueue<std::optional<QColor>> colorResults;
    QList<Shown> shown;
    std::function<void(const Shown &)> whileShown;
    // The most dialogs up at once: more than one means one was shown over
    // another.
    int deepestNesting = 0;

    QStringList messages() const;

    void message(QWidget *owner, const QString &text, const QString &title, Icon icon) override;
    Answer askYesNoCancel(QWidget *owner, const QString &text, const QString &title, Answer defaultButton) override;
    QString openFile(QWidget *owner, const QString &folder, const QStringList &fileTypes) override;
    QString saveFile(QWidget *owner, const QString &folder, const QString &suggestedName,
                     const QStringList &fileTypes) override;
    std::optional<QColor> chooseColor(QWidget *owner, const QColor &initial, const QString &title) override;

private:
    void show(Shown dialog);

    int m_nesting = 0;
};
