/*
 * Exercises the on-disk thumbnail cache together with the decoder that consults it and the queue
 * that fills it. Each test gets a fresh temporary folder with the cache at cache/thumbnails
 * inside. Most tests go through Show, which decodes with the cache at hand and then writes back
 * what the decoder offered for storing, so that a later Show of the same photo can be answered
 * from the entry. An entry counts only while its URI and modification time match the photo, which
 * is why the tests set file times by hand or plant entries built with EntryBytes.
 */
#include "imagecard/TThumbnailCache.h"

#include "CardTestFiles.h"
#include "imagecard/TThumbnailDecoder.h"
#include "imagecard/TThumbnailQueue.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>
#include <utime.h>

namespace {

using TStatus = TThumbnailResult::TStatus;

// The mask drops the file type but keeps the setuid, setgid and sticky bits, so a comparison with
// 0700 also fails if one of those is set. When stat fails the zeroed struct yields mode 0.
mode_t ModeOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode & 07777;
}

// Sets access and modification time to the same whole second. A failed assertion leaves only this
// helper; the calling test goes on.
void SetMTime(const QString& path, time_t seconds) {
    const utimbuf times{seconds, seconds};
    ASSERT_EQ(::utime(QFile::encodeName(path).constData(), &times), 0);
}

// FFolder has to stay declared before FCache: the cache's path is built from it, and members are
// destroyed in reverse, so the folder outlives the cache object.
class ThumbnailCache : public testing::Test {
protected:
    TTempFolder FFolder;
    TThumbnailCache FCache{FFolder.File("cache/thumbnails")};
    TThumbnailDecoder FDecoder;

    // Decodes the photo as a grid of the given box does, writing what it decoded to the cache.
    TThumbnailResult Show(const QString& path, int box = 170) {
        // Stays empty when the decoder has nothing to write to the cache.
        std::optional<TThumbnailDecoder::TCacheStore> store;
        TThumbnailResult result = FDecoder.Decode({path, box}, &FCache, &store);
        // Storing before returning means the entry is on disk when a test inspects it or calls
        // Show again.
        if (store)
            FCache.Store(store->Stamp, store->Large, store->FullSize);
        return result;
    }
    // The photo must exist, because the URI is taken from its stamp. The name depends on the URI
    // alone, so editing or touching the photo leads to the same entry.
    QString Entry(const QString& photo) const {
        TThumbnailCache::TStamp stamp;
        EXPECT_TRUE(FCache.Stamp(photo, stamp));
        return FCache.EntryPath(stamp.Uri);
    }
};

