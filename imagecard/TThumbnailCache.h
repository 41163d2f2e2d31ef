#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>

// The desktop's shared thumbnail cache, as the freedesktop thumbnail standard lays it out:
// "large" thumbnails (at most 256 pixels a side) as PNG files in <cache>/thumbnails/large,
// each named by the MD5 of its photo's file URI and carrying that URI (Thumb::URI), the
// photo's modification time in whole seconds (Thumb::MTime) and its size
// (Thumb::Image::Width and Height). Thumbnails other programs made are used the same way.
//
// An entry counts only while its URI and time match the photo; a stale, broken or hostile
// entry (not a regular file, too large, not a PNG) is ignored, and the next store replaces
// it. Entries are written to a private temporary file and renamed into place, folders are
// made 0700 and files 0600, because a thumbnail shows what a private photo holds.
// All operations are safe to call from several threads at once.
class TThumbnailCache {
public:
    static constexpr int LargeSide = 256;
    // A large thumbnail with its keys is far below this; anything bigger is not one.
    static constexpr qint64 MaxEntryBytes = 1 << 20;

    // What the cache knows a photo by.
    struct TStamp {
        QString Path;   // absolute, clean
        QByteArray Uri; // file:///... percent-encoded
        qint64 MTime = 0;
    };

    struct TEntry {
        QImage Image;   // at most LargeSide a side
        QSize FullSize; // the photo's size as the entry records it; empty when it does not
    };

    // cacheFolder: the "thumbnails" folder ($XDG_CACHE_HOME/thumbnails).
    explicit TThumbnailCache(QString cacheFolder);
    // The user's cache (TSystemPaths::ThumbnailCacheFolder).
    static std::shared_ptr<TThumbnailCache> ForUser();

    QString Folder() const { return FFolder; }
    QString LargeFolder() const;
    // The entry file of a photo URI: large/<md5 of the uri>.png.
    QString EntryPath(const QByteArray& uri) const;

    // "file://" + the absolute path, each byte outside the unreserved characters and
    // !$&'()*+,;=:@/ written as %XX (upper-case hex), as the desktop's programs name files.
    static QByteArray FileUri(const QString& absolutePath);

    // The stamp of a photo that the cache can describe: a readable regular file with a
    // modification time, outside the cache itself. False otherwise: the photo is decoded
    // as if there were no cache.
    bool Stamp(const QString& photo, TStamp& stamp) const;

    // The current entry of the photo, or none.
    std::optional<TEntry> Lookup(const TStamp& stamp) const;
    // The entry in bytes, when they make a current entry for that URI and time.
    static std::optional<TEntry> ParseEntry(const QByteArray& bytes, const QByteArray& uri,
                                            qint64 mtime);

    // The picture reduced to a large thumbnail (never enlarged).
    static QImage LargeImage(const QImage& picture);
    // The entry's file bytes.
    static QByteArray EntryBytes(const TStamp& stamp, const QImage& large, QSize fullSize);
    // Writes the photo's entry from its decoded picture (reduced here), unless the photo
    // changed since its stamp was taken. False when nothing was written; the cache is a help,
    // so callers go on either way.
    bool Store(const TStamp& stamp, const QImage& picture, QSize fullSize) const;

private:
    bool MakeFolders() const;

    QString FFolder;
};
