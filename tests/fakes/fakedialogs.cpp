/*
 * Records each dialog call as a Shown entry and answers it from the matching queue, falling back
 * to a cancel-like default when that queue is empty. Every call goes through show, which logs the
 * dialog, tracks how many are up at once and runs whileShown before returning. This lets a test
 * act, or open another dialog, while one is still up.
 */
#include "tests/fakes/fakedialogs.h"

#include <algorithm>

QStringList FakeDialogs::messages() const
{
    QStringList texts;
    for (const Shown &dialog : shown) {
        if (dialog.kind == Shown::Kind::Message)
            texts << dialog.text;
    }
    return texts;
}

void FakeDialogs::show(Shown dialog)
{
    shown.append(dialog);
    // Incremented before the max, so a first dialog makes this 1 and a dialog opened from
    // whileShown makes it 2.
    deepestNesting = std::max(deepestNesting, ++m_nesting);
    if (whileShown)
        whileShown(dialog);
    --m_nesting;
}

void FakeDialogs::message(QWidget *owner, const QString &text, const QString &title, Icon icon)
{
    // A message takes no answer; Cancel only fills the field.
    show({Shown::Kind::Message, text, title, {}, {}, {}, icon, Answer::Cancel, owner});
}

Dialogs::Answer FakeDialogs::askYesNoCancel(QWidget *owner, const QString &text, const QString &title,
                                            Answer defaultButton)
{
    show({Shown::Kind::Question, text, title, {}, {}, {}, Icon::Question, defaultButton, owner});
    // The answer is dequeued only after show returns, so a question opened from whileShown takes
    // the front answer first.
    return answers.isEmpty() ? Answer::Cancel : answers.dequeue();
}

QString FakeDialogs::openFile(QWidget *owner, const QString &folder, const QStringList &fileTypes)
{
    show({Shown::Kind::OpenFile, {}, {}, folder, {}, fileTypes, Icon::None, Answer::Cancel, owner});
    return openFileResults.isEmpty() ? QString() : openFileResults.dequeue();
}

QString FakeDialogs::saveFile(QWidget *owner, const QString &folder, const QString &suggestedName,
                              const QStringList &fileTypes)
{
    show({Shown::Kind::SaveFile, {}, {}, folder, suggestedName, fileTypes, Icon::None, Answer::Cancel, owner});
    return saveFileResults.isEmpty() ? QString() : saveFileResults.dequeue();
}

std::optional<QColor> FakeDialogs::chooseColor(QWidget *owner, const QColor &initial, const QString &title)
{
    // The colour dialog records the initial colour's name in the text field.
    show({Shown::Kind::Color, initial.name(), title, {}, {}, {}, Icon::None, Answer::Cancel, owner});
    return colorResults.isEmpty() ? std::nullopt : colorResults.dequeue();
}
