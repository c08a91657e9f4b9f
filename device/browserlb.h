#pragma once

#include <QFileInfo>
#include <QTreeWidget>

#include <memory>
#include <optional>

class FolderListing;
class MediaInfoLibrary;

// The device browser's tree of folders and of session and audio files, with
// each file's playing time and date. A folder is read from the disk each
// time its row expands; collapsing drops its rows. Every row keeps the path
// of what it stands for, never a file object.
class BrowserLB : public QTreeWidget
{
    Q_OBJECT

public:
    enum Column { NameColumn, LengthColumn, DateColumn };

    explicit BrowserLB(MediaInfoLibrary &mediaInfo, QWidget *parent = nullptr);
    ~BrowserLB() override;

    // A folder row under parent, or a top-level row when parent is null.
    QTreeWidgetItem *AddFolder(QTreeWidgetItem *parent, const QString &name, const QString &path);
    // Stops a listing under way, then removes every row.
    void removeAllRows();
    bool isListing() const { return m_listing != nullptr; }

    // The file or folder a row stands for, while it still exists.
    static std::optional<QFileInfo> itemOf(const QTreeWidgetItem *row);

    // Playing time in whole seconds: a session's stored length, an audio
    // track's duration; 0 for anything else or when it cannot be found.
    double GetTrackLength(const QFileInfo &item);
    static QString FormatTime(qint64 seconds);

signals:
    // A folder is being read; the list is disabled meanwhile.
    void listingStarted();
    // The listing ended or was stopped; the list is enabled again.
    void listingEnded();

private:
    void Event_ExpandRow(QTreeWidgetItem *row);
    void dropRowsOf(QTreeWidgetItem *row);
    void addEntry(QTreeWidgetItem *row, const QFileInfo &entry);
    void addFile(QTreeWidgetItem *row, const QFileInfo &file);
    void stopListing();
    void finishListing();
    void endListing();
    double sessionLength(const QFileInfo &file) const;
    double audioDuration(const QFileInfo &file);

    MediaInfoLibrary &m_mediaInfo;
    std::unique_ptr<FolderListing> m_listing;
};
