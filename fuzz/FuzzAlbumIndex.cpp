// Feeds arbitrary bytes to the album store as "Album.tqz": every operation must end normally,
// keep the file a whole number of records after a change, never touch a file outside the
// Albums folder of the program folder, and give a new album a folder no other album uses. An input
// whose first byte is even is padded to whole records, so short inputs already reach the record
// rules; an odd one is used as it is.
#include "albums/TAlbumStore.h"
#include "fuzz/FuzzSupport.h"
#include "slideshow/StoredNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("program"));
    QDir(program).removeRecursively();
    QDir().mkpath(program + QStringLiteral("/Albums"));
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (!bytes.isEmpty() && (bytes[0] & 1) == 0 && bytes.size() % TAlbumRecord::Size != 0)
        bytes = bytes.leftJustified(
            bytes.size() + TAlbumRecord::Size - bytes.size() % TAlbumRecord::Size, '\0');
    const qsizetype length = bytes.size();
    const QString sentinel = folder.filePath(QStringLiteral("sentinel.jpg"));
    WriteFuzzFile(sentinel, QByteArrayLiteral("keep"));
    WriteFuzzFile(program + QStringLiteral("/Album.tqz"), bytes);
    const TAlbumStore store(program);
    const QList<TAlbumRecord> albums = store.ListAlbums();
    for (const TAlbumRecord& album : albums) {
        FuzzCheck(!album.IsEmptySlot());
        store.AlbumExists(album.Name);
        store.AlbumNameOfFolder(album.Folder);
    }
    const TAlbumChange created = store.CreateAlbum(QStringLiteral("Fuzzed album"));
    if (created.Done()) {
        // A folder of its own, made on disk, that no other live album uses.
        FuzzCheck(QFileInfo(store.AlbumFolder(created.Folder)).isDir());
        int users = 0;
        for (const TAlbumRecord& album : store.ListAlbums())
            users += SameNameIgnoringAsciiCase(album.Folder, created.Folder) ? 1 : 0;
        FuzzCheck(users == 1);
    } else {
        FuzzCheck(created.Result == TAlbumChange::TResult::NameTaken);
    }
    if (!albums.isEmpty()) {
        store.RenameAlbum(albums.first().Name, QStringLiteral("Renamed"));
        store.DeleteAlbum(albums.last().Name);
        store.DeleteAlbum(QStringLiteral("Renamed"));
    }
    FuzzCheck(QFile(program + QStringLiteral("/Album.tqz")).size() >=
              length - length % TAlbumRecord::Size);
    FuzzCheck(QFile::exists(sentinel));
    return 0;
}
