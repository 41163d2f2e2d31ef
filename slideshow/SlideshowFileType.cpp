/*
 * Binds the slideshow extension to the player twice, first through class keys in the registry
 * store and then through a desktop association. Both describe the same command, put together once
 * from the folder and the program name.
 */
#include "SlideshowFileType.h"

#include "common/PathRoutines.h"
#include "platform/EIniFileException.h"
#include "platform/TFileTypeAssociation.h"
#include "platform/TRegistry.h"

#include <QFileInfo>

void RegisterSlideshowFileType(const QString& folder, const QString& programName) {
    const QString base = folder.endsWith(u'/') ? folder : folder + u'/';
    const QString command = base + programName;
    const QString icon = ChangeFileExt(command, QStringLiteral(".ico"));
    const QString description = QStringLiteral("Slydra file");
    const QString fileClass = QStringLiteral("QXV_auto_file");
    const TRegistry classes(TRegistry::TRoot::ClassesRoot);
    try {
        // This key leads from the extension to the class keys below. If it can't be written, the
        // function ends and makes no desktop association either; a failure in the next block only
        // skips the rest of that block.
        classes.WriteString(QStringLiteral(".QXV"), QString(), fileClass);
    } catch (const EIniFileException&) {
        return;
    }
    try {
        classes.WriteString(fileClass, QString(), description);
        classes.WriteString(fileClass + QStringLiteral("\\DefaultIcon"), QString(),
                            u'"' + icon + u'"');
        classes.WriteString(fileClass + QStringLiteral("\\Shell\\Open"), QString(),
                            QStringLiteral("&Open"));
        // The quotes keep a program path or slideshow name that contains spaces in one argument.
        classes.WriteString(fileClass + QStringLiteral("\\Shell\\Open\\Command"), QString(),
                            u'"' + command + QStringLiteral("\" \"%1\""));
    } catch (const EIniFileException&) {
    }
    TFileTypeAssociation::TFileType type;
    type.MimeType = QString::fromLatin1(SlideshowMimeType);
    type.PackageName = QStringLiteral("tolvar-slideshow");
    type.Pattern = QStringLiteral("*.qxv");
    type.Description = description;
    type.DesktopFile = QStringLiteral("tolvar-slydra.desktop");
    type.ProgramName = QStringLiteral("Slydra");
    type.ProgramPath = command;
    if (QFileInfo(icon).isFile())
        type.IconPath = icon;
    TFileTypeAssociation::Register(type);
}
