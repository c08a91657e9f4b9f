/*
 * The Linux side of the updater's volume operations. It reads a volume's label from its file
 * system, falling back to blkid with a time limit. It copies a firmware file onto the volume in 64
 * KiB chunks and syncs both the file and the volume's root folder. It unmounts the volume with
 * umount. Failures come back as a Processes::Result carrying code 1 and the reason as local 8-bit
 * text.
 */
#include "updater/linuxoperations.h"

#include "platform/filefailure.h"
#include "platform/filesystemlabel.h"
#include "updater/platformcommand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int BlkidTimeoutMs = 5000;

// A file descriptor closed when it goes out of scope.
class Descriptor
{
public:
    // Takes over the descriptor. A negative value, from a failed open, is kept but never closed.
    explicit Descriptor(int fd)
        : m_fd(fd)
    {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

Processes::Result failure(const QString &why)
{
    return {true, 1, why.toLocal8Bit()};
}

// Reads errno, so it must be called right after the failing system call, before anything else can
// change it.
Processes::Result systemFailure()
{
    return failure(qt_error_string(errno));
}

// The copy only counts once its bytes, and the folder entry naming it, have
// reached the device.
bool flushToDevice(const QString &path)
{
    // Opening the mount root read-only and calling fsync on it commits the folder entry of the new
    // file. A failed open counts as failure.
    const Descriptor fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
    return fd.get() >= 0 && ::fsync(fd.get()) == 0;
}

} // namespace

QString LinuxOperations::GetVolumeName(const Volume &volume)
{
    // The file system's own label wins. blkid runs only when there is none and a device node is
    // known; otherwise the result is empty.
    if (const std::optional<QString> label = fileSystemLabel(volume.rootPath))
        return *label;
    return volume.device.isEmpty() ? QString() : blkidLabel(volume.device);
}

QString LinuxOperations::blkidLabel(const QString &deviceNode)
{
    const PlatformCommand command{
        QStringLiteral("blkid"),
        {QStringLiteral("-s"), QStringLiteral("LABEL"), QStringLiteral("-o"), QStringLiteral("value"), deviceNode},
        QStringLiteral("blkid -s LABEL -o value ") + deviceNode};
    // Asked on the user-interface thread at every poll: a device that does
    // not answer must not freeze the window.
    const Processes::Result result = command.run(BlkidTimeoutMs);
    if (!succeeded(result))
        return {};
    QByteArray label = result.output;
    // Removes exactly one trailing newline.
    if (label.endsWith('\n'))
        label.chop(1); // the line end blkid adds, and nothing of the label itself
    return QString::fromUtf8(label);
}

Processes::Result LinuxOperations::copyFirmware(const QString &sourcePath, const Volume &volume)
{
    const QString targetPath = QDir(volume.rootPath).filePath(QFileInfo(sourcePath).fileName());
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return failure(source.errorString());
    QFile target(targetPath);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return failure(target.errorString());
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(1 << 16);
        // An empty read counts as failure only when the file reports an error. Otherwise the loop
        // ends through atEnd.
        if (chunk.isEmpty() && source.error() != QFileDevice::NoError)
            return failure(source.errorString());
        // Clears errno so that fileFailureReason sees only an error from this write.
        errno = 0;
        if (target.write(chunk) != chunk.size())
            return failure(fileFailureReason(target, errno));
    }
    errno = 0;
    if (!target.flush())
        return failure(fileFailureReason(target, errno));
    // Syncs the file's bytes first, then the root folder's entry for it. Either failing reports
    // the errno text.
    if (::fsync(target.handle()) != 0 || !flushToDevice(volume.rootPath))
        return systemFailure();
    return {true, 0, {}};
}

Processes::Result LinuxOperations::eject(const Volume &volume)
{
    // cleanPath normalizes the mount path, for example by dropping a trailing slash, before it
    // goes to umount and into the command's display text.
    const QString root = QDir::cleanPath(volume.rootPath);
    return PlatformCommand{QStringLiteral("umount"), {root}, QStringLiteral("umount ") + root}.run();
}
