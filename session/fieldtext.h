#pragma once

#include "platform/format.h"

#include <QLatin1StringView>
#include <QString>

// A field's display text without a heap allocation: either a number formatted
// into a small buffer or a name from a static table.
class FieldText
{
public:
    FieldText() = default;
    explicit FieldText(const FormattedNumber &number);
    explicit FieldText(QLatin1StringView name);

    QLatin1StringView view() const { return m_isNumber ? m_number.view() : m_name; }
    QString toString() const { return QString(view()); }

private:
    FormattedNumber m_number;
    QLatin1StringView m_name;
    bool m_isNumber = false;
};
