/*
 * On Linux, opens the mount root as a directory and asks the file system for its label with an
 * ioctl; any failure gives nothing. On other platforms no label is ever reported.
 */
#include "platform/filesystemlabel.h"

#ifdef Q_OS_LINUX
#include <QFile>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

std::optional<QString> fileSystemLabel(const QString &rootPath)
{
    const int fd = ::open(QFile::encodeName(rootPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    // The buffer is zeroed and read with qstrnlen, so a label that fills it without a terminator
    // still ends inside it.
    char label[FSLABEL_MAX] = {};
    const bool answered = ::ioctl(fd, FS_IOC_GETFSLABEL, label) == 0;
    ::close(fd);
    if (!answered)
        return std::nullopt;
    return QString::fromUtf8(label, qstrnlen(label, sizeof label));
}
#else
std::optional<QString> fileSystemLabel(const QString &)
{
    return std::nullopt;
}
#endif
