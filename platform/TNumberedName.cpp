/*
 * Claims numbered names by creating them: ClaimFirstFree counts upwards and leaves each claim to
 * its callback, and CreateFile makes such a claim for a plain file.
 */
#include "TNumberedName.h"

#include "TCaseInsensitivePath.h"
#include "TRegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

int TNumberedName::ClaimFirstFree(int first, const std::function<TClaim(int)>& claim) {
    // A first below 1 returns 0 without a claim, and INT_MAX itself is not tried, so number cannot
    // overflow.
    for (int number = first; number > 0 && number < INT_MAX; ++number) {
        switch (claim(number)) {
        case TClaim::Claimed:
            return number;
        case TClaim::Failed:
            return 0;
        case TClaim::Taken:
            break;
        }
    }
    return 0;
}

TNumberedName::TClaim TNumberedName::CreateFile(const QString& path, QString& reason) {
    const QString existing = TCaseInsensitivePath::Resolve(path);
    // exists() follows links and is false for a dangling one, so isSymLink is asked as well.
    if (existing != path && (QFileInfo::exists(existing) || QFileInfo(existing).isSymLink()))
        return TClaim::Taken;
    // O_EXCL with O_CREAT also refuses a link lying at the name, dangling or not.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EEXIST)
            return TClaim::Taken;
        reason = TRegularFile::ErrorText(errno);
        return TClaim::Failed;
    }
    ::close(fd);
    return TClaim::Claimed;
}
