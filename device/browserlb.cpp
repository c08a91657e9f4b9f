/*
 * Fills a tree of folders and recognised files on demand. Expanding a folder row starts a
 * FolderListing held in m_listing; its entryFound adds a row per entry under that folder, and its
 * finished signal ends the listing. While a listing runs, the tree is disabled and unsorted, and
 * listingStarted and listingEnded bracket it. Collapsing a row or clearing the tree stops a
 * listing first. Each file row's length is read as the row is added, from the session header or
 * from the media library.
 */
#include "device/browserlb.h"

#include "app/tvqfiletypes.h"
#include "device/folderlisting.h"
#include "device/mediainfolibrary.h"
#include "platform/debuglog.h"
#include "platform/format.h"
#include "session/headerword.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLocale>
#include <QtEndian>

#include <algorithm>
#include <limits>

namespace {

constexpr int PathRole = Qt::UserRole;
constexpr qint64 SessionLengthOffset = qint64(byteOffset(HeaderWord::Length));
// The read stops right after the 16-bit length word, so a file shorter than this cannot hold the
// word.
constexpr qint64 SessionLengthEnd = SessionLengthOffset + 2;

void logLengthFailure(const QFileInfo &file)
{
    debugLog(QStringLiteral("Error Getting Song Length for ") + file.fileName());
}

} // namespace

BrowserLB::BrowserLB(MediaInfoLibrary &mediaInfo, QWidget *parent)
    : QTreeWidget(parent)
    , m_mediaInfo(mediaInfo)
{
    setColumnCount(3);
    setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Length (h:m:s)"), QStringLiteral("Date")});
    headerItem()->setTextAlignment(LengthColumn, Qt::AlignRight | Qt::AlignVCenter);
    setSortingEnabled(true);
    sortByColumn(NameColumn, Qt::AscendingOrder);
    connect(this, &QTreeWidget::itemExpanded, this, &BrowserLB::Event_ExpandRow);
    connect(this, &QTreeWidget::itemCollapsed, this, &BrowserLB::dropRowsOf);
}

BrowserLB::~BrowserLB() = default;

QTreeWidgetItem *BrowserLB::AddFolder(QTreeWidgetItem *parent, const QString &name, const QString &path)
{
    auto *row = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    row->setText(NameColumn, name);
    row->setData(NameColumn, PathRole, path);
    // Its contents are read only when it expands.
    row->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return row;
}

void BrowserLB::removeAllRows()
{
    stopListing();
    clear();
}

std::optional<QFileInfo> BrowserLB::itemOf(const QTreeWidgetItem *row)
{
    if (!row)
        return std::nullopt;
    const QFileInfo item(row->data(NameColumn, PathRole).toString());
    if (item.filePath().isEmpty() || !item.exists())
        return std::nullopt;
    return item;
}

void BrowserLB::Event_ExpandRow(QTreeWidgetItem *row)
{
    const std::optional<QFileInfo> folder = itemOf(row);
    if (!folder)
        return;
    // One listing at a time: the list stays disabled while one runs.
    m_listing = std::make_unique<FolderListing>(folder->filePath());
    connect(m_listing.get(), &FolderListing::entryFound, this,
            [this, row](const QFileInfo &entry) { addEntry(row, entry); });
    connect(m_listing.get(), &FolderListing::finished, this, &BrowserLB::finishListing);
    setEnabled(false);
    setCursor(Qt::WaitCursor);
    // Rows go in unsorted; the whole list is sorted once at the end.
    setSortingEnabled(false);
    emit listingStarted();
    m_listing->start();
}

void BrowserLB::dropRowsOf(QTreeWidgetItem *row)
{
    // A listing may be adding rows somewhere below it.
    stopListing();
    // takeChildren detaches the rows and qDeleteAll frees them, so the folder is read afresh on
    // its next expansion.
    qDeleteAll(row->takeChildren());
}

