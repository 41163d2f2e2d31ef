#pragma once

#include <QString>

// Where the Windows folders the suite names live on this system. Folders come without a
// trailing separator unless said otherwise.
class TSystemPaths {
public:
    // $XDG_CONFIG_HOME/tolvar (default ~/.config/tolvar); created on first use.
    static QString SystemFolder();
    // <system temporary folder>/tolvar; created on first use.
    static QString TempFolder();
    // $XDG_DATA_HOME/Tolvar software (default ~/.local/share/Tolvar software).
    static QString ProgramFilesFolder();
    // Folder of the running program (/proc/self/exe) WITH a trailing "/".
    static QString ExecutableFolder();
    // XDG desktop and pictures folders (xdg-user-dirs, then ~/Desktop and ~/Pictures).
    static QString DesktopFolder();
    static QString PicturesFolder();
    // $XDG_DATA_HOME/applications, where desktop entries (the "Programs" menu) go.
    static QString ProgramsFolder();
    // The desktop's shared thumbnail cache: $XDG_CACHE_HOME/thumbnails (default
    // ~/.cache/thumbnails); not created here.
    static QString ThumbnailCacheFolder();
    // Full path of a sibling program of the running one ("velmorax", "slydra").
    static QString SiblingProgram(const QString& name);
};
