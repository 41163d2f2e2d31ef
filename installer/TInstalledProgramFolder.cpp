/*
 * Decides which folder serves as the program folder and, for a system-wide installation, fills the
 * user's own copy. For tests the system case first, then looks for the installer's Uninstall.ini,
 * and falls back to the working folder. Only the system case leads to Seed, which walks the
 * example tree recursively.
 */
#include "TInstalledProgramFolder.h"

#include "albums/TAlbumStore.h"
#include "platform/TAtomicFile.h"
#include "platform/TCaseInsensitivePath.h"
#include "platform/TPerUserFolder.h"
#include "platform/TRegularFile.h"
#include "platform/TSystemPaths.h"

#include <QDir>
#include <QFileInfo>

// cleanPath resolves the ".." in the text alone: "/usr/bin" gives "/usr/share/tolvar/example".
QString TInstalledProgramFolder::ExampleFolderOf(const QString& executableFolder) {
    return QDir::cleanPath(executableFolder + QStringLiteral("/../share/tolvar/example"));
}

void TInstalledProgramFolder::Seed(const QString& example, const QString& target) {
    if (!QDir().mkpath(target))
        return;
    const QFileInfoList entries = QDir(example).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink())
            continue;
        const QString existing = TCaseInsensitivePath::Resolve(target + u'/' + entry.fileName());
        if (entry.isDir()) {
            // A folder the user has replaced by a link is not entered, so seeding does not write
            // through it into some other place.
            if (!QFileInfo(existing).isSymLink())
                Seed(entry.filePath(), existing);
            continue;
        }
        // exists() follows links and is false for a dangling one, so the link itself is tested
        // too; otherwise a broken link would count as a missing file.
        if (QFileInfo::exists(existing) || QFileInfo(existing).isSymLink())
            continue;
        QByteArray bytes;
        QString reason;
        // A file that cannot be read is passed over without a message. It is still missing in the
        // target, so the next start tries it again.
        if (!TRegularFile::ReadAll(entry.filePath(), bytes, reason))
            continue;
        if (entry.fileName().compare(QLatin1String(TAlbumStore::IndexFileName),
                                     Qt::CaseInsensitive) == 0)
            TAlbumStore(target).InstallIndex(bytes);
        else
            TAtomicFile::WriteNew(existing, bytes, reason);
    }
}

QString TInstalledProgramFolder::For(const QString& workingFolder,
                                     const QString& executableFolder) {
    QString programs = QDir::cleanPath(executableFolder);
    if (TPerUserFolder::IsSystemInstallFolder(programs)) {
        const QString own = TSystemPaths::ProgramFilesFolder() + u'/' + QLatin1String(Product);
        Seed(ExampleFolderOf(programs), own);
        return own;
    }
    if (QFileInfo(TCaseInsensitivePath::Resolve(programs + QStringLiteral("/Uninstall.ini")))
            .isFile())
        return programs;
    return workingFolder;
}
