#include "session/tvqsession.h"

#include "platform/debuglog.h"
#include "platform/endofline.h"
#include "platform/fixed4.h"
#include "platform/format.h"
#include "platform/resources.h"
#include "session/globals.h"
#include "session/sessiongrid.h"
#include "session/sessionwindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

tvqSession::Snapshots tvqSession::UndoBuffer;

namespace {

constexpr NumberPattern WholeNumber{1, 0, 0};
constexpr Fixed4 Half = Fixed4::fromUnits(Fixed4::Scale / 2);

const QLatin1StringView BlankTemplate("new.tvq");

QString headerMismatchMessage()
{
    return QStringLiteral("The Header does not match the Segments. Program will try to fix this and save it. "
                          "Please just over-write the existing file.");
}

QString closingMessage(bool saved)
{
    const QString &eol = EndOfLine;
    QString text = QStringLiteral("*** PROGRAM WILL NOW CLOSE ***") + eol + eol;
    if (saved) {
        text += QStringLiteral("The new file SHOULD now be ok when you open it.") + eol + eol
              + QStringLiteral("There is also a chance that the file still needs more repair and this same error will come up again.")
              + eol + QStringLiteral("Just keep repeating this process until it opens properly.");
    } else {
        text += QStringLiteral("You did not save the file, so if you try to open the same file this same error will come up again.")
              + eol + QStringLiteral("If you repeat the process and save the file it will eventually open properly.");
    }
    return text;
}

// Why a file cannot be loaded, or nothing when it can.
std::optional<QString> refusalReason(const QByteArray &image)
{
    if (image.size() < tvqSession::MinimumFileSize)
        return QStringLiteral("it is too short to be a session file");
    if (qFromLittleEndian<quint16>(image.constData() + 2) < tvqSession::MinimumFirstRecordWord)
        return QStringLiteral("its header does not describe a session file");
    return std::nullopt;
}

void refuse(SessionWindow &window, const QString &path, const QString &reason)
{
    window.showMessage(QStringLiteral("The file '%1' cannot be opened: %2.").arg(QFileInfo(path).fileName(), reason));
}

} // namespace

tvqSession::tvqSession(QByteArray image)
    : m_raw(std::move(image))
    , m_header(*this)
{
    const int count = m_header.Value(0);
    m_segments.reserve(count);
    for (int i = 0; i < count; ++i)
        m_segments.emplace_back(*this, i);
}

quint32 tvqSession::CalcSessTime() const
{
    const std::size_t counted = std::min<std::size_t>(m_header.Value(0), m_segments.size());
    quint32 hundredths = 0;
    for (const tvqSegment &segment : Segments().first(counted))
        hundredths += segment.Value(0);
    return hundredths / 100;
}

quint64 tvqSession::wholeRecords() const
{
    const quint64 recordBytes = 2 * quint64(SegLength());
    const quint64 size = quint64(m_raw.size());
    const quint64 recordsStart = SegsStart() < size / 2 ? 2 * SegsStart() : size;
    return recordBytes == 0 ? 0 : (size - recordsStart) / recordBytes;
}

void tvqSession::resizeToSegments(int rows, bool recordsRelaid)
{
    const qsizetype recordsStart = qsizetype(SegsStart()) * 2;
    m_raw.resize(recordsStart + qsizetype(SegLength()) * rows * 2, '\0');
    if (recordsRelaid)
        std::fill(m_raw.begin() + recordsStart, m_raw.end(), '\0');

    if (std::size_t(rows) < m_segments.size())
        m_segments.erase(m_segments.begin() + rows, m_segments.end());
    for (int i = int(m_segments.size()); i < rows; ++i)
        m_segments.emplace_back(*this, i);
}

void tvqSession::requestRepair()
{
    if (m_repairRequested)
        return;
    m_repairRequested = true;
    // Never from inside a fill, a paint or a rebuild: the repair shows dialogs
    // and quits.
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(app, [session = weak_from_this()] {
        if (const std::shared_ptr<tvqSession> damaged = session.lock(); damaged && damaged == Globals::CurSession)
            FixAndReload();
    }, Qt::QueuedConnection);
}

void tvqSession::SplitSegment(int n, SessionGrid &grid) const
{
    // Row n + 1, the segment being split, must exist after the insertion.
    if (n < 1 || n >= grid.rowCount())
        return;
    grid.InsertRow(n);
    const QList<ColumnSetting> &settings = grid.ColumnSettings();
    // Typed texts may hold any number; only the field's range takes part.
    const auto number = [&grid, &settings](int row, int column) {
        return SegmentFields::clampedNumber(settings[column].Field, grid.cell(row, column));
    };

    for (int column = 1; column <= FieldsPerSeg() && column < settings.size(); ++column) {
        const ColumnSetting &setting = settings[column];
        if (setting.Field == 0) {
            // Both halves show the same halved time.
            const FormattedNumber half = formatNumber(number(n + 1, column) * Half, Patterns::Hundredths);
            grid.setCell(n, column, half.view());
            grid.setCell(n + 1, column, half.view());
        } else if (setting.Type == ColumnSetting::NumericEditor) {
            const Fixed4 midpoint = (number(n - 1, column) + number(n + 1, column)) * Half;
            grid.setCell(n, column, formatNumber(midpoint, SegmentFields::patternOf(setting.Field)).view());
        } else {
            grid.setCell(n, column, grid.cell(n - 1, column).toString());
        }
    }
}

