#pragma once

#include "session/fieldtext.h"
#include "session/nametables.h"
#include "session/segmentfield.h"

#include <QAnyStringView>
#include <QLatin1StringView>
#include <QString>

#include <array>
#include <optional>

class tvqSession;

// View of one segment record of a session's image. Fields 0-3 are words of
// hundredths, the rest bytes: percentages, waveform indexes (10-12) and the
// colour-set index (16).
class tvqSegment
{
public:
    static constexpr std::array WFNames = NameTables::Waveforms;
    static constexpr std::array CSNames = NameTables::ColorSets;

    tvqSegment(tvqSession &session, int segNum);

    int SegNum() const { return m_segNum; }

    // A field whose word lies beyond the image reads as 0.
    quint16 Value(quint8 field) const;
    // Values outside the field's range are ignored.
    void setValue(quint8 field, quint32 value);

    // The display text ("9.05", "50%", "Square"); empty for a field the
    // record does not hold and for an index past its name table.
    FieldText text(quint8 field) const;
    QString ValAsString(quint8 field) const { return text(field).toString(); }
    // Reads a display text back into the field; never writes a field the
    // record does not hold.
    void setValAsString(quint8 field, QAnyStringView text);

    // The display text of a stored value of field.
    static FieldText textOf(int field, quint16 value);
    // The value a display text stores in field, given what the field holds
    // now; nothing when the text stores nothing (a negative number, a value
    // out of range, an empty text over an index past its table).
    static std::optional<quint16> valueOf(int field, QAnyStringView text, quint16 stored);
    // Whether value fits field: a word, a byte or an index into its names.
    static bool inRange(int field, quint32 value);

private:
    tvqSession *m_session;
    int m_segNum;
};
