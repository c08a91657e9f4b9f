#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// Readable failure messages and test parameters for Qt strings. The build
// puts this before every test source (tests/support/CMakeLists.txt): a type
// printed one way in one file and another way in the next would break the
// one-definition rule.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &texts, std::ostream *out)
{
    *out << '{' << texts.join(QStringLiteral(", ")).toStdString() << '}';
}
