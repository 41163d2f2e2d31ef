#pragma once

#include "TAlbumRecord.h"

#include <QList>
#include <QString>

// The album index "Album.tqz" in the program folder and the album folders under "Albums/".
// Every operation opens the index, works and closes it; nothing is cached and no failure is
// reported: an index that cannot be opened gives empty or false results.
// Names and folders compare ignoring the case of a to z only.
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
    // Returns the new record's folder ("Album<N>"), empty when the index cannot be opened.
    QString CreateAlbum(const QString& name) const;
    void DeleteAlbum(const QString& name) const;
    void RenameAlbum(const QString& oldName, const QString& newName) const;
    // The live records in file order. A missing index is created with the default record,
    // and this pass lists nothing.
    QList<TAlbumRecord> ListAlbums() const;
    // The first live record of that name, or none.
    bool FindAlbum(const QString& name, TAlbumRecord& found) const;

    // A record's Folder names one folder inside the Albums root and nothing else.
    static bool IsPlainFolderName(const QString& folder);

private:
    QString FProgramFolder;
};
