#pragma once

class QEvent;
class QLineEdit;

// Text that reaches a field in one piece (keys that arrive together, an input
// method's commit) is handed on to it a character at a time, as typed keys
// are: the field's validator weighs a whole insertion, so a character it
// refuses would take every character that came with it. True when event
// brought several characters and was handed on so; the caller's filter then
// drops it.
bool handOnCharacterwise(QLineEdit *field, QEvent *event);