TEST_F(ThumbnailCache, FileUrisArePercentEncodedAndNameTheEntryByTheirMd5) {
    // Non-ASCII letters are escaped byte by byte in UTF-8, so ü becomes %C3%BC. A literal percent
    // sign must become %25, or it would read as the start of an escape. The last case holds the
    // punctuation that has to stay as it is; escaping it would change the URI and with it the
    // entry's name.
    const struct {
        QString Path;
        QByteArray Uri;
    } cases[] = {
        {QStringLiteral("/home/jens/photos/me.png"), "file:///home/jens/photos/me.png"},
        {QStringLiteral("/a b/100%/#1?.jpg"), "file:///a%20b/100%25/%231%3F.jpg"},
        {QStringLiteral("/fotos/Zürich é.jpg"), "file:///fotos/Z%C3%BCrich%20%C3%A9.jpg"},
        {QStringLiteral("/x/[a]{b}\"c\"<d>.jpg"), "file:///x/%5Ba%5D%7Bb%7D%22c%22%3Cd%3E.jpg"},
        {QStringLiteral("/x/it's(1)+2,3;4=5&6@7~8.jpg"), "file:///x/it's(1)+2,3;4=5&6@7~8.jpg"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TThumbnailCache::FileUri(c.Path), c.Uri) << c.Path.toStdString();
    // The name the freedesktop thumbnail standard gives for its own example.
    EXPECT_EQ(FCache.EntryPath("file:///home/jens/photos/me.png"),
              FFolder.File("cache/thumbnails/large/c6ee772d9e49320e97ec29a7eb5b1697.png"));
}

// Proves a cache hit by destroying the photo's contents while keeping its path and time, the two
// things an entry is matched by.
TEST_F(ThumbnailCache, ACurrentThumbnailServesWithoutDecodingThePhoto) {
    const QString photo = CardTestFiles::Jpeg(FFolder, "camera.jpg", 4000, 3000);
    SetMTime(photo, 1'600'000'000);
    const TThumbnailResult first = Show(photo);
    ASSERT_EQ(first.Status, TStatus::Loaded) << first.Message.toStdString();
    EXPECT_FALSE(first.FromCache);
    // 3000 * 170 / 4000 is 127.5, which rounds up to 128.
    EXPECT_EQ(first.Image.size(), QSize(170, 128));
    const QImage written(Entry(photo));
    // The entry is kept at the 256 pixel size, not at the box asked for: 3000 * 256 / 4000 = 192.
    // That lets one entry serve other boxes too.
    EXPECT_EQ(written.size(), QSize(256, 192));
    EXPECT_EQ(written.text("Thumb::URI"), QStringLiteral("file://") + photo);
    EXPECT_EQ(written.text("Thumb::MTime"), QStringLiteral("1600000000"));
    EXPECT_EQ(written.text("Thumb::Image::Width"), QStringLiteral("4000"));
    EXPECT_EQ(written.text("Thumb::Image::Height"), QStringLiteral("3000"));

    // Same time, other bytes: a decode would fail, so only the cache can serve it.
    FFolder.Write("camera.jpg", "no longer a picture");
    // Writing the file moved its time to now. Without setting it back the entry would count as
    // outdated and the decode would fail.
    SetMTime(photo, 1'600'000'000);
    const TThumbnailResult second = Show(photo);
    ASSERT_EQ(second.Status, TStatus::Loaded) << second.Message.toStdString();
    EXPECT_TRUE(second.FromCache);
    // The photo no longer has a readable header, so this size can only come from the width and
    // height texts in the entry.
    EXPECT_EQ(second.FullSize, QSize(4000, 3000));
    EXPECT_EQ(second.PictureSize, first.PictureSize);
    EXPECT_EQ(second.Image.size(), QSize(170, 128));

    // A box larger than the cache's thumbnails needs the photo itself.
    EXPECT_FALSE(Show(photo, 400).Loaded());
}

TEST_F(ThumbnailCache, ATouchedPhotoIsDecodedAgainAndItsEntryRewritten) {
    const QString photo = CardTestFiles::Jpeg(FFolder, "photo.jpg", 1600, 1200);
    SetMTime(photo, 1'600'000'000);
    ASSERT_TRUE(Show(photo).Loaded());
    CardTestFiles::Jpeg(FFolder, "photo.jpg", 1200, 1600, 7); // edited: now portrait
    // One second of difference is enough to make the old entry stale.
    SetMTime(photo, 1'600'000'001);
    const TThumbnailResult again = Show(photo);
    ASSERT_TRUE(again.Loaded()) << again.Message.toStdString();
    EXPECT_FALSE(again.FromCache);
    EXPECT_EQ(again.FullSize, QSize(1200, 1600));
    const QImage rewritten(Entry(photo));
    EXPECT_EQ(rewritten.text("Thumb::MTime"), QStringLiteral("1600000001"));
    // Decoded at the IDCT scale that covers a large thumbnail (2/8), then reduced.
    EXPECT_EQ(rewritten.size(), QSize(192, 256));
    EXPECT_TRUE(Show(photo).FromCache);
}

// Each case plants an entry under the right name that must not be used. Lookup is asked directly
// first, then Show has to decode the photo and leave a good entry in its place.
TEST_F(ThumbnailCache, BrokenOrForeignEntriesAreIgnoredAndReplaced) {
    const QString photo = CardTestFiles::Jpeg(FFolder, "photo.jpg", 800, 600);
    TThumbnailCache::TStamp stamp;
    ASSERT_TRUE(FCache.Stamp(photo, stamp));
    const QImage small = QImage(64, 48, QImage::Format_RGB32);
    const QByteArray otherUri = TThumbnailCache::FileUri(FFolder.File("other.jpg"));
    // 300 pixels exceeds the 256 allowed for the long side, while the URI and time in this entry
    // are correct, so size is the only ground for refusal.
    QImage tooLarge(300, 200, QImage::Format_RGB32);
    tooLarge.fill(Qt::red);
    const struct {
        const char* Name;
        QByteArray Bytes;
    } cases[] = {
        {"not a png", "garbage in the cache"},
        {"truncated", TThumbnailCache::EntryBytes(stamp, small, QSize(800, 600)).left(120)},
        {"other photo's uri",
         TThumbnailCache::EntryBytes({photo, otherUri, stamp.MTime}, small, QSize(800, 600))},
        {"older time", TThumbnailCache::EntryBytes({photo, stamp.Uri, stamp.MTime - 1}, small, {})},
        {"larger than a large thumbnail",
         TThumbnailCache::EntryBytes(stamp, tooLarge, QSize(800, 600))},
    };
    for (const auto& c : cases) {
        // In the first round nothing has created the folder yet. Later rounds overwrite the good
        // entry that the previous Show left, hence Truncate.
        ASSERT_TRUE(QDir().mkpath(FCache.LargeFolder()));
        QFile file(FCache.EntryPath(stamp.Uri));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.Bytes);
        file.close();
        EXPECT_FALSE(FCache.Lookup(stamp)) << c.Name;
        const TThumbnailResult result = Show(photo);
        ASSERT_TRUE(result.Loaded()) << c.Name;
        EXPECT_FALSE(result.FromCache) << c.Name;
        EXPECT_TRUE(FCache.Lookup(stamp)) << c.Name << ": not replaced";
    }

    // A pipe at the entry's name is refused at once, not read.
    QFile::remove(FCache.EntryPath(stamp.Uri));
    // mkfifo fails on an existing name, so the entry is removed first. The pipe has no writer: a
    // plain blocking open for reading would hang the test here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(FCache.EntryPath(stamp.Uri)).constData(), 0600), 0);
    EXPECT_FALSE(FCache.Lookup(stamp));
}

TEST_F(ThumbnailCache, AnotherProgramsThumbnailWithoutSizesIsUsed) {
    const QString photo = CardTestFiles::Jpeg(FFolder, "photo.jpg", 2000, 1000);
    TThumbnailCache::TStamp stamp;
    ASSERT_TRUE(FCache.Stamp(photo, stamp));
    QImage theirs(256, 128, QImage::Format_RGB32);
    theirs.fill(Qt::blue);
    ASSERT_TRUE(QDir().mkpath(FCache.LargeFolder()));
    QFile file(FCache.EntryPath(stamp.Uri));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The empty size stands for a program that did not record the photo's dimensions; URI and time
    // still match.
    file.write(TThumbnailCache::EntryBytes(stamp, theirs, QSize()));
    file.close();
    const TThumbnailResult result = Show(photo, 100);
    ASSERT_TRUE(result.Loaded());
    EXPECT_TRUE(result.FromCache);
    EXPECT_EQ(result.FullSize, QSize(2000, 1000)); // from the photo's header
    EXPECT_EQ(result.Image.size(), QSize(100, 50));
    // The planted picture is plain blue, so a blue centre shows that the pixels came from the
    // entry.
    EXPECT_EQ(result.Image.pixelColor(50, 25), QColor(Qt::blue));
}

TEST_F(ThumbnailCache, FoldersArePrivateAndEntriesWrittenWhole) {
    const QString photo = CardTestFiles::Jpeg(FFolder, "photo.jpg", 1600, 1200);
    const mode_t before = ::umask(0); // the most open umask a user can have
    // The umask belongs to the whole process, so the result is only kept here and asserted after
    // the old mask is back; a failing assertion in between would leave it at 0.
    const bool loaded = Show(photo).Loaded();
    ::umask(before);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(ModeOf(FCache.Folder()), 0700u);
    EXPECT_EQ(ModeOf(FCache.LargeFolder()), 0700u);
    EXPECT_EQ(ModeOf(Entry(photo)), 0600u);
    // No temporary file is left beside the entry.
    EXPECT_EQ(QDir(FCache.LargeFolder()).entryList(QDir::Files).size(), 1);
}

// When Stamp returns false there is no entry to look up or write, yet a readable picture must
// still load.
TEST_F(ThumbnailCache, PhotosTheCacheCannotDescribeAreDecodedAsBefore) {
    TThumbnailCache::TStamp stamp;
    EXPECT_FALSE(FCache.Stamp(FFolder.File("missing.jpg"), stamp));
    EXPECT_FALSE(FCache.Stamp(FFolder.Path(), stamp)); // a folder
    // The cache's own files are never thumbnailed into it.
    const QString inside = CardTestFiles::Png(FFolder, "cache/thumbnails/large/0123.png", 256, 256);
    EXPECT_FALSE(FCache.Stamp(inside, stamp));
    const TThumbnailResult result = Show(inside);
    EXPECT_TRUE(result.Loaded());
    // The one file is the PNG placed there above; a second would mean that Show had stored a
    // thumbnail of it.
    EXPECT_EQ(QDir(FCache.LargeFolder()).entryList(QDir::Files).size(), 1);
}

TEST_F(ThumbnailCache, TheQueueFillsTheCacheInTheBackgroundAndReadsItNextTime) {
    auto cache = std::make_shared<TThumbnailCache>(FFolder.File("cache/thumbnails"));
    QStringList photos;
    for (int i = 0; i < 6; ++i)
        photos << CardTestFiles::Jpeg(FFolder, QStringLiteral("p%1.jpg").arg(i), 1200 + 8 * i, 900,
                                      static_cast<unsigned>(i));
    // Requests every photo for one new client and runs the event loop until the queue drains or 20
    // seconds pass. Results arrive through that loop, so connecting after the requests misses
    // nothing. The callers compare the number of results, which exposes a timeout.
    const auto load = [&](TThumbnailQueue& queue) {
        const TThumbnailQueue::TClientId client = queue.NewClient();
        QList<TThumbnailResult> got;
        for (const QString& photo : photos)
            queue.Request(client, {photo, 100, true}, [&](const TThumbnailResult& r) { got << r; });
        QEventLoop loop;
        QObject::connect(&queue, &TThumbnailQueue::Drained, &loop, &QEventLoop::quit);
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        return got;
    };
    {
        TThumbnailQueue queue(3);
        queue.SetCache(cache);
        const QList<TThumbnailResult> first = load(queue);
        ASSERT_EQ(first.size(), photos.size());
        for (const TThumbnailResult& r : first)
            EXPECT_FALSE(r.FromCache);
        // Results can be delivered before their entries are on disk, so both the file count and
        // the second load have to wait for the writes.
        queue.WaitStored();
        EXPECT_EQ(QDir(cache->LargeFolder()).entryList(QDir::Files).size(), photos.size());
        const QList<TThumbnailResult> second = load(queue);
        ASSERT_EQ(second.size(), photos.size());
        for (qsizetype i = 0; i < second.size(); ++i) {
            EXPECT_TRUE(second[i].FromCache) << i;
            EXPECT_EQ(second[i].Path, photos[i]);
            EXPECT_EQ(second[i].Image.size(), first[i].Image.size()) << i;
        }
    }
    // Without a cache set, nothing is read or written.
    QDir(cache->Folder()).removeRecursively();
    TThumbnailQueue plain(2);
    for (const TThumbnailResult& r : load(plain))
        EXPECT_FALSE(r.FromCache);
    // Waits for any pending write, so that a folder created late would still be seen by the next
    // check.
    plain.WaitStored();
    EXPECT_FALSE(QFileInfo::exists(cache->Folder()));
}

} // namespace
