#pragma once

#include "session/shelvedfields.h"
#include "session/tvqsession.h"
#include "session/typedtexts.h"
#include "session/undohistory.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// One open session as the editor holds it: the byte image (the truth), the
// texts the user typed that the image does not hold, the undo steps, the
// unsaved-changes flag and the file. Every edit is bracketed by editStart()
// and editEnd(); the end rebuilds once, which brings every field to the form
// its text gives, writes the header and makes one undo step when a byte
// changed.
//
// Cells are addressed by row (the segment number) and field; which display
// column shows a field is the grid's business, except that a rebuild writes
// only the fields shown in the first FieldsPerSeg columns (columnFields()):
// the others keep their values, also when the records change length.
class SessionDocument : public QObject
{
    Q_OBJECT

public:
    struct CellText
    {
        int row = 0;
        int field = 0;
        QString text;
    };

    explicit SessionDocument(QObject *parent = nullptr);
    ~SessionDocument() override;

    // --- what the document holds

    // Whether a session file was loaded.
    bool isOpen() const { return m_open; }
    const tvqSession &session() const { return m_session; }
    const QString &filePath() const { return m_filePath; }
    // The unsaved-changes flag, as edits, undo, load and save leave it; each
    // of them signals changed().
    bool isModified() const { return m_modified; }
    int rowCount() const { return m_rows; }
    int fieldsPerSegment() const { return m_session.FieldsPerSeg(); }

    // The text of a cell: what was typed there while the image does not hold
    // it, else the stored value formatted; empty for a field the records do
    // not hold and no value was shelved for.
    QString text(int row, int field) const;
    // The stored value of a field the records hold.
    std::optional<quint16> storedValue(int row, int field) const;

    int undoCount() const { return m_undo.size(); }
    // The text of a cell in the newest undo step, when that step has the row.
    std::optional<QString> snapshotText(int row, int field) const;
    // The image the next undo brings back; empty without undo steps.
    QByteArray newestUndoImage() const { return m_undo.newestImage(m_session.Raw()); }
    // Bytes held by the undo steps.
    qsizetype undoCost() const { return m_undo.cost(); }

    // The field each display column shows (-1 for the segment numbers).
    const QList<int> &columnFields() const { return m_columnFields; }
    void setColumnFields(const QList<int> &fields) { m_columnFields = fields; }
    // Whether field shows in one of the first FieldsPerSeg columns.
    bool isFieldShown(int field) const;

    // --- edits; each but load and undo is one bracket, rebuilt once at its end

    // Makes the file the session; the reason when it cannot be one, and the
    // session stays as it was. Undo steps of other files stay.
    std::optional<QString> load(const QString &path);
    void setTexts(const QList<CellText> &texts);
    // A copy of the last segment after it (a segment of zeros when there is
    // none).
    void appendSegment();
    void removeSegments(QList<int> rows);
    // The rows move to stand before row before; with copies, a copy of each
    // stays at its old index, counted in the new order.
    void moveSegments(QList<int> rows, int before, bool leaveCopies);
    // Splits each row (never row 0) into two that share its time; the new
    // first half takes the midpoint of the numbers of the segments around it.
    // Gives the rows of the halves.
    QList<int> splitSegments(QList<int> rows);
    // Stretches every segment time so the session lasts length seconds. Gives
    // the rows whose time would not fit and were left as they were; nothing
    // when the session is shorter than a second or shows no times.
    std::optional<QList<int>> rescaleTimes(quint16 length);
    void setVersion(quint16 version);
    void setColorControlMode(quint16 mode);
    void setGlobalColorSet(quint16 set);
    // An edit of nothing: the rows and texts as they stand, rebuilt.
    void rebuild();
    // Brings back the newest undo step: its image and its file. False when
    // there is none.
    bool undo();

    // --- outside the edits

    // The session was written to path.
    void markSaved(const QString &path);
    // A header counting more segments than the file holds: the count becomes
    // the number of whole records. Makes no undo step; a session whose
    // records hold every counted segment stays as it is.
    void repair();

signals:
    // Everything is new (load, undo, a scattered removal): rows, texts, header.
    void aboutToReset();
    void reset();
    void rowsAboutToBeInserted(int first, int last);
    void rowsInserted(int first, int last);
    void rowsAboutToBeRemoved(int first, int last);
    void rowsRemoved(int first, int last);
    void rowsAboutToMove();
    // newRowOf[i] is where row i stands now.
    void rowsMoved(const QList<int> &newRowOf);
    // A rebuild ran: every cell may read otherwise.
    void rebuilt();
    // A file was loaded into the document.
    void loaded();
    // The format version or the colour control mode changed: open cell
    // edits end without writing.
    void formatChanged();
    // The loaded file's header counts segments that its records do not hold.
    void repairNeeded();
    // An edit, an undo, a load, a save or a repair is over: the image, the
    // file, the unsaved-changes flag and the undo steps read as it left
    // them. Once for each, after its other signals.
    void changed();

private:
    struct HeaderChoice
    {
        std::optional<quint16> version;
        std::optional<quint16> colorMode;
        std::optional<quint16> globalColorSet;
    };

    // An edit begins: the image as it stands is what its undo step leads
    // back to, whatever rows move before its end.
    void editStart();
    // The edit ends in one rebuild with the header words chosen, the others
    // kept.
    void editEnd(const HeaderChoice &choice = {});
    quint16 valueAt(int row, int field) const { return m_session.segment(row).Value(quint8(field)); }
    // The fields a rebuild writes: those of the first FieldsPerSeg columns.
    QList<int> fieldsWritten(int fieldsPerSeg) const;

    // Rows within an edit, each with its signals.
    void insertRows(int at, int count);
    void copyRow(int from, int to);
    void removeRows(const QList<int> &rows);
    int moveRows(const QList<int> &rows, int before);
    QList<int> rowsOtherThan(const QList<int> &rows) const;
    void rearrange(const QList<int> &sources);

    tvqSession m_session;
    int m_rows = 0;
    bool m_open = false;
    QString m_filePath;
    bool m_modified = false;
    TypedTexts m_typed;
    ShelvedFields m_shelved;
    UndoHistory m_undo;
    // The image before the edit under way; null between edits.
    QByteArray m_editBase;
    QList<int> m_columnFields;
    // Counts the images the document held, so a repair asked for one never
    // runs on another.
    int m_imageGeneration = 0;

    // The newest undo step as a session, made when first asked for.
    mutable std::optional<tvqSession> m_newestSnapshot;
};
