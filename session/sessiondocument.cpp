#include "session/sessiondocument.h"

#include "platform/debuglog.h"
#include "platform/fixed4.h"
#include "platform/format.h"
#include "session/segmentfield.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>

namespace {

constexpr Fixed4 Half = Fixed4::fromUnits(Fixed4::Scale / 2);

// Where a field's low byte lies in its record: of two byte fields sharing a
// word, the odd one is the low byte.
constexpr int byteInRecord(int field)
{
    return tvqSession::fieldWordInRecord(field) + (field >= 4 && field % 2 == 0 ? 1 : 0);
}

quint16 readField(const char *record, int field)
{
    const auto byte = [record](int at) { return quint16(quint8(record[at])); };
    const int at = byteInRecord(field);
    return field < 4 ? quint16(byte(at) | byte(at + 1) << 8) : byte(at);
}

void writeField(char *record, int field, quint16 value)
{
    const int at = byteInRecord(field);
    record[at] = char(value & 0xFF);
    if (field < 4)
        record[at + 1] = char(value >> 8);
}

// The byte a percentage reads back as once written as its text: 1 becomes
// 0, 2 becomes 3, 127 becomes 128.
const std::array<quint8, 256> &canonicalPercents()
{
    static const std::array<quint8, 256> table = [] {
        std::array<quint8, 256> bytes{};
        for (int byte = 0; byte < 256; ++byte) {
            const FieldText text = tvqSegment::textOf(SegmentFields::number(SegmentField::Volume), quint16(byte));
            bytes[std::size_t(byte)] =
                quint8(*tvqSegment::valueOf(SegmentFields::number(SegmentField::Volume), text.view(), 0));
        }
        return bytes;
    }();
    return table;
}

// What a stored value becomes once written as its text and read back.
std::optional<quint16> canonical(int field, quint16 value)
{
    if (SegmentFields::isPercent(field))
        return canonicalPercents()[value & 0xFF];
    // An index past its table shows as empty text, which leaves it alone.
    if (SegmentFields::isName(field) && value >= SegmentFields::namesOf(field).size())
        return std::nullopt;
    return value;
}

// Why a file cannot be loaded, or nothing when it can.
std::optional<QString> refusalReason(const QByteArray &image)
{
    if (image.size() < tvqSession::MinimumFileSize)
        return QStringLiteral("it is too short to be a session file");
    if (!tvqSession(image).laysOutRecords())
        return QStringLiteral("its header does not describe a session file");
    return std::nullopt;
}

QList<int> identityUpTo(int rows)
{
    QList<int> rowsInOrder(rows);
    std::iota(rowsInOrder.begin(), rowsInOrder.end(), 0);
    return rowsInOrder;
}

// Rows in ascending order, each once, within 0..rows-1.
QList<int> orderedWithin(QList<int> list, int rows)
{
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    list.removeIf([rows](int row) { return row < 0 || row >= rows; });
    return list;
}

} // namespace

SessionDocument::SessionDocument(QObject *parent)
    : QObject(parent)
    , m_columnFields(identityUpTo(SegmentFields::Count + 1))
{
    for (int &field : m_columnFields)
        --field; // column 0 shows the segment numbers
}

SessionDocument::~SessionDocument() = default;

QString SessionDocument::text(int row, int field) const
{
    if (row < 0 || row >= m_rows || field < 0 || field >= SegmentFields::Count)
        return {};
    if (const QString *typed = m_typed.find(row, field))
        return *typed;
    if (field < fieldsPerSegment())
        return tvqSegment::textOf(field, valueAt(row, field)).toString();
    if (const std::optional<quint8> shelved = m_shelved.value(row, field))
        return tvqSegment::textOf(field, *shelved).toString();
    return {};
}

std::optional<quint16> SessionDocument::storedValue(int row, int field) const
{
    if (row < 0 || row >= m_rows || field < 0 || field >= fieldsPerSegment())
        return std::nullopt;
    return valueAt(row, field);
}

