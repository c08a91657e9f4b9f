/*
 * Splits a key press or input-method commit that carries several characters into one event per
 * character. Each piece is sent straight to the field, so the field handles them in order before
 * the caller drops the original. Characters are counted in code points, not UTF-16 units.
 */
#include "platform/characterwiseinput.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>

namespace {

QStringList charactersOf(const QString &text)
{
    QStringList characters;
    // toUcs4 yields code points, so a character made of a surrogate pair stays one entry.
    for (char32_t codePoint : text.toUcs4())
        characters << QString::fromUcs4(&codePoint, 1);
    return characters;
}

} // namespace

bool handOnCharacterwise(QLineEdit *field, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QStringList characters = charactersOf(key->text());
        // With zero or one character the field takes the event unchanged, and so does each
        // single-character event this function sends if it comes back here.
        if (characters.size() < 2)
            return false;
        for (const QString &character : characters) {
            QKeyEvent single(QEvent::KeyPress, Qt::Key_unknown, key->modifiers(), character);
            QCoreApplication::sendEvent(field, &single);
        }
        return true;
    }
    if (event->type() == QEvent::InputMethod) {
        const auto *input = static_cast<QInputMethodEvent *>(event);
        const QStringList characters = charactersOf(input->commitString());
        // A commit that replaces text around the caret goes on whole.
        if (characters.size() < 2 || input->replacementStart() != 0 || input->replacementLength() != 0)
            return false;
        for (const QString &character : characters) {
            // What the input method goes on composing comes with the last.
            const bool last = &character == &characters.last();
            QInputMethodEvent single(last ? input->preeditString() : QString(),
                                     last ? input->attributes() : QList<QInputMethodEvent::Attribute>());
            single.setCommitString(character);
            QCoreApplication::sendEvent(field, &single);
        }
        return true;
    }
    return false;
}
