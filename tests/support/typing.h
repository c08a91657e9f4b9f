#pragma once

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <ostream>

// Ways typed text reaches a field: key by key, as several keys in one event,
// or as an input method's commit.
struct Typing
{
    const char *name;
    std::function<void(QLineEdit *field, const QString &text)> type;
};

inline void PrintTo(const Typing &typing, std::ostream *out)
{
    *out << typing.name;
}

inline const Typing Typings[] = {
    {"OneKeyAtATime", [](QLineEdit *field, const QString &text) { QTest::keyClicks(field, text); }},
    {"KeysTogether",
     [](QLineEdit *field, const QString &text) {
         QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, text, Qt::NoModifier);
     }},
    {"InputMethodCommit",
     [](QLineEdit *field, const QString &text) {
         QInputMethodEvent commit;
         commit.setCommitString(text);
         QApplication::sendEvent(field, &commit);
     }},
};
