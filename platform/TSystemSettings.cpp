/*
 * Records the chosen screensaver and wallpaper in the suite's own stores and then hands them to
 * the desktop. Each setter writes its record first, so the choice stays on record when the desktop
 * part fails. A wallpaper is applied from a freshly named copy in the system folder, and earlier
 * copies go only after the attempt to apply it.
 */
#include "TSystemSettings.h"

#include "TAtomicFile.h"
#include "TCaseInsensitivePath.h"
#include "TDesktopWallpaper.h"
#include "TIniFile.h"
#include "TRegistry.h"
#include "TSystemPaths.h"
#include "TXScreensaverConfig.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

constexpr qint64 MaxXScreensaverFile = 1024 * 1024;
const QString WallpaperKey = QStringLiteral("Control Panel\\Desktop");
// FreshCopy names files with this prefix and RemoveOldCopies deletes by it, so no other file in
// the system folder may start with it.
const QString WallpaperPrefix = QStringLiteral("wallpaper-");

// Puts the program into ~/.xscreensaver. Nothing here may stop the System.Ini entry, so
// every failure is passed over.
void SetXScreensaver(const QString& programPath) {
    // An empty command means the path cannot be put into the file, which is then left alone.
    if (TXScreensaverConfig::Command(programPath).isEmpty())
        return;
    const QString path = QDir::homePath() + QStringLiteral("/.xscreensaver");
    QByteArray text;
    const QFileInfo info(path);
    if (info.exists()) {
        QFile file(path);
        // A file that exists but is too large or unreadable is left as it is; making a new one
        // would lose the user's settings.
        if (!info.isFile() || info.size() > MaxXScreensaverFile || !file.open(QIODevice::ReadOnly))
            return;
        const QByteArray old = file.readAll();
        text = TXScreensaverConfig::WithProgram(old, programPath);
        if (text == old)
            return;
    } else if (!QStandardPaths::findExecutable(QStringLiteral("xscreensaver")).isEmpty()) {
        text = TXScreensaverConfig::NewFile(programPath);
    } else {
        return; // no xscreensaver: nothing would read the file
    }
    TAtomicFile::Write(path, text);
}

// The desktop keeps showing a picture it already loaded from the same name, so every
// wallpaper gets a name of its own.
QString FreshCopy(const QString& source) {
    const QString folder = TSystemPaths::SystemFolder();
    const QString suffix = QFileInfo(source).suffix().toLower();
    qint64 stamp = QDateTime::currentMSecsSinceEpoch();
    QString target;
    do {
        // "Beach.JPG" at stamp 1700000000000 becomes "wallpaper-1700000000000.jpg". If that name
        // is taken, the next round tries the stamp one higher.
        target = folder + u'/' + WallpaperPrefix + QString::number(stamp++) +
                 (suffix.isEmpty() ? QString() : u'.' + suffix);
    } while (QFileInfo::exists(target));
    return QFile::copy(source, target) ? target : QString();
}

void RemoveOldCopies(const QString& keep) {
    const QDir folder(TSystemPaths::SystemFolder());
    for (const QString& name : folder.entryList({WallpaperPrefix + u'*'}, QDir::Files)) {
        const QString path = folder.filePath(name);
        // keep was built from the same SystemFolder path, so comparing the plain text is enough to
        // spare it.
        if (path != keep)
            QFile::remove(path);
    }
}

} // namespace

QString TSystemSettings::SystemIniPath() {
    return TCaseInsensitivePath::Resolve(TSystemPaths::SystemFolder() +
                                         QStringLiteral("/System.Ini"));
}

void TSystemSettings::SetSystemScreensaver(const QString& programPath) {
    // If this write throws, ~/.xscreensaver is not touched.
    TIniFile(SystemIniPath())
        .WriteString(QStringLiteral("boot"), QStringLiteral("SCRNSAVE.EXE"), programPath);
    SetXScreensaver(programPath);
}

bool TSystemSettings::SetDesktopWallpaper(const QString& bitmapPath) {
    // The original path is stored, not the copy's, so RememberedWallpaper gives back the picture
    // that was chosen.
    TRegistry(TRegistry::TRoot::CurrentUser)
        .WriteString(WallpaperKey, QStringLiteral("Wallpaper"), bitmapPath);
    const QString copy = FreshCopy(bitmapPath);
    if (copy.isEmpty())
        return false;
    const bool applied =
        TDesktopWallpaper::Apply(copy, qEnvironmentVariable("XDG_CURRENT_DESKTOP"));
    RemoveOldCopies(copy);
    return applied;
}

QString TSystemSettings::RememberedWallpaper() {
    return TRegistry(TRegistry::TRoot::CurrentUser)
        .ReadString(WallpaperKey, QStringLiteral("Wallpaper"));
}
