#pragma once

#include <QDirIterator>
#include <QFileInfo>
#include <QObject>
#include <QTimer>

// Walks one folder an entry per turn of the event loop, so the window stays
// live during a long listing without a nested event loop. Deleting the
// listing stops it between two entries. Hidden entries are not reported.
class FolderListing : public QObject
{
    Q_OBJECT

public:
    explicit FolderListing(const QString &folderPath, QObject *parent = nullptr);

    void start();

signals:
    void entryFound(const QFileInfo &entry);
    void finished();

private:
    void next();

    QDirIterator m_entries;
    QTimer m_step;
};