std::optional<QString> SessionDocument::snapshotText(int row, int field) const
{
    if (m_undo.isEmpty())
        return std::nullopt;
    if (!m_newestSnapshot)
        m_newestSnapshot.emplace(newestUndoImage());
    if (row < 0 || row >= m_newestSnapshot->segmentCount())
        return std::nullopt;
    return m_newestSnapshot->segment(row).ValAsString(quint8(field));
}

bool SessionDocument::isFieldShown(int field) const
{
    const qsizetype column = m_columnFields.indexOf(field);
    return column >= 1 && column <= fieldsPerSegment();
}

QList<int> SessionDocument::fieldsWritten(int fieldsPerSeg) const
{
    QList<int> fields;
    for (int column = 1; column <= fieldsPerSeg && column < m_columnFields.size(); ++column) {
        // A field beyond the record would land in the next record.
        if (m_columnFields[column] >= 0 && m_columnFields[column] < fieldsPerSeg)
            fields << m_columnFields[column];
    }
    return fields;
}

void SessionDocument::editStart()
{
    m_editBase = m_session.Raw();
}

// --- loading and undo --------------------------------------------------------

std::optional<QString> SessionDocument::load(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return QStringLiteral("it could not be read");
    QByteArray image = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("it could not be read");
    if (const std::optional<QString> reason = refusalReason(image))
        return reason;

    emit aboutToReset();
    if (m_open)
        m_undo.detachFrom(m_session.Raw());
    m_session = tvqSession(std::move(image));
    m_rows = m_session.segmentCount();
    m_open = true;
    m_filePath = path;
    m_typed.clear();
    m_shelved.clear();
    m_newestSnapshot.reset();
    const int generation = ++m_imageGeneration;
    emit reset();
    emit loaded();
    debugLog(QStringLiteral("File '%1' successfully loaded.").arg(QFileInfo(path).fileName()));
    m_modified = false;
    emit changed();

    // Never from inside the load: the repair shows dialogs and quits.
    if (m_session.SegLength() > 0 && m_session.wholeRecords() < quint64(m_rows)) {
        QMetaObject::invokeMethod(
            this,
            [this, generation] {
                if (generation == m_imageGeneration)
                    emit repairNeeded();
            },
            Qt::QueuedConnection);
    }
    return std::nullopt;
}

bool SessionDocument::undo()
{
    if (m_undo.isEmpty())
        return false;
    emit aboutToReset();
    UndoHistory::Snapshot snapshot = m_undo.pop(m_session.Raw());
    m_session = tvqSession(std::move(snapshot.image));
    m_filePath = snapshot.filePath;
    m_rows = m_session.segmentCount();
    m_typed.clear();
    m_shelved.clear();
    m_newestSnapshot.reset();
    ++m_imageGeneration;
    emit reset();
    m_modified = !m_undo.isEmpty();
    emit changed();
    return true;
}

void SessionDocument::markSaved(const QString &path)
{
    m_filePath = path;
    m_modified = false;
    emit changed();
}

void SessionDocument::repair()
{
    const quint64 whole = m_session.wholeRecords();
    if (!m_open || whole >= quint64(m_rows))
        return;
    emit aboutToReset();
    m_rows = int(whole);
    m_session.Header().setValue(HeaderWord::Count, quint16(m_rows));
    ++m_imageGeneration;
    emit reset();
    emit changed();
}

// --- rows within an edit -----------------------------------------------------

void SessionDocument::rearrange(const QList<int> &sources)
{
    m_session.rearrangeRecords(sources);
    m_typed.rearrange(sources);
    m_shelved.rearrange(sources);
    m_rows = int(sources.size());
}

