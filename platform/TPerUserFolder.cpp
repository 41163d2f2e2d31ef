/*
 * Chooses the folder for a program's files: its own when that is writable and outside the system
 * folders, else one under ProgramFilesFolder.
 */
#include "TPerUserFolder.h"

#include "TSystemPaths.h"

#include <QDir>
#include <QFile>
#include <unistd.h>

bool TPerUserFolder::IsSystemInstallFolder(const QString& folder) {
    // The added slash makes "/opt" itself match while "/optical" does not; cleanPath first removes
    // ".." parts and doubled slashes.
    const QString clean = QDir::cleanPath(folder) + u'/';
    for (const char* prefix : {"/usr/", "/opt/", "/bin/", "/sbin/", "/snap/"})
        if (clean.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

QString TPerUserFolder::For(const QString& programFolder, const QString& product) {
    // Root may write anywhere, so the system folders are named rather than tested.
    if (!programFolder.isEmpty() && !IsSystemInstallFolder(programFolder) &&
        ::access(QFile::encodeName(programFolder).constData(), W_OK) == 0)
        return programFolder;
    const QString own = TSystemPaths::ProgramFilesFolder() + u'/' + product;
    QDir().mkpath(own);
    return own;
}
