#pragma once

#include "session/headerword.h"
#include "session/nametables.h"

#include <QAnyStringView>
#include <QLatin1StringView>
#include <QString>

#include <array>

class tvqSession;

// View of the header words of a session's image (HeaderWord), addressed by
// number or by name.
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
    quint16 Value(HeaderWord word) const { return Value(quint8(word)); }
    void setValue(HeaderWord word, quint16 value) { setValue(quint8(word), value); }

    // The count, first record, length and version as decimal digits, the
    // colour control mode and global colour set by name; empty for other
    // words and for an index past its table.
    QString ValAsString(quint8 n) const;
    QString ValAsString(HeaderWord word) const { return ValAsString(quint8(word)); }
    // The length from its leading number, the colour control mode and global
    // colour set from a name; only values below 100 are stored.
    void setValAsString(quint8 n, QAnyStringView text);

    // The version as the editor shows and writes it: 2 for version 2, 1 for
    // any other word.
    quint16 shownVersion() const { return Value(HeaderWord::Version) == 2 ? 2 : 1; }

private:
    tvqSession *m_session;
};