void SessionDocument::insertRows(int at, int count)
{
    at = std::clamp(at, 0, m_rows);
    QList<int> sources = identityUpTo(m_rows);
    sources.insert(at, count, -1);
    emit rowsAboutToBeInserted(at, at + count - 1);
    rearrange(sources);
    emit rowsInserted(at, at + count - 1);
}

void SessionDocument::copyRow(int from, int to)
{
    QList<int> sources = identityUpTo(m_rows);
    sources[to] = from;
    rearrange(sources);
}

void SessionDocument::removeRows(const QList<int> &rows)
{
    if (rows.isEmpty())
        return;
    // One block of rows leaves the view as such; scattered rows are many
    // blocks, cheaper told as one new content.
    const bool oneBlock = rows.last() - rows.first() + 1 == rows.size();
    if (oneBlock)
        emit rowsAboutToBeRemoved(rows.first(), rows.last());
    else
        emit aboutToReset();
    rearrange(rowsOtherThan(rows));
    if (oneBlock)
        emit rowsRemoved(rows.first(), rows.last());
    else
        emit reset();
}

int SessionDocument::moveRows(const QList<int> &rows, int before)
{
    const QList<int> staying = rowsOtherThan(rows);
    const int first = int(std::lower_bound(staying.cbegin(), staying.cend(), before) - staying.cbegin());
    const QList<int> sources = staying.first(first) + rows + staying.sliced(first);
    QList<int> newRowOf(m_rows);
    for (qsizetype row = 0; row < sources.size(); ++row)
        newRowOf[sources[row]] = int(row);
    emit rowsAboutToMove();
    rearrange(sources);
    emit rowsMoved(newRowOf);
    return first;
}

// The rows that stay, in order, when the given ones (ascending) leave.
QList<int> SessionDocument::rowsOtherThan(const QList<int> &rows) const
{
    QList<int> staying;
    staying.reserve(m_rows - rows.size());
    for (int row = 0, next = 0; row < m_rows; ++row) {
        if (next < rows.size() && rows[next] == row)
            ++next;
        else
            staying << row;
    }
    return staying;
}

// --- edits -------------------------------------------------------------------

void SessionDocument::setTexts(const QList<CellText> &texts)
{
    editStart();
    for (const CellText &cell : texts) {
        if (cell.row >= 0 && cell.row < m_rows && cell.field >= 0 && cell.field < SegmentFields::Count)
            m_typed.set(cell.row, cell.field, cell.text);
    }
    editEnd();
}

void SessionDocument::appendSegment()
{
    if (!m_open || m_rows >= tvqSession::MaxSegments)
        return;
    editStart();
    insertRows(m_rows, 1);
    if (m_rows > 1)
        copyRow(m_rows - 2, m_rows - 1);
    editEnd();
}

void SessionDocument::removeSegments(QList<int> rows)
{
    if (!m_open)
        return;
    editStart();
    removeRows(orderedWithin(std::move(rows), m_rows));
    editEnd();
}

void SessionDocument::moveSegments(QList<int> rows, int before, bool leaveCopies)
{
    rows = orderedWithin(std::move(rows), m_rows);
    if (!m_open || rows.isEmpty())
        return;
    editStart();
    int firstMoved = moveRows(rows, std::clamp(before, 0, m_rows));
    // Copies that would take the session past its largest count are not made.
    if (leaveCopies && m_rows + rows.size() <= tvqSession::MaxSegments) {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const int copyAt = rows[i];
            insertRows(copyAt, 1);
            if (copyAt <= firstMoved)
                ++firstMoved;
            copyRow(firstMoved + int(i), copyAt);
        }
    }
    editEnd();
}

