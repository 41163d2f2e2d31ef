#include "TSystemPaths.h"

#include "TUserDirs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An XDG base folder: the variable when it holds an absolute path (the rule of the XDG
// base directory rules), otherwise the fallback under the home folder.
QString XdgFolder(const char* variable, const QString& fallback) {
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::homePath() + u'/' + fallback;
}

// A folder only this user can have made: a real folder (not a link), owned by us. Anyone can
// create names in the shared temporary folder, and programs run from what lies in ours.
bool IsOwnFolder(const QString& path) {
    struct stat info {};
    if (lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
           (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool MakeOwnFolder(const QString& path) {
    mkdir(QFile::encodeName(path).constData(), 0700);
    return IsOwnFolder(path);
}

} // namespace

QString TSystemPaths::SystemFolder() {
    const QString folder =
        XdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config")) + QStringLiteral("/tolvar");
    QDir().mkpath(folder);
    return folder;
}

QString TSystemPaths::ThumbnailCacheFolder() {
    return XdgFolder("XDG_CACHE_HOME", QStringLiteral(".cache")) + QStringLiteral("/thumbnails");
}

QString TSystemPaths::TempFolder() {
    const QString base = QDir::tempPath();
    const QString shared = base + QStringLiteral("/tolvar");
    if (MakeOwnFolder(shared))
        return shared;
    // Someone else holds the name: use one of our own instead of theirs.
    const QString own = shared + u'-' + QString::number(geteuid());
    if (MakeOwnFolder(own))
        return own;
    QByteArray pattern = QFile::encodeName(own + QStringLiteral("-XXXXXX"));
    if (mkdtemp(pattern.data()))
        return QFile::decodeName(pattern);
    return own;
}

QString TSystemPaths::ProgramFilesFolder() {
    return XdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share")) +
           QStringLiteral("/Tolvar software");
}

QString TSystemPaths::ExecutableFolder() {
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return QFileInfo(program).absolutePath() + u'/';
}

QString TSystemPaths::DesktopFolder() {
    return TUserDirs::Folder(QStringLiteral("DESKTOP"), QStringLiteral("Desktop"));
}

QString TSystemPaths::PicturesFolder() {
    return TUserDirs::Folder(QStringLiteral("PICTURES"), QStringLiteral("Pictures"));
}

QString TSystemPaths::ProgramsFolder() {
    return XdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share")) +
           QStringLiteral("/applications");
}

QString TSystemPaths::SiblingProgram(const QString& name) {
    return ExecutableFolder() + name;
}
