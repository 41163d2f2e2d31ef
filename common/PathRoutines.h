#pragma once

#include <QString>

// Path and file helpers. Paths use "/" as separator; none of the path helpers raises.

// The characters after the last "/" (the whole path when there is none); one trailing
// double quote is removed.
QString PathName(const QString& path);
// Up to and including the last "/"; the path itself when it has no name part.
QString PathFolder(const QString& path);
// folder + "/" (when folder is not empty and does not end with one) + name.
QString JoinPath(const QString& folder, const QString& name);
// The part after the last "/" that is not the final character; see LastFolderName.
QString LastPathPart(const QString& path);
// The innermost folder's name: one trailing "/" removed, then LastPathPart.
QString LastFolderName(const QString& path);
// The path with the extension of its name (from the last "." of the name on) replaced by
// extension (which includes its "."); appended when the name has none.
QString ChangeFileExt(const QString& path, const QString& extension);
// True when the file exists; otherwise creates it empty, deletes it, answers whether that
// worked.
bool CanCreateFile(const QString& path);
// Deletes the plain files of a folder (not entering sub-folders, never following links),
// then removes the folder; answers whether the removal worked. "" and "/" answer false.
bool DeleteFolderFiles(const QString& folder);
// True when the upper-cased name contains ".BMP", ".JPG" or ".JPEG" anywhere.
bool IsImageFileName(const QString& name);
// folder (with trailing "/") + the first entry, in directory order, whose name is an image
// file name; empty when none.
QString FirstImageInFolder(const QString& folder);
// The user's pictures folder, where browsing for photos starts; the home folder while that
// does not exist (a new account has none until the desktop makes it).
QString MyPicturesFolder();
// Opens a file, folder or web address with its associated program.
void ShellOpen(const QString& target);
// Shows a topic of the help file, or its contents when the topic is empty. Programs with a
// help window install it with SetHelpViewer; without one the help page opens in the browser.
void ShowHelp(const QString& topic = QString());
using THelpViewer = void (*)(const QString& topic);
// nullptr brings back the default (the browser).
void SetHelpViewer(THelpViewer viewer);
// The help page "Zeduda Help.html" of the program folder.
QString HelpFileName();
// file:// address of the help page, with the topic as its fragment when not empty.
QString HelpFileUrl(const QString& topic);