QList<int> SessionDocument::splitSegments(QList<int> rows)
{
    rows = orderedWithin(std::move(rows), m_rows);
    rows.removeAll(0); // row 0 has no segment before it
    QList<int> halves;
    if (!m_open || m_rows + rows.size() > tvqSession::MaxSegments)
        return halves;
    editStart();
    const QList<int> fields = fieldsWritten(fieldsPerSegment());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const int n = rows[i] + int(i); // the earlier splits moved it down
        insertRows(n, 1);
        for (int field : fields) {
            const auto number = [&](int row) { return SegmentFields::clampedNumber(field, text(row, field)); };
            if (SegmentFields::kindOf(field) == FieldKind::Time) {
                // Both halves show the same halved time.
                const QString half = Format::number(number(n + 1) * Half, SegmentFields::patternOf(field));
                m_typed.set(n, field, half);
                m_typed.set(n + 1, field, half);
            } else if (SegmentFields::isName(field)) {
                m_typed.set(n, field, text(n - 1, field));
            } else {
                const Fixed4 midpoint = (number(n - 1) + number(n + 1)) * Half;
                m_typed.set(n, field, Format::number(midpoint, SegmentFields::patternOf(field)));
            }
        }
        halves << n << n + 1;
    }
    editEnd();
    return halves;
}

std::optional<QList<int>> SessionDocument::rescaleTimes(quint16 length)
{
    const int time = SegmentFields::number(SegmentField::Time);
    const quint32 current = m_session.CalcSessTime();
    if (!m_open || current == 0 || !isFieldShown(time))
        return std::nullopt;
    const Fixed4 factor = Fixed4::ratio(length, current);
    QList<int> overLimit;
    editStart();
    for (int row = 0; row < m_rows; ++row) {
        tvqSegment segment = m_session.segment(row);
        const qint64 hundredths = (Fixed4::fromInt(segment.Value(quint8(time))) * factor).rounded();
        if (hundredths > std::numeric_limits<quint16>::max()) {
            overLimit << row;
            continue;
        }
        // Its text "0.00" would read back as the same hundredths.
        m_typed.erase(row, time);
        segment.setValue(quint8(time), quint32(hundredths));
    }
    editEnd();
    return overLimit;
}

void SessionDocument::setVersion(quint16 version)
{
    editStart();
    editEnd({version, std::nullopt, std::nullopt});
}

void SessionDocument::setColorControlMode(quint16 mode)
{
    editStart();
    editEnd({std::nullopt, mode, std::nullopt});
}

void SessionDocument::setGlobalColorSet(quint16 set)
{
    editStart();
    editEnd({std::nullopt, std::nullopt, set});
}

void SessionDocument::rebuild()
{
    editStart();
    editEnd();
}

