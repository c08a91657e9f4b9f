/*
 * Forwards every dialog call to the owned inner Dialogs while a ModalWatch::Running object lives
 * on the stack, so the watch's notice is scoped to that one call. Services builds one only from a
 * non-null inner pointer, and this code does not check for null itself.
 */
#include "platform/watcheddialogs.h"

#include "platform/modalwatch.h"

WatchedDialogs::WatchedDialogs(std::unique_ptr<Dialogs> dialogs)
    : m_dialogs(std::move(dialogs))
{}

void WatchedDialogs::message(QWidget *owner, const QString &text, const QString &title, Icon icon)
{
    // Declared before the forwarded call, so the watch's notice spans the whole dialog and ends
    // when this scope exits.
    const ModalWatch::Running shown;
    m_dialogs->message(owner, text, title, icon);
}

Dialogs::Answer WatchedDialogs::askYesNoCancel(QWidget *owner, const QString &text, const QString &title,
                                               Answer defaultButton)
{
    const ModalWatch::Running shown;
    return m_dialogs->askYesNoCancel(owner, text, title, defaultButton);
}

QString WatchedDialogs::openFile(QWidget *owner, const QString &folder, const QStringList &fileTypes)
{
    const ModalWatch::Running shown;
    return m_dialogs->openFile(owner, folder, fileTypes);
}

QString WatchedDialogs::saveFile(QWidget *owner, const QString &folder, const QString &suggestedName,
                                 const QStringList &fileTypes)
{
    const ModalWatch::Running shown;
    return m_dialogs->saveFile(owner, folder, suggestedName, fileTypes);
}

std::optional<QColor> WatchedDialogs::chooseColor(QWidget *owner, const QColor &initial, const QString &title)
{
    const ModalWatch::Running shown;
    return m_dialogs->chooseColor(owner, initial, title);
}
