#pragma once

#include <QObject>

class QWidget;

// Ctrl+Z in a text field undoes what was typed there; a field with nothing
// of its own to undo passes it on to the window's Undo command, so the
// session's undo stays within the keyboard's reach while a cell edit is open.
class TextFieldUndo : public QObject
{
    Q_OBJECT

public:
    // Watches every text field within window, now and to come.
    explicit TextFieldUndo(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchFieldsIn(QObject *object);
};
