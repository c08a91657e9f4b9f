/*
 * A zero-interval timer calls next() once per event-loop turn, and each call reports a single
 * entry. The first call that finds no entry left stops the timer and emits finished(). Nothing is
 * listed until start() is called.
 */
#include "device/folderlisting.h"

FolderListing::FolderListing(const QString &folderPath, QObject *parent)
    : QObject(parent)
    , m_entries(folderPath, QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot)
{
    m_step.setInterval(0);
    connect(&m_step, &QTimer::timeout, this, &FolderListing::next);
}

void FolderListing::start()
{
    m_step.start();
}

void FolderListing::next()
{
    if (!m_entries.hasNext()) {
        m_step.stop();
        emit finished();
        return;
    }
    m_entries.next();
    emit entryFound(m_entries.fileInfo());
}
