/*
 * Opens or creates a hidden lock file beside the shared file and holds a flock on its descriptor
 * until destruction. The constructor stores the descriptor only after the lock is granted, so
 * Locked() reports a lock really held.
 */
#include "TFileLock.h"

#include "TRegularFile.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// "dir/Album.INI" gives "dir/.album.ini.lock"; without a slash, lastIndexOf's -1 makes the folder
// part empty.
QString TFileLock::LockFileOf(const QString& file) {
    const qsizetype slash = file.lastIndexOf(u'/');
    return file.left(slash + 1) + u'.' + file.mid(slash + 1).toLower() + QStringLiteral(".lock");
}

TFileLock::TFileLock(const QString& file, TMode mode) {
    const QString lockFile = LockFileOf(file);
    // Never through a link, and never blocking on a pipe someone left at that name.
    const int fd = ::open(QFile::encodeName(lockFile).constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        FErrorText = QStringLiteral("Cannot lock %1: %2").arg(file, TRegularFile::ErrorText(errno));
        return;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        FErrorText = QStringLiteral("Cannot lock %1: %2 is not a regular file").arg(file, lockFile);
        return;
    }
    int result;
    // A signal can interrupt the wait, so EINTR starts it again.
    do
        result = ::flock(fd, mode == TMode::Exclusive ? LOCK_EX : LOCK_SH);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        // The text is built before close(), which may change errno.
        FErrorText = QStringLiteral("Cannot lock %1: %2").arg(file, TRegularFile::ErrorText(errno));
        ::close(fd);
        return;
    }
    FFd = fd;
}

TFileLock::~TFileLock() {
    if (FFd >= 0)
        ::close(FFd); // closing the only descriptor of the open file releases the lock
}
