#include "session/tvqheader.h"

#include "platform/format.h"
#include "session/tvqsession.h"

#include <optional>

tvqHeader::tvqHeader(tvqSession &session)
    : m_session(&session)
{}

quint16 tvqHeader::Value(quint8 n) const
{
    return m_session->headerWord(n);
}

void tvqHeader::setValue(quint8 n, quint16 value)
{
    m_session->writeWord(2 * quint64(n), value);
}

QString tvqHeader::ValAsString(quint8 n) const
{
    switch (n) {
    case 0:
    case 1:
    case 2:
    case 3: return QString::number(Value(n));
    case 4: return NameTables::nameAt(CCMNames, Value(n));
    case 5: return NameTables::nameAt(GCSNames, Value(n));
    default: return {};
    }
}

void tvqHeader::setValAsString(quint8 n, QAnyStringView text)
{
    std::optional<quint16> value;
    switch (n) {
    case 2: value = quint16(Format::leadingNumber(text).truncated()); break;
    case 4: value = NameTables::indexOf(CCMNames, text); break;
    case 5: value = NameTables::indexOf(GCSNames, text); break;
    default: break;
    }
    if (value && *value < 100)
        setValue(n, *value);
}