void BrowserLB::addEntry(QTreeWidgetItem *row, const QFileInfo &entry)
{
    // Folders are always added; files only when their type name is known, so other files are left
    // out.
    if (entry.isDir())
        AddFolder(row, entry.fileName(), entry.filePath());
    else if (!FileTypes::typeNameOf(entry.fileName()).isEmpty())
        addFile(row, entry);
}

void BrowserLB::addFile(QTreeWidgetItem *row, const QFileInfo &file)
{
    auto *fileRow = new QTreeWidgetItem(row);
    fileRow->setText(NameColumn, file.fileName());
    fileRow->setData(NameColumn, PathRole, file.filePath());
    fileRow->setText(LengthColumn, FormatTime(qint64(GetTrackLength(file))));
    fileRow->setTextAlignment(LengthColumn, Qt::AlignRight | Qt::AlignVCenter);
    fileRow->setText(DateColumn, QLocale().toString(file.lastModified().date(), QLocale::ShortFormat));
}

void BrowserLB::stopListing()
{
    if (!m_listing)
        return;
    // reset deletes the listing at once, so none of its entries arrive after this.
    m_listing.reset();
    endListing();
}

void BrowserLB::finishListing()
{
    // release also leaves m_listing empty, so isListing turns false and a later stopListing does
    // nothing.
    m_listing.release()->deleteLater(); // it is still emitting
    endListing();
}

void BrowserLB::endListing()
{
    setSortingEnabled(true); // sorts by the current column and direction
    setCursor(Qt::ArrowCursor);
    setEnabled(true);
    emit listingEnded();
}

double BrowserLB::GetTrackLength(const QFileInfo &item)
{
    const QString type = FileTypes::typeNameOf(item.fileName());
    if (type == TVQFileTypes::TVQFile().name)
        return sessionLength(item);
    if (type == TVQFileTypes::MP3File().name || type == TVQFileTypes::WavFile().name)
        return audioDuration(item);
    return 0;
}

double BrowserLB::sessionLength(const QFileInfo &file) const
{
    QFile session(file.filePath());
    const QByteArray header = session.open(QIODevice::ReadOnly) ? session.read(SessionLengthEnd) : QByteArray();
    // A file that fails to open, or that holds fewer bytes than the end of the length word, is
    // logged and counts as 0.
    if (header.size() < SessionLengthEnd) {
        logLengthFailure(file);
        return 0;
    }
    // The word is read little-endian from its offset: bytes 0x10 0x0E there give 3600, one hour.
    return qFromLittleEndian<quint16>(header.constData() + SessionLengthOffset);
}

double BrowserLB::audioDuration(const QFileInfo &file)
{
    const std::optional<QString> duration =
        m_mediaInfo.generalDuration(QDir::toNativeSeparators(file.absoluteFilePath()));
    if (!duration) {
        logLengthFailure(file);
        return 0;
    }
    constexpr qint64 Lowest = std::numeric_limits<qint32>::min();
    constexpr qint64 Highest = std::numeric_limits<qint32>::max();
    // The duration text's leading number is taken as milliseconds and clamped to the signed 32-bit
    // range.
    const qint64 milliseconds = std::clamp(Format::leadingNumber(*duration).truncated(), Lowest, Highest);
    // Integer division drops the fraction before the conversion: 185999 gives 185 seconds.
    return double(milliseconds / 1000);
}

QString BrowserLB::FormatTime(qint64 seconds)
{
    static const NumberPattern WithColon = NumberPattern::fromText(u"00\\:");
    // Hours and minutes each take the colon pattern and seconds the plain two-digit one: 185
    // seconds gives 0, 3 and 5, shown as 00:03:05.
    return Format::number(Fixed4::fromInt(seconds / 3600), WithColon)
           + Format::number(Fixed4::fromInt(seconds / 60 % 60), WithColon)
           + Format::number(Fixed4::fromInt(seconds % 60), Patterns::TwoDigits);
}
