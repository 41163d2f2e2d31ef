/*
 * Creates and removes the suite's shortcuts on the desktop and in a group folder of the programs
 * menu. Both base folders are read from the registry store at each call, so a changed setting
 * takes effect at once. Create works out the folder and hands a filled link to TShellLink; Remove
 * undoes this and, for a group, clears the whole group folder.
 */
#include "TProgramShortcuts.h"

#include "common/PathRoutines.h"
#include "platform/TCaseInsensitivePath.h"
#include "platform/TRegistry.h"
#include "platform/TShellLink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString ShellFolders =
    QStringLiteral("Software\\MicroSoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders");
const QString SuiteGroup = QStringLiteral("Tolvar software");

QString WithoutExtension(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? name.left(dot) : name;
}

// A group or shortcut name is one name, never a path.
bool IsPlainName(const QString& name) {
    return !name.isEmpty() && !name.contains(u'/') && name != QLatin1String(".") &&
           name != QLatin1String("..");
}

QString IconBeside(const QString& target) {
    // The order is the preference: with both files beside the target, the ".svg" is used.
    for (const char* extension : {".svg", ".png"}) {
        const QString icon = ChangeFileExt(target, QLatin1String(extension));
        if (QFileInfo(icon).isFile())
            return icon;
    }
    return QString();
}

} // namespace

QString TProgramShortcuts::DesktopFolder() {
    return TRegistry(TRegistry::TRoot::CurrentUser)
        .ReadString(ShellFolders, QStringLiteral("Desktop"));
}

QString TProgramShortcuts::ProgramsFolder() {
    return TRegistry(TRegistry::TRoot::CurrentUser)
        .ReadString(ShellFolders, QStringLiteral("Programs"));
}

QString TProgramShortcuts::GroupFolder(const QString& group) {
    const QString programs = ProgramsFolder();
    if (programs.isEmpty())
        return QString();
    return programs + u'/' + SuiteGroup + u'/' + WithoutExtension(group);
}

bool TProgramShortcuts::Create(const QString& target, TPlace place, const QString& group) {
    QString folder;
    if (place == TPlace::Desktop) {
        folder = DesktopFolder();
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            return false;
    } else {
        // The check runs on the stripped name because GroupFolder builds the path from that:
        // "...x" looks harmless but is cut to "..", which would lead out of the suite's folder.
        if (!IsPlainName(WithoutExtension(group)))
            return false;
        folder = GroupFolder(group);
        if (folder.isEmpty() || !QDir().mkpath(folder))
            return false;
    }
    TShellLink::TLink link;
    link.Target = target;
    link.IconPath = IconBeside(target);
    return TShellLink::Save(link, folder);
}

void TProgramShortcuts::Remove(const QString& name, TPlace place) {
    // Matters more here than in Create, since the group branch deletes the files of the folder
    // that the name leads to.
    if (!IsPlainName(name))
        return;
    if (place == TPlace::Desktop) {
        const QString folder = DesktopFolder();
        if (!folder.isEmpty())
            TShellLink::Remove(name, folder);
        return;
    }
    const QString programs = ProgramsFolder();
    if (programs.isEmpty())
        return;
    const QString suite = TCaseInsensitivePath::Resolve(programs + u'/' + SuiteGroup);
    const QString group = TCaseInsensitivePath::Resolve(suite + u'/' + name);
    TShellLink::Remove(name, group);
    DeleteFolderFiles(group);
    // rmdir removes only an empty folder, so the suite's folder stays as long as another product
    // has a group in it.
    QDir().rmdir(suite);
}
