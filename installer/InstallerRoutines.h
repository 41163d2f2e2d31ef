#pragma once

#include <QString>
#include <QStringList>

// Path rules of the installer, without a screen. Paths use "/"; a destination written with
// "\" (as on the original medium) is read the same way.

// What a destination entry of Install.ini names, for an installation folder given
// without trailing "/":
// - an absolute path: used as it is;
// - "INSTALLDIR": the installation folder with a trailing "/"; "INSTALLDIR../X": the folder
//   X beside the installation folder (no trailing "/"); other text after INSTALLDIR is
//   ignored;
// - anything else: that folder below the installation folder.
// Empty stays empty (nothing is installed for that position).
QString ResolveDestination(const QString& entry, const QString& installDir);
// True when the entry names the slideshow player (contains "slydra" in any case).
bool DestinationNamesPlayer(const QString& entry);
// folder + name, shortened for a label of 50 characters: while too long and folder
// characters are left, one more is cut from the end of the folder and "..." put between.
QString ShortenPath(const QString& folder, const QString& name);
// The installed name of the medium's program file: its name up to the first "_"
// ("kwinto_setup" gives "kwinto"); a name without "_" stays whole.
QString ProgramFileNameOf(const QString& sourceProgramName);
// The first program (a regular, executable file) of a folder, names compared without case:
// the medium's "*.exe". Empty when none.
QString FirstProgramFile(const QString& folder);
// The spelling a folder made by the installer gets: lower case with a capital first letter
// ("tolvar SOFTWARE" gives "Tolvar software").
QString CapitalisedFolderName(const QString& name);
// Creates every missing folder of path. An existing folder is found without regard to case
// (exact spelling first); a new one gets CapitalisedFolderName. On success path becomes the
// folder as it exists (without trailing "/", the root stays "/"); on failure failedPath names
// the folder that could not be made.
bool CreateFolderPath(QString& path, QString& failedPath);
// The installation folder offered at first: the install root + name + "/".
QString DefaultInstallFolder(const QString& installName);
// The installer's arguments: "-S" in any letter case hides "Start program"; others are ignored.
bool ShowStartButton(const QStringList& arguments);
