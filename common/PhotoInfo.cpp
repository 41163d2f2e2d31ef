/*
 * Keeps one device name per photo in an ini file beside the photo. Writing and reading both take
 * the file from the folder part of the path and the key from its name part, so an entry is found
 * again only while both go through PhotoInfoKey.
 */
#include "PhotoInfo.h"

#include "IniRoutines.h"
#include "PathRoutines.h"
#include "platform/TCaseInsensitivePath.h"

namespace {

const QString PhotoSection = QStringLiteral("photo");

QString PhotoInfoFile(const QString& photoPath) {
    // A "photoinfo.INI" copied from elsewhere is the same file.
    return TCaseInsensitivePath::Resolve(PathFolder(photoPath) + QStringLiteral("Photoinfo.ini"));
}

} // namespace

// "IMG_01.jpg" becomes "img01jpg", and so does "Img 01.JPG": names that differ only in case or
// dropped characters share one entry.
QString PhotoInfoKey(const QString& fileName) {
    QString key;
    key.reserve(fileName.size());
    for (const QChar c : fileName) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('.') || c == QLatin1Char('_') ||
            c == QLatin1Char('/') || c == QLatin1Char('\\'))
            continue;
        key.append(c);
    }
    return key.toLower();
}

void WritePhotoInfo(const QString& photoPath, const QString& deviceName) {
    IniWriteString(PhotoInfoFile(photoPath), PhotoSection, PhotoInfoKey(PathName(photoPath)),
                   deviceName);
}

QString ReadPhotoInfo(const QString& photoPath) {
    QString path = photoPath;
    if (path.size() > 2) {
        if (path.endsWith(QLatin1Char('"')))
            path.chop(1);
        if (path.startsWith(QLatin1Char('"')))
            path.remove(0, 1);
    }
    return IniReadString(PhotoInfoFile(path), PhotoSection, PhotoInfoKey(PathName(path)));
}
