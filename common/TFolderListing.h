#pragma once

#include <QString>
#include <QStringList>

// What the folder-and-file chooser lists, without a screen: the drives (mounted volumes,
// the root first), the path from the root down to a folder, its sub-folders and the files
// that match a mask.
class TFolderListing {
public:
    // Root paths of the mounted volumes: "/" first, the others by name.
    static QStringList Drives();
    // The drive (of `drives`) that holds `folder`: the longest root that contains it.
    static QString DriveOf(const QString& folder, const QStringList& drives);
    // "/", "/home", "/home/ann" for "/home/ann".
    static QStringList PathFromRoot(const QString& folder);
    // Visible sub-folders by name, without case.
    static QStringList SubFolders(const QString& folder);
    // Names of the plain files matching any of the masks ("*.QXV" or "*.jpg;*.bmp"), without
    // case, sorted without case.
    static QStringList Files(const QString& folder, const QString& masks);
};
