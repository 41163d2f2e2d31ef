/*
 * Decides whether a folder may be treated as the installation of a product. IsInstallationOf runs
 * cheap checks on the name and path first, then resolves the folder and compares it with the
 * protected folders, and last looks for the program and its description inside. Both sides of the
 * comparison go through Clean, so a link higher up in a path cannot make one folder look like two.
 */
#include "TInstallationCheck.h"

#include "platform/TCaseInsensitivePath.h"
#include "platform/TIniFile.h"
#include "platform/TSystemPaths.h"
#include "platform/TUserDirs.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

// canonicalFilePath is empty for a path that does not exist; such a path is only tidied as text.
QString Clean(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

bool IsSameOrParent(const QString& folder, const QString& other) {
    // The root needs its own case, since adding a slash would give "//", which no clean path
    // starts with.
    if (folder == QLatin1String("/"))
        return true;
    // The added slash keeps "/home/ann" from counting as a parent of "/home/anna".
    return other == folder || other.startsWith(folder + u'/');
}

QString WithoutExtension(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? name.left(dot) : name;
}

} // namespace

QStringList TInstallationCheck::ProtectedFolders() {
    const QString home = QDir::homePath();
    QStringList folders{QStringLiteral("/"),
                        home,
                        TSystemPaths::ProgramFilesFolder(),
                        TSystemPaths::ProgramsFolder(),
                        TSystemPaths::DesktopFolder(),
                        TSystemPaths::PicturesFolder(),
                        QDir::tempPath()};
    for (const char* name :
         {"DOCUMENTS", "DOWNLOAD", "MUSIC", "VIDEOS", "TEMPLATES", "PUBLICSHARE"})
        folders.append(TUserDirs::Folder(QLatin1String(name), QLatin1String(name)));
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                                 "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString value = qEnvironmentVariable(variable);
        // Unset variables and relative values are passed over.
        if (QDir::isAbsolutePath(value))
            folders.append(value);
    }
    // The usual places below the home folder are listed even when the variables point elsewhere.
    for (const char* name : {".local/share", ".local/state", ".config", ".cache"})
        folders.append(home + u'/' + QLatin1String(name));
    QStringList cleaned;
    for (const QString& folder : folders)
        if (!folder.isEmpty())
            cleaned.append(Clean(folder));
    return cleaned;
}

bool TInstallationCheck::IsProtected(const QString& folder) {
    // With the home folder "/home/ann", both "/home/ann" and "/home" are protected, but
    // "/home/ann/kwinto" is not: being below a protected folder is allowed.
    for (const QString& protectedFolder : ProtectedFolders())
        if (IsSameOrParent(folder, protectedFolder))
            return true;
    return false;
}

bool TInstallationCheck::IsInstallationOf(QString& folder, const QString& product) {
    QString name = product;
    while (name.endsWith(u'!'))
        name.chop(1);
    // A slash in the name would let the program lookup leave the folder.
    if (name.isEmpty() || name.contains(u'/') || !QDir::isAbsolutePath(folder))
        return false;
    // The folder itself may not be a link; links above it are the system's own business.
    QString given = QDir::cleanPath(folder);
    const QFileInfo info(given);
    if (info.isSymLink() || !info.isDir())
        return false;
    const QString checked = Clean(given);
    if (IsProtected(checked))
        return false;
    const QFileInfo program(TCaseInsensitivePath::Resolve(checked + u'/' + name));
    if (!program.isFile() || program.isSymLink() || !program.isExecutable())
        return false;
    const QString description =
        TCaseInsensitivePath::Resolve(checked + QStringLiteral("/Uninstall.ini"));
    if (!QFileInfo(description).isFile())
        return false;
    const QString named = WithoutExtension(
        TIniFile(description).ReadString(QStringLiteral("Uninstall"), QStringLiteral("Program")));
    // Program=Kwinto.exe matches the product "kwinto!", as both are shortened and case is ignored.
    // An empty entry cannot match, because name is not empty here.
    if (named.compare(name, Qt::CaseInsensitive) != 0)
        return false;
    // The caller's value changes only on success.
    folder = checked;
    return true;
}
