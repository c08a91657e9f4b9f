/*
 * Checks an edited session in the fuzzer: grid, header and document agree on rows and column
 * order, the image size fits its header, the undo stack tracks the byte images, a refill and
 * rebuild keeps the image apart from percent bytes, and no unexpected dialog or program appears.
 * sessionLoaded() sets the baseline, beforeStep() records the image and afterStep() runs the
 * checks, in that order around every step. Any broken rule goes to fail(), which aborts.
 */
#include "fuzz/editinvariants.h"

#include "fuzz/columnorder.h"
#include "fuzz/percentbytes.h"
#include "grid/customlistbox.h"
#include "session/segmentfield.h"
#include "session/sessiondocument.h"
#include "session/tvqsession.h"
#include "tests/fakes/fakedialogs.h"
#include "tests/fakes/fakeprocesses.h"
#include "windows/mainwindow.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The prefix of the message shown after a save; it is the only message allowed.
const QLatin1StringView SavedMessage("File Saved As '");

// Size and hex bytes for failure reports; for example, the bytes 0x0A 0xFF give "2 bytes: 0a ff".
QString describe(const QByteArray &image)
{
    return QStringLiteral("%1 bytes: %2").arg(image.size()).arg(QString::fromLatin1(image.toHex(' ')));
}

QString describeOrder(const QList<int> &fields)
{
    QStringList numbers;
    for (int field : fields)
        numbers << QString::number(field);
    return numbers.join(u' ');
}

} // namespace

// Holds references only, so the window, its document, its grid and both fakes must outlive this
// object.
EditInvariants::EditInvariants(MainWindow &window, const FakeDialogs &dialogs, const FakeProcesses &processes)
    : m_window(window)
    , m_document(window.document())
    , m_grid(*window.SessionTable())
    , m_dialogs(dialogs)
    , m_processes(processes)
{}

void EditInvariants::fail(const QString &what) const
{
    // Flushed by hand because abort() does not flush stdio streams.
    std::fprintf(stderr, "\n*** edit path: after %s: %s\n", m_step, qPrintable(what));
    std::fflush(stderr);
    std::abort();
}

const tvqSession &EditInvariants::current() const
{
    return m_document.session();
}

void EditInvariants::sessionLoaded()
{
    m_step = "opening";
    m_loadedBytes = current().Raw();
    // Both records are cleared so that nothing from an earlier input is compared with this one.
    m_snapshots.clear();
    m_refilled.clear();
    if (m_document.undoCount() != 0)
        fail(QStringLiteral("undo steps of an earlier input remain"));
    checkRowCounts();
    checkImageSize();
}

void EditInvariants::beforeStep(const char *step, bool commitsAnOpenEditFirst)
{
    m_step = step;
    m_before = current().Raw();
    // A cell edit can be open only while the grid has a current row, so only then are two new undo
    // steps accepted.
    m_mayCommitFirst = commitsAnOpenEditFirst && m_grid.CurrentRow() >= 0;
}

void EditInvariants::afterStep()
{
    // Checked first, as every later check reads the open session.
    if (!m_document.isOpen())
        fail(QStringLiteral("no session open"));
    checkNoUnexpectedDialog();
    checkRowCounts();
    checkImageSize();
    checkUndoHistory();
    checkRefillKeepsBytes();
}

void EditInvariants::checkRowCounts() const
{
    const int rows = m_grid.ListCount();
    const int counted = current().Header().Value(HeaderWord::Count);
    const int documentRows = m_document.rowCount();
    if (rows != counted || rows != documentRows)
        fail(QStringLiteral("the grid has %1 rows, the header counts %2 segments, the document has %3 rows")
                 .arg(rows)
                 .arg(counted)
                 .arg(documentRows));
    // Column swaps only rearrange: the numbers stay first, each field shows once.
    const QList<int> order = ColumnOrder::of(m_grid);
    QList<int> sorted = order;
    // The first entry is left out of the sort because it must stay the numbers' field. For
    // example, -1 2 0 1 sorts to -1 0 1 2 and passes; a field shown twice, or a moved number
    // column, fails.
    std::sort(sorted.begin() + 1, sorted.end());
    if (sorted != ColumnOrder::laidOut())
        fail(QStringLiteral("the grid's columns show the fields %1").arg(describeOrder(order)));
    // Numbering starts at 0, so row r must read r in decimal.
    for (int row = 0; row < rows; ++row) {
        if (m_grid.Cell(row, 0) != QString::number(row))
            fail(QStringLiteral("row %1 shows the segment number '%2'").arg(row).arg(m_grid.Cell(row, 0)));
    }
}

