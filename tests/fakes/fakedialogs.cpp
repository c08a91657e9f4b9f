#include "tests/fakes/fakedialogs.h"

QStringList FakeDialogs::messages() const
{
    QStringList texts;
    for (const Shown &dialog : shown) {
        if (dialog.kind == Shown::Kind::Message)
            texts << dialog.text;
    }
    return texts;
}

void FakeDialogs::message(const QString &text, const QString &title, Icon icon)
{
    shown.append({Shown::Kind::Message, text, title, {}, {}, {}, icon});
}

Dialogs::Answer FakeDialogs::askYesNoCancel(const QString &text, const QString &title, Answer defaultButton)
{
    shown.append({Shown::Kind::Question, text, title, {}, {}, {}, Icon::Question, defaultButton});
    return answers.isEmpty() ? Answer::Cancel : answers.dequeue();
}

QString FakeDialogs::openFile(const QString &folder, const QStringList &fileTypes)
{
    shown.append({Shown::Kind::OpenFile, {}, {}, folder, {}, fileTypes});
    return openFileResults.isEmpty() ? QString() : openFileResults.dequeue();
}

QString FakeDialogs::saveFile(const QString &folder, const QString &suggestedName, const QStringList &fileTypes)
{
    shown.append({Shown::Kind::SaveFile, {}, {}, folder, suggestedName, fileTypes});
    return saveFileResults.isEmpty() ? QString() : saveFileResults.dequeue();
}

std::optional<QColor> FakeDialogs::chooseColor(const QColor &initial, const QString &title)
{
    shown.append({Shown::Kind::Color, initial.name(), title, {}, {}, {}});
    return colorResults.isEmpty() ? std::nullopt : colorResults.dequeue();
}
