/*
 * Only the number constructor sets m_isNumber; a default or named FieldText has view() read
 * m_name.
 */
#include "session/fieldtext.h"

FieldText::FieldText(const FormattedNumber &number)
    : m_number(number)
    , m_isNumber(true)
{}

FieldText::FieldText(QLatin1StringView name)
    : m_name(name)
{}