void EditInvariants::checkImageSize() const
{
    const tvqSession &session = current();
    // The start and the record length count two-byte words, hence the doubling, and the arithmetic
    // is done in 64 bits. For example, start 16, record length 10 and 3 segments describe (16 +
    // 30) * 2 = 92 bytes.
    const quint64 described =
        (session.SegsStart() + quint64(session.SegLength()) * session.Header().Value(HeaderWord::Count)) * 2;
    const quint64 size = quint64(session.Raw().size());
    // A loaded file may carry bytes past its records until the first rebuild.
    if (session.Raw() == m_loadedBytes) {
        if (size < described)
            fail(QStringLiteral("the loaded image is shorter than its header says"));
        return;
    }
    if (size != described)
        fail(QStringLiteral("the image holds %1 bytes, its header describes %2").arg(size).arg(described));
}

// Matches the change in undo depth to what the step may have done. One new step pushes the image
// from before the step; two new steps (commit first) push that image and the commit's result; one
// step fewer must restore the newest snapshot, which is then popped; no change must leave the
// bytes alone. Any other jump fails.
void EditInvariants::checkUndoHistory()
{
    const QByteArray &now = current().Raw();
    const std::size_t depth = std::size_t(m_document.undoCount());
    const std::size_t known = m_snapshots.size();
    if (depth == known + 1) {
        if (now == m_before)
            fail(QStringLiteral("an undo step was kept although no byte changed"));
        m_snapshots.push_back(m_before);
    } else if (depth == known + 2 && m_mayCommitFirst) {
        // The commit's step leads back to the image before; the step's own
        // leads back to what the commit made.
        const QByteArray committed = m_document.newestUndoImage();
        if (committed == m_before || now == committed)
            fail(QStringLiteral("an undo step was kept although no byte changed"));
        m_snapshots.push_back(m_before);
        m_snapshots.push_back(committed);
    } else if (depth + 1 == known) {
        if (now != m_snapshots.back())
            fail(QStringLiteral("undo brought back ") + describe(now) + QStringLiteral(", not ")
                 + describe(m_snapshots.back()));
        m_snapshots.pop_back();
    } else if (depth == known) {
        if (now != m_before)
            fail(QStringLiteral("the image changed without an undo step: ") + describe(m_before)
                 + QStringLiteral(" became ") + describe(now));
    } else {
        fail(QStringLiteral("the undo stack went from %1 to %2 steps in one step").arg(known).arg(depth));
    }
    // The newest undo step and the newest snapshot must then agree, which also catches a step that
    // replaced the top of the stack without changing its depth.
    if (depth > 0 && m_document.newestUndoImage() != m_snapshots.back())
        fail(QStringLiteral("the newest undo step leads back to ") + describe(m_document.newestUndoImage())
             + QStringLiteral(", not ") + describe(m_snapshots.back()));
}

