#pragma once

#include <QString>
#include <functional>

// Walks and deletes an installation folder. Every step works relative to folders opened
// without following links: a symbolic link is deleted itself and its target is never
// touched, a folder that another file system is mounted on (a mount point, a bind mount) is
// passed over, and nothing outside the folder is reached even when a folder below is swapped
// for a link meanwhile.
class TTreeRemover {
public:
    explicit TTreeRemover(bool keepAlbums)
        : FKeepAlbums(keepAlbums) {}

    // Makes every file and plain folder below folder writable for its owner (the "normal"
    // attributes), so read-only copies of a medium can go.
    void ResetAttributes(const QString& folder) const;
    // Entries below folder that are not plain folders; plain folders are counted through,
    // except a folder named "USER" (any case) while albums are kept.
    int CountFiles(const QString& folder) const;
    // Deletes the entries below folder: a folder named "ALBUMS" (any case) is kept while
    // albums are kept, as is every entry whose full path holds ".TQZ" (the album index).
    // Each folder below is removed once empty; folder itself is removed last when empty.
    // onDeleted runs after each deleted file.
    void DeleteTree(const QString& folder, const std::function<void()>& onDeleted);

    int DeletedFiles() const { return FDeleted; }

private:
    bool FKeepAlbums;
    int FDeleted = 0;
};
