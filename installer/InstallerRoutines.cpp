/*
 * Turns the entries and names the installer works with into paths and creates folders.
 * ResolveDestination and ShortenPath work on text alone, while FirstProgramFile and
 * CreateFolderPath look at the disk, and the latter changes it. The functions share no state and
 * need no order of calls.
 */
#include "InstallerRoutines.h"

#include "platform/TSystemPaths.h"

#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>

namespace {

const QLatin1String InstallDirWord("INSTALLDIR");

} // namespace

QString ResolveDestination(const QString& entry, const QString& installDir) {
    const QString text = QString(entry).replace(u'\\', u'/');
    if (text.isEmpty())
        return QString();
    if (text.startsWith(u'/'))
        return text;
    if (text.startsWith(InstallDirWord, Qt::CaseInsensitive)) {
        if (!text.contains(QLatin1String("../")))
            return installDir + u'/';
        // Everything from the "/" that follows INSTALLDIR.. goes after the parent.
        const qsizetype dots = text.indexOf(QLatin1String(".."), InstallDirWord.size());
        // With "/opt/app" and "INSTALLDIR../X" dots is 10 and slash is 12, so "/opt" and "/X" are
        // joined. A trailing "/" on the folder would break this: only that slash would be cut off,
        // and X would land inside the folder.
        const qsizetype slash = text.indexOf(u'/', dots);
        QString parent = installDir;
        const qsizetype cut = parent.lastIndexOf(u'/');
        parent = cut > 0 ? parent.left(cut) : QString();
        return parent + text.mid(slash);
    }
    return installDir + u'/' + text;
}

bool DestinationNamesPlayer(const QString& entry) {
    return entry.toUpper().contains(QLatin1String("SLYDRA"));
}

QString ShortenPath(const QString& folder, const QString& name) {
    constexpr qsizetype Limit = 50;
    QString head = folder;
    QString shown = head + name;
    // The three dots count too: with a name of 10 characters the folder is cut to 37. If the name
    // alone has more than 47, the whole folder can be used up and the result still exceeds the
    // limit.
    while (shown.size() > Limit && !head.isEmpty()) {
        head.chop(1);
        shown = head + QStringLiteral("...") + name;
    }
    return shown;
}

QString ProgramFileNameOf(const QString& sourceProgramName) {
    const qsizetype underscore = sourceProgramName.indexOf(u'_');
    return underscore < 0 ? sourceProgramName : sourceProgramName.left(underscore);
}

QString FirstProgramFile(const QString& folder) {
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries)
        if (entry.isExecutable())
            return entry.fileName();
    return QString();
}

QString CapitalisedFolderName(const QString& name) {
    QString result = name.toLower();
    if (!result.isEmpty())
        result[0] = result[0].toUpper();
    return result;
}

bool CreateFolderPath(QString& path, QString& failedPath) {
    const QStringList parts = QDir::cleanPath(path).split(u'/', Qt::SkipEmptyParts);
    // An absolute path grows from an empty string, so that the first part becomes "/part"; a
    // relative one grows from ".".
    QString built = path.startsWith(u'/') ? QString() : QStringLiteral(".");
    for (const QString& part : parts) {
        const QString exact = built + u'/' + part;
        QString found;
        if (QFileInfo(exact).isDir()) {
            found = exact;
        } else {
            // Hidden folders are listed as well; otherwise an existing ".Data" would be missed and
            // a second folder made for ".data".
            const QStringList names =
                QDir(built.isEmpty() ? QStringLiteral("/") : built)
                    .entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
            for (const QString& name : names)
                if (name.compare(part, Qt::CaseInsensitive) == 0) {
                    found = built + u'/' + name;
                    break;
                }
        }
        if (found.isEmpty()) {
            found = built + u'/' + CapitalisedFolderName(part);
            // A failed mkdir is accepted if the folder is there after all, for instance because
            // another process made it in between. A real failure leaves path as it was, but
            // folders made for earlier parts stay.
            if (::mkdir(QFile::encodeName(found).constData(), 0755) != 0 &&
                !QFileInfo(found).isDir()) {
                failedPath = found;
                return false;
            }
        }
        built = found;
    }
    path = built.isEmpty() ? QStringLiteral("/") : built;
    return true;
}

QString DefaultInstallFolder(const QString& installName) {
    return TSystemPaths::ProgramFilesFolder() + u'/' + installName + u'/';
}

bool ShowStartButton(const QStringList& arguments) {
    for (const QString& argument : arguments)
        if (argument.toUpper() == QLatin1String("-S"))
            return false;
    return true;
}