QByteArray EditInvariants::refilledAndRebuilt(const QByteArray &image)
{
    // The image is loaded back from a file in the temporary folder, which is removed together with
    // this object.
    const QString path = m_folder.filePath(QStringLiteral("refill.tvq"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size())
        fail(QStringLiteral("the refill's file cannot be written"));
    file.close();
    SessionDocument refilled;
    if (const std::optional<QString> reason = refilled.load(path))
        fail(QStringLiteral("the image cannot be loaded again: ") + *reason);
    // The grid's current column fields go in before the rebuild, as a refill of the grid would use
    // them.
    refilled.setColumnFields(m_document.columnFields());
    refilled.rebuild();
    return refilled.session().Raw();
}

std::optional<int> EditInvariants::percentFieldAt(const tvqSession &session, qsizetype byte)
{
    // Records start SegsStart words in; earlier bytes are the header. A zero record length would
    // divide by zero below.
    const qsizetype records = qsizetype(session.SegsStart()) * 2;
    const int recordBytes = session.SegLength() * 2;
    if (byte < records || recordBytes == 0)
        return std::nullopt;
    const int inRecord = int((byte - records) % recordBytes);
    if (inRecord < 8)
        return std::nullopt; // the four word fields
    // Two byte fields to a word, the odd one first.
    const int field = (inRecord & ~1) - 4 + (inRecord % 2 ? 0 : 1);
    return SegmentFields::isPercent(field) ? std::optional(field) : std::nullopt;
}

void EditInvariants::checkRefillKeepsBytes()
{
    // The loaded image need not be one the rebuild writes (trailing bytes,
    // a version word of 0, a stale length); every rebuilt image must be,
    // up to percent bytes a fraction put between the whole percentages.
    const tvqSession &session = current();
    const QList<int> order = ColumnOrder::of(m_grid);
    // The order counts as well because the refill uses it, so a column swap alone causes a fresh
    // check.
    if (session.Raw() == m_loadedBytes || (session.Raw() == m_refilled && order == m_refilledOrder))
        return;
    m_refilled = session.Raw();
    m_refilledOrder = order;

    const QByteArray image = session.Raw();
    const QByteArray rebuilt = refilledAndRebuilt(image);
    const auto broken = [&](const QString &what) {
        fail(QStringLiteral("refilling the grid and rebuilding turned ") + describe(image) + QStringLiteral(" into ")
             + describe(rebuilt) + QStringLiteral(": ") + what);
    };
    if (rebuilt.size() != image.size())
        broken(QStringLiteral("another size"));
    if (rebuilt == image)
        return;
    // Each differing byte must lie in a percent field and equal PercentBytes::rebuilt of the old
    // byte.
    for (qsizetype byte = 0; byte < image.size(); ++byte) {
        const quint8 before = quint8(image[byte]);
        const quint8 after = quint8(rebuilt[byte]);
        if (before == after)
            continue;
        if (!percentFieldAt(session, byte) || after != PercentBytes::rebuilt(before))
            broken(QStringLiteral("byte %1 is no percent byte between the whole percentages").arg(byte));
    }
    // The rebuilt image must be stable: refilling and rebuilding it once more changes nothing.
    if (refilledAndRebuilt(rebuilt) != rebuilt)
        broken(QStringLiteral("a second refill and rebuild changed it again"));
}

void EditInvariants::checkNoUnexpectedDialog() const
{
    // The whole list of dialogs shown so far is checked each time, not just those of the latest
    // step.
    for (const FakeDialogs::Shown &shown : m_dialogs.shown) {
        const bool saved = shown.kind == FakeDialogs::Shown::Kind::Message && shown.text.startsWith(SavedMessage);
        const bool saveDialog = shown.kind == FakeDialogs::Shown::Kind::SaveFile;
        if (!saved && !saveDialog)
            fail(QStringLiteral("an unexpected dialog: ") + shown.text);
    }
    if (!m_processes.calls.isEmpty())
        fail(QStringLiteral("a program was started: ") + m_processes.calls.first().program);
}

// Compares with the current image, so this must be called after the save and before any further
// step.
void EditInvariants::checkSaved(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("the saved file cannot be read"));
    const QByteArray saved = file.readAll();
    if (saved != current().Raw())
        fail(QStringLiteral("saved ") + describe(saved) + QStringLiteral(", the image is ")
             + describe(current().Raw()));
    if (m_window.ContentsChanged())
        fail(QStringLiteral("the window still has unsaved changes after saving"));
}

void EditInvariants::checkFullyUndone()
{
    // Named here because no beforeStep() call comes before this check.
    m_step = "undoing every step";
    if (m_document.undoCount() != 0)
        fail(QStringLiteral("undo steps remain"));
    if (current().Raw() != m_loadedBytes)
        fail(QStringLiteral("undoing every step gave ") + describe(current().Raw())
             + QStringLiteral(", not the loaded ") + describe(m_loadedBytes));
    // Only the row count is left to check, since the image has just been found equal to the loaded
    // one.
    if (m_grid.ListCount() != current().Header().Value(HeaderWord::Count))
        fail(QStringLiteral("the grid does not show the loaded session's rows"));
}
