/*
 * Reads and writes files by path after checking twice that they are regular, once by name and once
 * on the opened descriptor. IsRegular feeds OpenDescriptor, which feeds Open and then ReadAll,
 * while WriteAll works on a descriptor its caller already holds. Failure travels up as false or -1
 * with a text in reason; on success reason is left untouched.
 */
#include "TRegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString TRegularFile::ErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

bool TRegularFile::IsRegular(const QString& path, QString& reason) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        reason = ErrorText(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = QLatin1String(NotRegularText);
        return false;
    }
    return true;
}

int TRegularFile::OpenDescriptor(const QString& path, int flags, QString& reason) {
    if (!IsRegular(path, reason))
        return -1;
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    // Non-blocking, so that a pipe swapped in after the check cannot hang the open either.
    const int fd = ::open(name.constData(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        reason = ErrorText(errno);
        return -1;
    }
    // The name may lead to another file by now, so the type is taken again from the descriptor
    // itself.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        reason = QLatin1String(NotRegularText);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool TRegularFile::Open(QFile& file, const QString& path, QIODevice::OpenMode mode,
                        QString& reason) {
    const int flags = (mode & QIODevice::WriteOnly) ? O_RDWR : O_RDONLY;
    const int fd = OpenDescriptor(path, flags, reason);
    if (fd < 0)
        return false;
    // With AutoCloseHandle the descriptor belongs to file once this succeeds; until then it must
    // be closed here.
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        reason = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}

bool TRegularFile::ReadAll(const QString& path, QByteArray& bytes, QString& reason) {
    QFile file;
    if (!Open(file, path, QIODevice::ReadOnly, reason))
        return false;
    bytes = file.readAll();
    // readAll hands back what it got even after an error, so only error() tells a complete read
    // from a broken one.
    if (file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        return false;
    }
    return true;
}

bool TRegularFile::WriteAll(int fd, const char* data, qint64 size, QString& reason) {
    for (qint64 done = 0; done < size;) {
        // If 6 of 10 bytes are taken, done becomes 6 and the next round writes the remaining 4
        // from data + 6.
        const ssize_t n = ::write(fd, data + done, static_cast<size_t>(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A return of 0 sets no errno, so a full disk is reported in its place.
            reason = ErrorText(n < 0 ? errno : ENOSPC);
            return false;
        }
        done += n;
    }
    return true;
}
