#pragma once

#include <QString>

// The suite's shortcuts: desktop entries on the user's desktop and in a group of the
// programs menu, "<applications>/Tolvar software/<group>/". The folders are the user's shell
// folders "Desktop" and "Programs" of the registry store (the XDG folders unless the store
// names others).
class TProgramShortcuts {
public:
    enum class TPlace { Desktop, ProgramsGroup };

    // A shortcut to target (program or document) that starts in the target's folder. The
    // group's extension is dropped; its folder is made with all missing levels. An icon
    // beside the target ("<name>.svg" or "<name>.png") is used when there is one. Nothing is
    // made when the desktop folder does not exist.
    static bool Create(const QString& target, TPlace place, const QString& group = QString());
    // Deletes the shortcut "name" of the desktop, or of the group "name" with the group's
    // other shortcuts, its folder and the "Tolvar software" folder once empty.
    static void Remove(const QString& name, TPlace place);

    static QString DesktopFolder();
    static QString ProgramsFolder();
    static QString GroupFolder(const QString& group);
};
