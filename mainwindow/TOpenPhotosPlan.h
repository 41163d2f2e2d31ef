#pragma once

#include <QString>
#include <QStringList>

// Decisions of "Open photo..." that need no screen.
class TOpenPhotosPlan {
public:
    static constexpr int AskAbove = 20;
    static constexpr int MaxWallpapers = 10;

    static bool NeedsConfirmation(int count) { return count > AskAbove; }
    static QString ConfirmText(int count);
    static constexpr const char* ProgressText = "Opening photo(s). Please wait...";
    static constexpr const char* CancelText = "Do you want to cancel open photos";
    // Photos without a recorded device become wallpapers: only the first ten.
    static QStringList WallpaperSources(const QStringList& paths);
    // Folder of path + "M_" + its file name.
    static QString WallpaperFileName(const QString& path);
    // The chooser's file mask for photos.
    static QString PhotoMask();
};
