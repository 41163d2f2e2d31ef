#pragma once

#include <QString>

// The user's named folders from xdg-user-dirs ("user-dirs.dirs" in the XDG configuration
// folder). The file is shell syntax but is never run: only lines of the form
// XDG_NAME_DIR="$HOME/..." or XDG_NAME_DIR="/..." are understood, anything else is ignored.
class TUserDirs {
public:
    // The folder for name ("DESKTOP", "PICTURES"), or home + "/" + fallback when the file
    // does not name it.
    static QString Folder(const QString& name, const QString& fallback);
    // The folder that text (the file's content) gives for name, empty when none.
    static QString Parse(const QString& text, const QString& name, const QString& home);
};
