#pragma once

#include <QString>

// The desktop settings the suite changes: the system screensaver and the wallpaper.
class TSystemSettings {
public:
    // The system settings file "System.Ini" in the system folder.
    static QString SystemIniPath();
    // Writes [boot] SCRNSAVE.EXE = program in System.Ini (a failed write throws
    // EIniFileException) and puts the program into the "programs:" list of ~/.xscreensaver,
    // chosen as the one screensaver, so xscreensaver runs it. Without ~/.xscreensaver a small
    // one is made when xscreensaver is installed. The xscreensaver part is skipped silently
    // when it cannot be done (a path with quotes or backslashes, an unreadable file).
    static void SetSystemScreensaver(const QString& programPath);
    // Remembers the wallpaper (registry store, current user, "Control Panel\Desktop",
    // Wallpaper) and applies a copy of it, under a new name in the system folder each time,
    // through the adapter for $XDG_CURRENT_DESKTOP (GNOME, KDE, XFCE, MATE, Cinnamon, else
    // feh); older copies are removed. False when the picture could not be copied or no
    // adapter applied it (the choice is remembered all the same).
    static bool SetDesktopWallpaper(const QString& bitmapPath);
    static QString RememberedWallpaper();
};
