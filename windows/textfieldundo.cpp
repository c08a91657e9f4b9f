/*
 * Filters events on the window and every widget below it, including widgets added later, and
 * withholds the Undo key's shortcut override from line edits that have nothing left to undo.
 */
#include "windows/textfieldundo.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

TextFieldUndo::TextFieldUndo(QWidget *window)
    : QObject(window)
{
    watchFieldsIn(window);
}

void TextFieldUndo::watchFieldsIn(QObject *object)
{
    // The filter goes on every widget, not only line edits, so that each one's ChildAdded events
    // reach it and new descendants get watched too.
    object->installEventFilter(this);
    for (QObject *child : object->children()) {
        if (child->isWidgetType())
            watchFieldsIn(child);
    }
}

bool TextFieldUndo::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ChildAdded) {
        if (QObject *child = static_cast<QChildEvent *>(event)->child(); child->isWidgetType())
            watchFieldsIn(child);
    } else if (event->type() == QEvent::ShortcutOverride) {
        // Left unaccepted, the key goes on to the shortcut of the Undo command.
        auto *field = qobject_cast<QLineEdit *>(watched);
        if (field && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Undo) && !field->isUndoAvailable())
            return true;
    }
    return QObject::eventFilter(watched, event);
}