bool tvqSession::Load(const QString &path)
{
    SessionGrid *grid = Globals::sessionGrid();
    SessionWindow *window = Globals::sessionWindow();
    if (!grid || !window)
        return false;
    grid->cancelCellEdit();

    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        refuse(*window, path, QStringLiteral("it could not be read"));
        return false;
    }
    QByteArray image = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        refuse(*window, path, QStringLiteral("it could not be read"));
        return false;
    }
    if (const std::optional<QString> reason = refusalReason(image)) {
        refuse(*window, path, *reason);
        return false;
    }

    Globals::CurSession = std::make_shared<tvqSession>(std::move(image));
    Globals::CurSession->setFilePath(path);
    grid->FillTable(*Globals::CurSession);
    window->Initialize();
    debugLog(QStringLiteral("File '%1' successfully loaded.").arg(QFileInfo(path).fileName()));
    window->setContentsChanged(false);
    return true;
}

void tvqSession::Update(SessionGrid &grid)
{
    SessionWindow *window = Globals::sessionWindow();
    const std::shared_ptr<tvqSession> old = Globals::CurSession;
    // Load refuses such a header; a session made over other bytes cannot be
    // laid out (a word 1 of 0 puts the records at 2^64 - 1).
    if (!old || !window || old->Header().Value(1) < MinimumFirstRecordWord)
        return;
    grid.clearSelectedCells();

    const auto session = std::make_shared<tvqSession>(old->Raw());
    session->setFilePath(old->FilePath());
    Globals::CurSession = session;

    tvqHeader &header = session->Header();
    header.setValue(3, quint16(window->versionIndex() + 1));
    header.setValue(4, quint16(window->colorControlModeIndex()));
    if (header.Value(3) != old->Header().Value(3) || header.Value(4) != old->Header().Value(4))
        grid.cancelCellEdit();
    header.setValue(5, quint16(window->globalColorSetIndex()));

    const int rows = grid.rowCount();
    session->resizeToSegments(rows, session->SegLength() != old->SegLength());

    const int timeColumn = grid.FindColByField(0);
    if (rows > 0 && timeColumn >= 0)
        grid.setCell(0, timeColumn, formatNumber(Fixed4(), Patterns::Hundredths).view());

    const QList<ColumnSetting> &settings = grid.ColumnSettings();
    const int fieldColumns = std::min<int>(session->FieldsPerSeg(), int(settings.size()) - 1);
    for (int row = 0; row < rows; ++row) {
        grid.setCell(row, 0, formatNumber(Fixed4::fromInt(row), WholeNumber).view());
        tvqSegment &segment = session->m_segments[row];
        for (int column = 1; column <= fieldColumns; ++column)
            segment.setValAsString(quint8(settings[column].Field), grid.cell(row, column));
    }

    header.setValue(0, quint16(rows));
    header.setValue(2, quint16(session->CalcSessTime()));

    if (session->Raw() != old->Raw()) {
        UndoBuffer.push_back(old);
        window->setContentsChanged(true);
    }
}

bool tvqSession::Undo()
{
    SessionGrid *grid = Globals::sessionGrid();
    SessionWindow *window = Globals::sessionWindow();
    if (UndoBuffer.empty() || !grid || !window)
        return false;
    grid->cancelCellEdit();
    Globals::CurSession = std::move(UndoBuffer.back());
    UndoBuffer.pop_back();
    grid->setShowDiffs(true);
    grid->FillTable(*Globals::CurSession);
    window->setContentsChanged(!UndoBuffer.empty());
    return true;
}

void tvqSession::FixAndReload()
{
    SessionWindow *window = Globals::sessionWindow();
    const std::shared_ptr<tvqSession> session = Globals::CurSession;
    if (!session || !window)
        return;
    tvqHeader &header = session->Header();
    // One cycle, however many records are missing.
    header.setValue(0, quint16(std::min<quint64>(session->wholeRecords(), std::max(header.Value(0) - 1, 0))));

    window->showMessage(headerMismatchMessage());
    const bool saved = window->Save();
    window->showMessage(closingMessage(saved));

    const QString reopen = saved ? session->FilePath() : Resources::item(BlankTemplate);
    if (!reopen.isEmpty() && QFileInfo::exists(reopen))
        window->relaunch({reopen});
    window->quit();
}
