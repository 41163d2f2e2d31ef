#pragma once

#include <QString>

// Sets the wallpaper through the desktop's own tool, chosen from XDG_CURRENT_DESKTOP (a ":"
// separated list; the first desktop we know wins): GNOME and Unity gsettings picture-uri and
// picture-uri-dark, KDE plasma-apply-wallpaperimage, XFCE xfconf-query on every last-image
// property, MATE and Cinnamon their gsettings keys, anything else feh --bg-fill.
class TDesktopWallpaper {
public:
    enum class TDesktop { Gnome, Kde, Xfce, Mate, Cinnamon, Other };
    static TDesktop DesktopOf(const QString& currentDesktop);
    // True when the desktop's tool accepted the picture.
    static bool Apply(const QString& imagePath, const QString& currentDesktop);
    // A GVariant text string ('...' with \ and ' escaped), so gsettings takes the value as
    // it is whatever characters the path holds.
    static QString GVariantString(const QString& text);
};
