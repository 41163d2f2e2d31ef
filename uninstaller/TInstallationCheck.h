#pragma once

#include <QString>

// Whether a folder named by the registry store (a file any program of the user can change)
// really is an installation of a product before anything in it is deleted: an absolute,
// existing folder (not a link) that holds the product's program and an "Uninstall.ini"
// naming it, and that is not the root, the home folder, a standard folder of the user or a
// parent of any of them.
class TInstallationCheck {
public:
    // product: the product's program name ("kwinto", "Slydra"; a trailing "!" is ignored).
    // On success folder becomes the checked folder as the system names it (links above it
    // resolved, no trailing "/").
    static bool IsInstallationOf(QString& folder, const QString& product);

    // Folders that never count as an installation, nor any parent of them.
    static QStringList ProtectedFolders();
    // True when folder (absolute, clean) is one of them or a parent of one.
    static bool IsProtected(const QString& folder);
};
