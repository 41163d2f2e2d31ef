/*
 * Gives one player process its own temporary folder and clears up after processes that ended
 * without doing so. The constructor sweeps the parent folder before it makes the new one. The
 * process id in the name links the two steps, as the sweep reads it back to find the owner.
 */
#include "TExtractFolder.h"

#include "common/PathRoutines.h"
#include "platform/TSystemPaths.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The pid in "slydra-<pid>-XXXXXX"; 0 when the name is not one of ours.
pid_t OwnerOf(const QString& name) {
    // "slydra-123-Ab9xYz" leaves "123" and "Ab9xYz", so the result is 123.
    const QString prefix = QString::fromLatin1(TExtractFolder::Prefix);
    const QStringList parts = name.mid(prefix.size()).split(u'-');
    if (!name.startsWith(prefix) || parts.size() != 2)
        return 0;
    bool ok = false;
    const int pid = parts[0].toInt(&ok);
    return ok && pid > 0 ? pid_t(pid) : 0;
}

// Signal 0 is not delivered, it only tests for the process; EPERM means it exists under another
// user.
bool Running(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

} // namespace

TExtractFolder::TExtractFolder(const QString& parent) {
    const QString base = parent.isEmpty() ? TSystemPaths::TempFolder() : parent;
    RemoveAbandoned(base);
    QByteArray pattern = QFile::encodeName(base + u'/' + QLatin1String(Prefix) +
                                           QString::number(::getpid()) + QStringLiteral("-XXXXXX"));
    // mkdtemp writes the final name into the buffer of pattern. If it fails, FPath stays empty and
    // the destructor deletes nothing.
    if (::mkdtemp(pattern.data()))
        FPath = QFile::decodeName(pattern);
}

TExtractFolder::~TExtractFolder() {
    if (!FPath.isEmpty())
        DeleteFolderFiles(FPath);
}

void TExtractFolder::RemoveAbandoned(const QString& parent) {
    const QDir folder(parent);
    const QStringList names =
        folder.entryList({QLatin1String(Prefix) + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const pid_t owner = OwnerOf(name);
        struct stat info {};
        const QString path = folder.filePath(name);
        // Only real folders of this user; links and other people's folders stay.
        if (owner == 0 || Running(owner) ||
            ::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
            info.st_uid != ::geteuid())
            continue;
        DeleteFolderFiles(path);
    }
}
