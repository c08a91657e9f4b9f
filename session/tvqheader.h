#pragma once

#include "session/nametables.h"

#include <QAnyStringView>
#include <QLatin1StringView>
#include <QString>

#include <array>

class tvqSession;

// View of the header words of a session's image: 0 segment count, 1 first
// record word plus one, 2 length in seconds, 3 format version, 4 colour
// control mode, 5 global colour set.
class tvqHeader
{
public:
    static constexpr std::array CCMNames{
        QLatin1StringView("Set on Tavani During Playback"),
        QLatin1StringView("Global ColorSet (Inital)"),
        QLatin1StringView("ColorSet per Segment"),
        QLatin1StringView("RGB values per Segment"),
    };
    static constexpr std::array GCSNames = NameTables::ColorSets;

    explicit tvqHeader(tvqSession &session);

    // A word beyond the image reads as 0; writing it does nothing.
    quint16 Value(quint8 n) const;
    void setValue(quint8 n, quint16 value);

    // Words 0-3 as decimal digits, 4 and 5 by name; empty for other words
    // and for an index past its table.
    QString ValAsString(quint8 n) const;
    // Word 2 from its leading number, 4 and 5 from a name; only values
    // below 100 are stored.
    void setValAsString(quint8 n, QAnyStringView text);

private:
    tvqSession *m_session;
};
