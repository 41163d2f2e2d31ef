#pragma once

#include <QByteArray>
#include <QString>

// The desktop's side of a file type: a shared-mime-info type for a file pattern, installed for
// the user (xdg-mime install --mode user), a desktop entry in the user's applications folder
// that opens such files with a program, that entry made the type's default (xdg-mime
// default), and the desktop's cache refreshed (update-desktop-database). The files are only
// rewritten and the tools only run when something differs from what is installed; a missing
// tool is passed over.
class TFileTypeAssociation {
public:
    struct TFileType {
        QString MimeType;    // "application/x-tolvar-slideshow"
        QString PackageName; // "tolvar-slideshow": the shared-mime-info file, vendor first
        QString Pattern;     // "*.qxv"
        QString Description; // "Slydra file"
        QString DesktopFile; // "tolvar-slydra.desktop"
        QString ProgramName; // shown in menus
        QString ProgramPath; // full path of the program
        QString IconPath;    // may be empty
    };

    // True when the files are in place (whether or not the tools ran).
    static bool Register(const TFileType& type);

    static QByteArray MimeXml(const TFileType& type);
    static QByteArray DesktopEntry(const TFileType& type);
    // The program path as one argument of a desktop entry's Exec key: quoted, with the
    // characters that are special there escaped.
    static QString ExecArgument(const QString& path);
    // Where the shared-mime-info package file is kept for comparison with the next start.
    static QString MimePackagePath(const TFileType& type);
};
