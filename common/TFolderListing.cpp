/*
 * Gathers the lists a folder and file chooser shows, straight from the file system and without any
 * widget or stored state. Mounted volumes, sub-folders and files go through one sort, so all three
 * follow the same order. DriveOf() expects the list that Drives() makes, while PathFromRoot()
 * works on the text alone and does not check that the folder exists.
 */
#include "TFolderListing.h"

#include "platform/TCaseInsensitivePath.h"

#include <QDir>
#include <QStorageInfo>
#include <algorithm>

namespace {
void SortWithoutCase(QStringList& names) {
    // Names that differ only in case, such as "a.jpg" and "A.jpg", compare as 0 first; the second,
    // case-sensitive comparison then gives them a fixed order.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
}
} // namespace

QStringList TFolderListing::Drives() {
    QStringList others;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        if (volume.isValid() && volume.isReady() && root != QLatin1String("/") &&
            !others.contains(root))
            others << root;
    }
    // Sorted before "/" is put in front, so the root stays first.
    SortWithoutCase(others);
    return QStringList{QStringLiteral("/")} + others;
}

QString TFolderListing::DriveOf(const QString& folder, const QStringList& drives) {
    QString best;
    for (const QString& drive : drives) {
        const bool inside = drive == QLatin1String("/") || folder == drive ||
                            folder.startsWith(drive + QLatin1Char('/'));
        // For "/media/usb/x" both "/" and "/media/usb" match and the longer wins; "/media/usb2"
        // matches only "/", because the test includes the slash.
        if (inside && drive.size() > best.size())
            best = drive;
    }
    return best;
}

QStringList TFolderListing::PathFromRoot(const QString& folder) {
    QStringList path{QStringLiteral("/")};
    QString current;
    for (const QString& part :
         QDir::cleanPath(folder).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        current += QLatin1Char('/') + part;
        path << current;
    }
    return path;
}

QStringList TFolderListing::SubFolders(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    SortWithoutCase(names);
    return names;
}

QStringList TFolderListing::Files(const QString& folder, const QString& masks) {
    QStringList patterns;
    for (const QString& mask : masks.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        patterns << mask.trimmed();
    QStringList names = TCaseInsensitivePath::MatchingFiles(folder, patterns);
    SortWithoutCase(names);
    return names;
}
