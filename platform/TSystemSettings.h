#pragma once

#include <QString>

// The desktop settings the suite changes: the system screensaver and the wallpaper.
class TSystemSettings {
public:
    // The system settings file "System.Ini" in the system folder.
    static QString SystemIniPath();
    // Writes [boot] SCRNSAVE.EXE = program in System.Ini and, when ~/.xscreensaver exists or
    // can be made, puts the program into its "programs:" list so xscreensaver runs it.
    static void SetSystemScreensaver(const QString& programPath);
    // Remembers the wallpaper in the system folder and applies it through the adapter for
    // $XDG_CURRENT_DESKTOP (GNOME, KDE, XFCE, MATE, Cinnamon, else feh). False when no
    // adapter could apply it (the choice is remembered all the same).
    static bool SetDesktopWallpaper(const QString& bitmapPath);
    static QString RememberedWallpaper();
};
