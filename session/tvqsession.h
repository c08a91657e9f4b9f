#pragma once

#include "session/tvqheader.h"
#include "session/tvqsegment.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <memory>
#include <optional>
#include <span>
#include <vector>

class SessionGrid;

// One session file: its whole byte image, the header view and one view per
// segment. Sessions are never edited in place by the windows: every edit
// goes through the grid and Update, which makes a new current session and
// keeps the previous one as an undo snapshot.
class tvqSession : public std::enable_shared_from_this<tvqSession>
{
public:
    using Snapshots = std::vector<std::shared_ptr<tvqSession>>;

    // The undo stack, newest last, without depth limit.
    static Snapshots UndoBuffer;

    // Takes the image as it is; one segment view per counted segment.
    explicit tvqSession(QByteArray image);
    Q_DISABLE_COPY_MOVE(tvqSession)

    const QByteArray &Raw() const { return m_raw; }
    tvqHeader &Header() { return m_header; }
    const tvqHeader &Header() const { return m_header; }
    std::span<tvqSegment> Segments() { return m_segments; }
    std::span<const tvqSegment> Segments() const { return m_segments; }
    const QString &FilePath() const { return m_filePath; }
    void setFilePath(const QString &path) { m_filePath = path; }

    // Word index of segment 0: header word 1 minus 1, wrapping at 0.
    quint64 SegsStart() const { return quint64(headerWord(1)) - 1; }
    // Length in whole seconds: the segments' hundredths summed, rounded down.
    quint32 CalcSessTime() const;
    // Words per record and fields per record, from the format version.
    int SegLength() const { return headerWord(3) < 2 ? 7 : headerWord(3) == 2 ? 12 : 0; }
    int FieldsPerSeg() const { return headerWord(3) < 2 ? 10 : headerWord(3) == 2 ? 20 : 0; }

    // Splits the segment in grid row n into two; only grid texts change, and
    // the caller rebuilds afterwards. Row 0 is never split.
    void SplitSegment(int n, SessionGrid &grid) const;

    // Makes the file the current session and shows it. A file that cannot be
    // a session is refused with a message naming it, and the current session
    // stays.
    static bool Load(const QString &path);
    // Rebuilds the current session from the grid's texts and the header
    // pop-ups; the previous session becomes an undo step when a byte changed.
    static void Update(SessionGrid &grid);
    // Brings back the newest snapshot; false when there is none.
    static bool Undo();
    // The repair of a file whose segment count runs past its records: count
    // only the whole records the image holds, offer to save, start again on
    // the saved file (or the blank template) and quit.
    static void FixAndReload();

    // A file shorter than this, or whose header word 1 is below the minimum,
    // cannot be a session.
    static constexpr qsizetype MinimumFileSize = 12;
    // The segment count is a 16-bit header word.
    static constexpr int MaxSegments = 65535;
    static constexpr quint16 MinimumFirstRecordWord = 7;

private:
    friend class tvqHeader;
    friend class tvqSegment;

    // Little-endian words at a byte offset; nothing outside the image. Every
    // field access passes here, so these stay inline.
    bool holdsWord(quint64 byte) const { return byte < quint64(m_raw.size()) && quint64(m_raw.size()) - byte >= 2; }
    std::optional<quint16> readWord(quint64 byte) const
    {
        return holdsWord(byte) ? std::optional(qFromLittleEndian<quint16>(m_raw.constData() + byte)) : std::nullopt;
    }
    void writeWord(quint64 byte, quint16 value)
    {
        if (holdsWord(byte))
            qToLittleEndian(value, m_raw.data() + byte);
    }
    // A header word beyond the image reads as 0.
    quint16 headerWord(quint8 n) const { return readWord(2 * quint64(n)).value_or(0); }
    // Sizes the image and the views to rows segments. After a change of
    // record length the records start from zeros, so no byte of another
    // record survives in a field the grid leaves empty.
    void resizeToSegments(int rows, bool recordsRelaid);
    // How many whole records the image holds after the header.
    quint64 wholeRecords() const;
    // Runs FixAndReload once, from the event loop, while this session is
    // still the current one.
    void requestRepair();

    QByteArray m_raw;
    tvqHeader m_header;
    std::vector<tvqSegment> m_segments;
    QString m_filePath;
    bool m_repairRequested = false;
};
