#include "platform/durablefile.h"

#include "platform/filefailure.h"

#include <QSaveFile>

#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// Asks the system to put the file's data on the disk; a full disk may only
// show here, when the data is finally allocated.
std::optional<QString> syncToDisk(int handle)
{
#ifdef Q_OS_WIN
    const bool synced = ::_commit(handle) == 0;
#else
    const bool synced = ::fsync(handle) == 0 || errno == EINVAL; // EINVAL: nothing to sync on this file system
#endif
    if (synced)
        return std::nullopt;
    return qt_error_string(errno);
}

} // namespace

std::optional<QString> writeDurably(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // commit() alone can rename a file whose last flush failed, so every step
    // is checked before it.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = fileFailureReason(file, errno);
        file.cancelWriting();
        return reason;
    }
    if (const std::optional<QString> reason = syncToDisk(file.handle())) {
        file.cancelWriting();
        return reason;
    }
    errno = 0;
    if (!file.commit())
        return fileFailureReason(file, errno);
    return std::nullopt;
}
