#pragma once

#include "TAlbumChange.h"
#include "TAlbumRecord.h"

#include <QList>
#include <QString>

// The album index "Album.tqz" in the program folder and the album folders under "Albums/".
// Every operation opens the index, works and closes it; nothing is cached. Two programs may
// work on one program folder at once: each change holds the index's lock (TFileLock) from
// its reading of the index to its last write, and readers hold it shared.
// Readers give empty or false results for an index that cannot be read; changes say what
// they did (TAlbumChange). Names and folders compare ignoring the case of a to z only.
class TAlbumStore {
public:
    static constexpr const char* IndexFileName = "Album.tqz";
    static constexpr const char* DefaultName = "Example";
    static constexpr const char* DefaultFolder = "Album1";

    explicit TAlbumStore(const QString& programFolder);

    QString IndexFile() const;
    // With a trailing "/".
    QString AlbumsRoot() const;
    // The album folder of a record's Folder value, with a trailing "/".
    QString AlbumFolder(const QString& folder) const;

    QString AlbumNameOfFolder(const QString& folder) const;
    bool AlbumExists(const QString& name) const;
    // Appends a record with the folder "Album<N>" of the lowest N no record uses, making the
    // Albums folder and the album's folder when missing; when a folder cannot be made no
    // record is written. NameTaken when a record already has the name.
    TAlbumChange CreateAlbum(const QString& name) const;
    // Blanks the first record of that name, then deletes the files directly inside its
    // folder and the folder when empty (leftovers are not an error). Blanking first: an index
    // that cannot be written loses no photo.
    TAlbumChange DeleteAlbum(const QString& name) const;
    // Renames the first record of oldName in place; its folder is not touched. NameTaken
    // when another record has newName.
    TAlbumChange RenameAlbum(const QString& oldName, const QString& newName) const;
    // The live records in file order. A missing index is created with the default record,
    // and this pass lists nothing.
    QList<TAlbumRecord> ListAlbums() const;
    // The first live record of that name, or none.
    bool FindAlbum(const QString& name, TAlbumRecord& found) const;
    // The installer's rule for the index it ships: an index already in the program folder is
    // kept as it is (Kept); otherwise the shipped bytes become the index (Done).
    TAlbumChange InstallIndex(const QByteArray& shipped) const;

    // A record's Folder names one folder inside the Albums root and nothing else.
    static bool IsPlainFolderName(const QString& folder);

private:
    TAlbumChange MakeAlbumFolder(const QString& folder, bool& made) const;
    QString FProgramFolder;
};