// Every field of every row takes the value its text gives, as if each text
// were written into a copy of the previous image: the rows nobody typed in
// by table lookup, the typed texts read as they stand.
void SessionDocument::editEnd(const HeaderChoice &choice)
{
    // What the undo step leads back to: the image before any row moved.
    const QByteArray before = std::exchange(m_editBase, QByteArray());
    if (!m_open || !m_session.laysOutRecords())
        return;
    const tvqSession &old = m_session;
    const tvqHeader oldHeader = old.Header();
    const quint16 oldVersion = oldHeader.Value(HeaderWord::Version);
    const quint16 version = choice.version.value_or(oldHeader.shownVersion());
    const quint16 oldColorMode = oldHeader.Value(HeaderWord::ColorControlMode);
    const quint16 colorMode = choice.colorMode.value_or(oldColorMode);
    if (version != oldVersion || colorMode != oldColorMode)
        emit formatChanged();

    const qsizetype start = qsizetype(old.SegsStart()) * 2;
    const qsizetype oldRecord = qsizetype(old.SegLength()) * 2;
    const qsizetype newRecord = qsizetype(tvqSession::segLengthOf(version)) * 2;
    const int oldFields = old.FieldsPerSeg();
    const int newFields = tvqSession::fieldsPerSegOf(version);
    const QByteArray &oldImage = old.Raw();

    QByteArray next = oldImage;
    next.resize(start + newRecord * m_rows, '\0');
    if (newRecord != oldRecord) // records start from zeros at their new length
        std::fill(next.begin() + std::min(start, next.size()), next.end(), '\0');

    const QList<int> fields = fieldsWritten(newFields);
    // Records of a new length hold fields that no shown column names; each
    // keeps its segment's value, as if its column were shown.
    QList<int> unnamed;
    if (newRecord != oldRecord) {
        for (int field = 0; field < newFields; ++field) {
            if (!fields.contains(field))
                unnamed << field;
        }
    }
    const int time = SegmentFields::number(SegmentField::Time);
    if (m_rows > 0 && fields.contains(time)) // the first segment's time is always 0
        m_typed.set(0, time, Format::number(Fixed4(), Patterns::Hundredths));
    const quint64 oldRecords = old.wholeRecords();
    // A record laid out as before whose row holds no typed text keeps its
    // bytes but for its percentages, which take the form their texts give.
    QList<int> percentBytes;
    for (int field : fields) {
        if (SegmentFields::isPercent(field))
            percentBytes << byteInRecord(field);
    }
    const std::array<quint8, 256> &percents = canonicalPercents();
    char *records = next.data() + start;
    for (int row = 0; row < m_rows; ++row) {
        char *record = records + newRecord * row;
        const bool typedRow = m_typed.rowHasTexts(row);
        if (newRecord == oldRecord && !typedRow && quint64(row) < oldRecords) {
            for (int at : percentBytes)
                record[at] = char(percents[quint8(record[at])]);
            continue;
        }
        const char *oldRecordBytes =
            quint64(row) < oldRecords ? oldImage.constData() + start + oldRecord * row : nullptr;
        // The value a field keeps when no text was typed for it.
        const auto keptValue = [&](int field) -> std::optional<quint16> {
            if (field < oldFields)
                return canonical(field, oldRecordBytes ? readField(oldRecordBytes, field) : valueAt(row, field));
            if (const std::optional<quint8> shelved = m_shelved.value(row, field))
                return canonical(field, *shelved);
            return tvqSegment::valueOf(field, u"", readField(record, field));
        };
        const auto write = [record](int field, std::optional<quint16> value) {
            if (value)
                writeField(record, field, *value);
        };
        for (int field : fields) {
            const QString *typed = typedRow ? m_typed.find(row, field) : nullptr;
            write(field, typed ? tvqSegment::valueOf(field, *typed, readField(record, field)) : keptValue(field));
        }
        for (int field : unnamed)
            write(field, keptValue(field));
    }
    tvqSession fresh(std::move(next));
    tvqHeader header = fresh.Header();
    header.setValue(HeaderWord::Count, quint16(m_rows));
    header.setValue(HeaderWord::Version, version);
    header.setValue(HeaderWord::ColorControlMode, colorMode);
    header.setValue(HeaderWord::GlobalColorSet,
                    choice.globalColorSet.value_or(oldHeader.Value(HeaderWord::GlobalColorSet)));
    header.setValue(HeaderWord::Length, quint16(fresh.CalcSessTime()));

    // Texts the records no longer hold wait for a version that holds them.
    if (newFields < oldFields) {
        m_shelved.shelve(m_rows, [&](int row, int field) {
            return field < oldFields ? canonical(field, valueAt(row, field)).value_or(valueAt(row, field)) : quint16(0);
        });
    } else if (newFields == SegmentFields::Count) {
        m_shelved.clear();
    }
    // Typed texts the image now holds as they stand are no longer kept apart.
    m_typed.eraseIf([&](int row, int field, const QString &text) {
        return field < newFields && text == tvqSegment::textOf(field, fresh.segment(row).Value(quint8(field))).view();
    });

    if (fresh.Raw() != before) {
        m_undo.push(before, m_filePath, fresh.Raw());
        m_newestSnapshot.reset();
        m_modified = true;
    }
    m_session = std::move(fresh);
    ++m_imageGeneration;
    emit rebuilt();
    emit changed();
}
