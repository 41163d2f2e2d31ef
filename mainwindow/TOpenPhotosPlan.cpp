/*
 * Stateless helpers that word the question before opening many photos, limit and name wallpaper
 * files, and list the photo patterns.
 */
#include "TOpenPhotosPlan.h"

#include "common/PathRoutines.h"

QString TOpenPhotosPlan::ConfirmText(int count) {
    return QStringLiteral("Are you sure opening ") + QString::number(count) +
           QStringLiteral(" photos at once");
}

// A list shorter than MaxWallpapers comes back whole.
QStringList TOpenPhotosPlan::WallpaperSources(const QStringList& paths) {
    return paths.mid(0, MaxWallpapers);
}

QString TOpenPhotosPlan::WallpaperFileName(const QString& path) {
    return PathFolder(path) + QStringLiteral("M_") + PathName(path);
}

QString TOpenPhotosPlan::PhotoMask() {
    return QStringLiteral("*.jpg;*.jpeg;*.png;*.bmp");
}
