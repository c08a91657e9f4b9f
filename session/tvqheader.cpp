/*
 * Gives a view of a session's header words through a pointer to that session, so the session must
 * outlive the view. Reads and writes go to the session by word. The colour control mode and global
 * colour set are converted to and from names in CCMNames and GCSNames.
 */
#include "session/tvqheader.h"

#include "platform/format.h"
#include "session/tvqsession.h"

#include <optional>

tvqHeader::tvqHeader(tvqSession &session)
    : m_session(&session)
{}

// Any word number, named or not, lies where a named one would.
quint16 tvqHeader::Value(quint8 n) const
{
    return m_session->headerWord(HeaderWord(n));
}

void tvqHeader::setValue(quint8 n, quint16 value)
{
    // Writes at the word's byte offset in the image.
    m_session->writeWord(byteOffset(HeaderWord(n)), value);
}

QString tvqHeader::ValAsString(quint8 n) const
{
    switch (HeaderWord(n)) {
    case HeaderWord::Count:
    case HeaderWord::FirstRecord:
    case HeaderWord::Length:
    case HeaderWord::Version: return QString::number(Value(n));
    case HeaderWord::ColorControlMode: return NameTables::nameAt(CCMNames, Value(n));
    case HeaderWord::GlobalColorSet: return NameTables::nameAt(GCSNames, Value(n));
    }
    // A word number with no case in the switch reads as an empty string.
    return {};
}

void tvqHeader::setValAsString(quint8 n, QAnyStringView text)
{
    std::optional<quint16> value;
    switch (HeaderWord(n)) {
    // The length comes from the truncated leading number cast to quint16. Count, first record and
    // version are never set from text.
    case HeaderWord::Length: value = quint16(Format::leadingNumber(text).truncated()); break;
    case HeaderWord::ColorControlMode: value = NameTables::indexOf(CCMNames, text); break;
    case HeaderWord::GlobalColorSet: value = NameTables::indexOf(GCSNames, text); break;
    default: break;
    }
    // Nothing is written when no value came out of the switch or the value is 100 or more.
    if (value && *value < 100)
        setValue(n, *value);
}
