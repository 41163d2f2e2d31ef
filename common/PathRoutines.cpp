#include "PathRoutines.h"

#include "ProgramValues.h"
#include "platform/TCaseInsensitivePath.h"
#include "platform/TShell.h"
#include "platform/TSystemPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QChar Separator = QLatin1Char('/');

void OpenHelpInBrowser(const QString& topic) {
    TShell::OpenDocument(HelpFileUrl(topic));
}

THelpViewer HelpViewer = &OpenHelpInBrowser;

} // namespace

QString PathName(const QString& path) {
    QString name = path.mid(path.lastIndexOf(Separator) + 1);
    if (name.endsWith(QLatin1Char('"')))
        name.chop(1);
    return name;
}

QString PathFolder(const QString& path) {
    return path.left(path.lastIndexOf(Separator) + 1);
}

QString JoinPath(const QString& folder, const QString& name) {
    if (folder.isEmpty() || folder.endsWith(Separator))
        return folder + name;
    return folder + Separator + name;
}

QString LastPathPart(const QString& path) {
    // A separator as the final character does not count, so "a/b/" gives "b/".
    if (path.size() < 2)
        return path;
    const qsizetype last = path.lastIndexOf(Separator, path.size() - 2);
    return path.mid(last + 1);
}

QString LastFolderName(const QString& path) {
    QString folder = path;
    if (folder.endsWith(Separator))
        folder.chop(1);
    return LastPathPart(folder);
}

QString ChangeFileExt(const QString& path, const QString& extension) {
    const qsizetype nameStart = path.lastIndexOf(Separator) + 1;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < nameStart)
        return path + extension;
    return path.left(dot) + extension;
}

bool CanCreateFile(const QString& path) {
    const QFileInfo info(path);
    if (info.exists() && !info.isDir())
        return true;
    // NewOnly (O_EXCL) never writes through a dangling link and never truncates a file that
    // appeared in the meantime.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    file.close();
    return file.remove();
}

bool DeleteFolderFiles(const QString& folder) {
    // An empty argument would otherwise become "/".
    if (folder.isEmpty())
        return false;
    QString path = folder;
    while (path.size() > 1 && path.endsWith(Separator))
        path.chop(1);
    if (path == Separator)
        return false; // never empty the root
    const QByteArray native = QFile::encodeName(path);
    // O_NOFOLLOW: a folder that is a link is refused, its target stays untouched. Entries
    // are removed relative to the open folder, so a folder swapped meanwhile is not entered.
    const int dirFd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dirFd < 0)
        return false;
    DIR* dir = ::fdopendir(dirFd);
    if (dir == nullptr) {
        ::close(dirFd);
        return false;
    }
    while (const dirent* entry = ::readdir(dir)) {
        struct stat status {};
        if (::fstatat(dirFd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(status.st_mode))
            continue; // sub-folders (and "." "..") stay; the removal below then fails
        ::unlinkat(dirFd, entry->d_name, 0); // a link is removed itself, not its target
    }
    ::closedir(dir);
    return ::rmdir(native.constData()) == 0;
}

bool IsImageFileName(const QString& name) {
    const QString upper = name.toUpper();
    return upper.contains(QLatin1String(".BMP")) || upper.contains(QLatin1String(".JPG")) ||
           upper.contains(QLatin1String(".JPEG"));
}

QString FirstImageInFolder(const QString& folder) {
    if (folder.isEmpty())
        return {};
    // No sorting: the first match in the order the file system lists the folder.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (IsImageFileName(name))
            return JoinPath(folder, name);
    }
    return {};
}

QString MyPicturesFolder() {
    const QString pictures = TSystemPaths::PicturesFolder();
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

void ShellOpen(const QString& target) {
    TShell::OpenDocument(target);
}

void ShowHelp(const QString& topic) {
    HelpViewer(topic);
}

void SetHelpViewer(THelpViewer viewer) {
    HelpViewer = viewer != nullptr ? viewer : &OpenHelpInBrowser;
}

QString HelpFileName() {
    return TCaseInsensitivePath::Resolve(
        JoinPath(ProgramFolder(), QStringLiteral("Zeduda Help.html")));
}

QString HelpFileUrl(const QString& topic) {
    QUrl url = QUrl::fromLocalFile(HelpFileName());
    if (!topic.isEmpty())
        url.setFragment(topic);
    return url.toString(QUrl::FullyEncoded);
}
