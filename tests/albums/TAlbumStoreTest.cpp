/*
 * Checks the album store against real files: the index Album.tqz, made of 102-byte records, and
 * the album folders under Albums. Most tests write the index bytes by hand, run the store's calls
 * and then compare the bytes, the listing and the files on disk. Together they fix the rules of
 * the format: deleting blanks a record but keeps its slot, a folder number is free again once its
 * record is blank, letter case is ignored for A to Z only, and a change that fails leaves the
 * index as it was.
 */
#include "albums/TAlbumStore.h"
#include "support/TFileSizeLimit.h"
#include "support/TTempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace {

// Builds one raw record: the name's length at 0, the name from 1, the folder's length at 51 and
// the folder from 52, with zeros between. Each text must fit in 50 bytes, or it runs over its
// field. A nameLength of 0 or more replaces the true length, to write a damaged record.
QByteArray Record(const QByteArray& name, const QByteArray& folder, int nameLength = -1) {
    QByteArray record(TAlbumRecord::Size, '\0');
    record[0] = static_cast<char>(nameLength < 0 ? name.size() : nameLength);
    record.replace(1, int(name.size()), name);
    record[51] = static_cast<char>(folder.size());
    record.replace(52, int(folder.size()), folder);
    return record;
}

// Joins name and folder, so that one comparison covers both and the order of the records too.
QStringList Names(const QList<TAlbumRecord>& albums) {
    QStringList names;
    for (const TAlbumRecord& album : albums)
        names << album.Name + "=" + album.Folder;
    return names;
}

class TAlbumStoreTest : public testing::Test {
protected:
    TTempFolder FTemp;
    // Declared after FTemp, whose path it is built from.
    TAlbumStore FStore{FTemp.Path()};

    QByteArray Index() { return FTemp.Read("Album.tqz"); }
    void WriteIndex(const QByteArray& bytes) { FTemp.Write("Album.tqz", bytes); }
    // Writes the same bytes as a first listing would, so a test can begin with Example already in
    // the index.
    void Default() { WriteIndex(Record("Example", "Album1")); }
};

// The listing that finds no index returns an empty list although it writes a record; that record
// shows from the next listing on.
TEST_F(TAlbumStoreTest, FirstListingCreatesTheDefaultRecordAndListsNothing) {
    EXPECT_TRUE(FStore.ListAlbums().isEmpty());
    const QByteArray index = Index();
    ASSERT_EQ(index.size(), 102);
    EXPECT_EQ(index, Record("Example", "Album1"));
    EXPECT_FALSE(QFileInfo::exists(FTemp.File("Albums/Album1"))); // no folder for it
    EXPECT_EQ(Names(FStore.ListAlbums()), QStringList{"Example=Album1"});
}

TEST_F(TAlbumStoreTest, FolderNumbersAreReusedButSlotsAreNot) {
    Default();
    QDir().mkpath(FTemp.File("Albums"));
    EXPECT_EQ(FStore.CreateAlbum("A").Folder, "Album2");
    EXPECT_EQ(FStore.CreateAlbum("B").Folder, "Album3");
    EXPECT_TRUE(QFileInfo(FTemp.File("Albums/Album3")).isDir());
    // The name is found although its letter case differs.
    FStore.DeleteAlbum("a");
    EXPECT_EQ(Index().size(), 3 * 102);
    // The length bytes of the second record are zeroed: the name's at 102 and the folder's at 153.
    EXPECT_EQ(Index()[102], 0);
    EXPECT_EQ(Index()[102 + 51], 0);
    EXPECT_EQ(Index().mid(103, 1), "A"); // only the length bytes change
    // The blank record frees number 2 but is not filled again. The new record goes to the end, so
    // there are four slots, and C is listed after B.
    EXPECT_EQ(FStore.CreateAlbum("C").Folder, "Album2");
    EXPECT_EQ(Index().size(), 4 * 102);
    EXPECT_EQ(Names(FStore.ListAlbums()), (QStringList{"Example=Album1", "B=Album3", "C=Album2"}));
}

TEST_F(TAlbumStoreTest, FolderOnDiskWithoutARecordDoesNotCountAsTaken) {
    // An index of length 0 counts as present, so it takes a new record without gaining the default
    // one.
    WriteIndex(QByteArray());
    QDir().mkpath(FTemp.File("Albums/Album1"));
    FTemp.Write("Albums/Album1/old.jpg", "x");
    // Only the records decide which numbers are taken, so the new album takes over the folder with
    // the photo already in it.
    EXPECT_EQ(FStore.CreateAlbum("New").Folder, "Album1");
    EXPECT_EQ(Index(), Record("New", "Album1"));
    EXPECT_TRUE(QFile::exists(FTemp.File("Albums/Album1/old.jpg")));
}

TEST_F(TAlbumStoreTest, SixtyCharacterNameIsStoredAsItsFirstFifty) {
    WriteIndex(QByteArray());
    const QString name = QString(60, u'x');
    FStore.CreateAlbum(name);
    EXPECT_EQ(FStore.ListAlbums().at(0).Name, name.left(50));
    // The name asked for is not cut before the comparison, so 60 letters do not match the 50
    // stored.
    EXPECT_FALSE(FStore.AlbumExists(name));
    EXPECT_TRUE(FStore.AlbumExists(name.left(50)));
}

TEST_F(TAlbumStoreTest, CaseRuleIgnoresOnlyAToZ) {
    // The bytes c3 a8 are è in UTF-8. The queries below change the letter case, once without and
    // once with the accented letter.
    WriteIndex(Record("Example", "Album1") + Record("Cr\xc3\xa8te", "Album2"));
    EXPECT_TRUE(FStore.AlbumExists("example"));
    EXPECT_TRUE(FStore.AlbumExists(QString::fromUtf8("CRèTE")));
    EXPECT_FALSE(FStore.AlbumExists(QString::fromUtf8("CRÈTE")));
    // Folders are looked up with the same case rule, and one without a record gives an empty name.
    EXPECT_EQ(FStore.AlbumNameOfFolder("album2"), QString::fromUtf8("Crète"));
    EXPECT_EQ(FStore.AlbumNameOfFolder("Album9"), "");
}

TEST_F(TAlbumStoreTest, WindowsIndexNamesReadAsWindows1252) {
    // The byte e8 followed by t is not valid UTF-8; in Windows-1252 it is è.
    WriteIndex(Record("Cr\xe8te", "Album1"));
    EXPECT_EQ(FStore.ListAlbums().at(0).Name, QString::fromUtf8("Crète"));
}

TEST_F(TAlbumStoreTest, RenameChangesTheFirstMatchingNameInPlaceAndKeepsTheFolder) {
    WriteIndex(Record("Example", "Album1") + Record("Trip", "Album2"));
    // TRIP finds Trip, and the 55 letters are cut to 50 as they are on creation.
    FStore.RenameAlbum("TRIP", QString(55, u'r'));
    EXPECT_EQ(Index().size(), 204);
    EXPECT_EQ(Names(FStore.ListAlbums()).at(1), QString(50, u'r') + "=Album2");
    EXPECT_EQ(FStore.RenameAlbum("nothing", "x").Result, TAlbumChange::TResult::NotFound);
    EXPECT_EQ(Index().size(), 204);
}

TEST_F(TAlbumStoreTest, DeleteRemovesFilesKeepsASubFolderAndBlanksTheRecord) {
    Default();
    FTemp.Write("Albums/Album1/a.jpg", "a");
    FTemp.Write("Albums/Album1/Photoinfo.ini", "[photo]");
    // Deleting takes only the files directly in the album folder, so this one survives and keeps
    // Album1 itself on disk.
    FTemp.Write("Albums/Album1/sub/keep.jpg", "k");
    FStore.DeleteAlbum("Example");
    EXPECT_FALSE(QFile::exists(FTemp.File("Albums/Album1/a.jpg")));
    EXPECT_FALSE(QFile::exists(FTemp.File("Albums/Album1/Photoinfo.ini")));
    EXPECT_TRUE(QFile::exists(FTemp.File("Albums/Album1/sub/keep.jpg")));
    EXPECT_TRUE(FStore.ListAlbums().isEmpty());

    EXPECT_TRUE(QFileInfo(FTemp.File("Albums/Album1")).isDir());

    EXPECT_EQ(FStore.CreateAlbum("Plain").Folder, "Album1"); // the blanked record frees the number
    // With the sub-folder gone, deleting the last file leaves the album folder empty, and then it
    // is removed as well.
    QDir(FTemp.File("Albums/Album1/sub")).removeRecursively();
    FTemp.Write("Albums/Album1/b.jpg", "b");
    FStore.DeleteAlbum("Plain");
    EXPECT_FALSE(QFileInfo::exists(FTemp.File("Albums/Album1")));
}

TEST_F(TAlbumStoreTest, HostileFolderValueNeverReachesOutsideTheAlbumsRoot) {
    FTemp.Write("victim/precious.jpg", "p");
    // Joined to the Albums path as they stand, these values would lead to the victim folder and to
    // the folder that holds the index.
    WriteIndex(Record("Evil", "../victim") + Record("Dot", ".."));
    QDir().mkpath(FTemp.File("Albums"));
    FStore.DeleteAlbum("Evil");
    FStore.DeleteAlbum("Dot");
    EXPECT_TRUE(QFile::exists(FTemp.File("victim/precious.jpg")));
    EXPECT_TRUE(QFile::exists(FTemp.File("Album.tqz")));
    EXPECT_TRUE(FStore.ListAlbums().isEmpty()); // both records blanked all the same
}

TEST_F(TAlbumStoreTest, AlbumFolderThatIsALinkIsNotEmptied) {
    FTemp.Write("elsewhere/photo.jpg", "p");
    QDir().mkpath(FTemp.File("Albums"));
    // Emptying the album through the link would delete a photo that lies outside Albums.
    ASSERT_TRUE(QFile::link(FTemp.File("elsewhere"), FTemp.File("Albums/Album1")));
    Default();
    FStore.DeleteAlbum("Example");
    EXPECT_TRUE(QFile::exists(FTemp.File("elsewhere/photo.jpg")));
}

// One unusual index: its bytes, the albums it should list, and the file's size after one more
// album is created.
struct TOddIndex {
    const char* Name;
    QByteArray Bytes;
    QStringList Listed;
    qsizetype SizeAfterCreate;
};

class TOddIndexTest : public TAlbumStoreTest, public testing::WithParamInterface<TOddIndex> {};

TEST_P(TOddIndexTest, ReadsSafelyAndAppendsOnWholeRecords) {
    WriteIndex(GetParam().Bytes);
    EXPECT_EQ(Names(FStore.ListAlbums()), GetParam().Listed);
    // A new record has to start at a multiple of 102, so a torn last record is overwritten: 142
    // bytes grow to 204, not to 244.
    FStore.CreateAlbum("New");
    EXPECT_EQ(Index().size(), GetParam().SizeAfterCreate);
    // In these cases the listed albums use the numbers from 1 up without a gap, so the next number
    // is their count plus one.
    EXPECT_EQ(Names(FStore.ListAlbums()).last(),
              "New=Album" + QString::number(GetParam().Listed.size() + 1));
}

// The 40 bytes of the second case are less than a record and are not listed. The length 200 in the
// third exceeds the 50 bytes a name can have, and the listing stops at 50.
INSTANTIATE_TEST_SUITE_P(Index, TOddIndexTest,
                         testing::Values(TOddIndex{"length_0_file", QByteArray(), {}, 102},
                                         TOddIndex{"truncated_last_record",
                                                   Record("A", "Album1") + QByteArray(40, 'z'),
                                                   {"A=Album1"},
                                                   204},
                                         TOddIndex{"length_byte_over_50",
                                                   Record(QByteArray(50, 'n'), "Album1", 200),
                                                   {QString(50, u'n') + "=Album1"},
                                                   204}),
                         [](const auto& p) { return std::string(p.param.Name); });

TEST_F(TAlbumStoreTest, MissingIndexFailsEveryChangeAndIsCreatedOnlyByListing) {
    // All three changes run while the list is built, before the first check. If one of them
    // created the index, those after it would no longer fail for a missing file.
    for (const TAlbumChange& change :
         {FStore.CreateAlbum("A"), FStore.RenameAlbum("A", "B"), FStore.DeleteAlbum("A")}) {
        EXPECT_EQ(change.Result, TAlbumChange::TResult::Failed);
        EXPECT_TRUE(change.ErrorText.contains("No such file or directory"))
            << change.ErrorText.toStdString();
    }
    EXPECT_FALSE(FStore.AlbumExists("A"));
    EXPECT_EQ(FStore.AlbumNameOfFolder("Album1"), "");
    EXPECT_FALSE(QFileInfo::exists(FTemp.File("Album.tqz")));
    // CreateAlbum has to fail before it makes any folder.
    EXPECT_FALSE(QFileInfo::exists(FTemp.File("Albums")));
}

TEST_F(TAlbumStoreTest, IndexThatExistsButCannotBeReadIsNotReplaced) {
    // A folder with the index's name exists but cannot be read as a file. Listing must not take
    // that for a missing index and write the default one.
    QDir().mkpath(FTemp.File("Album.tqz"));
    EXPECT_TRUE(FStore.ListAlbums().isEmpty());
    EXPECT_TRUE(QFileInfo(FTemp.File("Album.tqz")).isDir());
}

TEST_F(TAlbumStoreTest, IndexAndFoldersAreFoundWithoutCase) {
    FTemp.Write("ALBUM.TQZ", Record("Example", "Album1"));
    FTemp.Write("albums/album1/a.jpg", "a");
    EXPECT_EQ(FStore.ListAlbums().size(), 1);
    // The path has the spelling found on disk, not the one in the record, and ends in a slash.
    EXPECT_EQ(FStore.AlbumFolder("Album1"), FTemp.File("albums/album1/"));
    FStore.DeleteAlbum("Example");
    EXPECT_FALSE(QFile::exists(FTemp.File("albums/album1/a.jpg")));
}

TEST_F(TAlbumStoreTest, NamesTakenUnderTheLockAreRefused) {
    WriteIndex(Record("Example", "Album1") + Record("Trip", "Album2"));
    // The changes check for a taken name themselves, without a call to AlbumExists first, because
    // another program may add a name between such a call and the change.
    EXPECT_EQ(FStore.CreateAlbum("TRIP").Result, TAlbumChange::TResult::NameTaken);
    EXPECT_EQ(FStore.RenameAlbum("Trip", "example").Result, TAlbumChange::TResult::NameTaken);
    EXPECT_EQ(FStore.DeleteAlbum("Nothing").Result, TAlbumChange::TResult::NotFound);
    // Byte for byte as written above: a refused change writes nothing.
    EXPECT_EQ(Index(), Record("Example", "Album1") + Record("Trip", "Album2"));
    EXPECT_TRUE(FStore.RenameAlbum("trip", "TRIP").Done()); // its own name in capitals
}

TEST_F(TAlbumStoreTest, CreateMakesTheMissingAlbumsFolderAndTheAlbumFolder) {
    // Writes only the index, so neither Albums nor a folder in it exists yet.
    Default();
    const TAlbumChange created = FStore.CreateAlbum("Trip");
    ASSERT_TRUE(created.Done()) << created.ErrorText.toStdString();
    EXPECT_EQ(created.Folder, "Album2");
    EXPECT_TRUE(QFileInfo(FTemp.File("Albums/Album2")).isDir());
}

TEST_F(TAlbumStoreTest, AlbumFolderThatCannotBeMadeWritesNoRecord) {
    Default();
    // Albums/Album2 cannot be made below a plain file. The folder is made before the record is
    // written, so the index stays untouched.
    FTemp.Write("Albums", "a plain file where the folder belongs");
    const TAlbumChange created = FStore.CreateAlbum("Trip");
    EXPECT_EQ(created.Result, TAlbumChange::TResult::Failed);
    EXPECT_TRUE(created.ErrorText.contains("Albums")) << created.ErrorText.toStdString();
    EXPECT_EQ(Index(), Record("Example", "Album1"));
}

// A file-size limit below a record's offset makes writing that record fail: the index as
// it was, and no photo deleted for a record that could not be blanked.
TEST_F(TAlbumStoreTest, IndexThatCannotBeWrittenIsReportedAndKeepsEverything) {
    const QByteArray before = Record("Example", "Album1") + Record("Trip", "Album2");
    WriteIndex(before);
    QDir().mkpath(FTemp.File("Albums/Album1"));
    FTemp.Write("Albums/Album2/photo.jpg", "p");
    TAlbumChange renamed, deleted, created;
    {
        // The second record starts at offset 102, which is the limit, and a new one would start at
        // 204. Reading still works, so each change finds its record and fails only when it writes.
        const TFileSizeLimit limit(TAlbumRecord::Size);
        renamed = FStore.RenameAlbum("Trip", "Crete");
        deleted = FStore.DeleteAlbum("Trip");
        created = FStore.CreateAlbum("New");
    }
    for (const TAlbumChange& change : {renamed, deleted, created}) {
        EXPECT_EQ(change.Result, TAlbumChange::TResult::Failed);
        EXPECT_TRUE(change.ErrorText.contains("File too large")) << change.ErrorText.toStdString();
    }
    EXPECT_EQ(Index(), before);
    // The photo survives because the record is blanked before any file is deleted.
    EXPECT_EQ(FTemp.Read("Albums/Album2/photo.jpg"), "p");
    EXPECT_FALSE(QFileInfo::exists(FTemp.File("Albums/Album3"))); // made, then taken back
}

TEST_F(TAlbumStoreTest, IndexThatIsAPipeIsRefusedWithoutWaiting) {
    // Opening a pipe for reading normally blocks until someone opens it for writing, so a store
    // that simply opened the index would hang in the next call.
    ASSERT_EQ(mkfifo(QFile::encodeName(FTemp.File("Album.tqz")).constData(), 0600), 0);
    EXPECT_TRUE(FStore.ListAlbums().isEmpty());
    EXPECT_FALSE(FStore.AlbumExists("Example"));
    const TAlbumChange created = FStore.CreateAlbum("Trip");
    EXPECT_EQ(created.Result, TAlbumChange::TResult::Failed);
    EXPECT_TRUE(created.ErrorText.contains("Not a regular file"))
        << created.ErrorText.toStdString();
}

TEST_F(TAlbumStoreTest, InstalledIndexNeverReplacesOneThatIsThere) {
    const QByteArray shipped = Record("Example", "Album1");
    EXPECT_EQ(FStore.InstallIndex(shipped).Result, TAlbumChange::TResult::Done);
    EXPECT_EQ(Index(), shipped);
    // Makes the index differ from the shipped bytes, so that an overwrite would show.
    FStore.CreateAlbum("Mine");
    const QByteArray mine = Index();
    EXPECT_EQ(FStore.InstallIndex(shipped).Result, TAlbumChange::TResult::Kept);
    EXPECT_EQ(Index(), mine);
}

// Folder numbers are found in one pass over the raw records, with the case rule and without
// counting "Album01701" or "Album+1701" as 1701. (The 20,000-record case runs through
// kwinto-tool in its tests and in bench/AlbumBench.cpp.)
TEST_F(TAlbumStoreTest, LargeIndexKeepsTheFolderRules) {
    constexpr int Count = 3000;
    QByteArray index;
    index.reserve(Count * TAlbumRecord::Size);
    // The mixed spelling makes sure that numbers are recognised whatever the letter case.
    for (int n = 1; n <= Count; ++n)
        index += Record("Album number " + QByteArray::number(n), "aLbUm" + QByteArray::number(n));
    // Record 1700, counted from 0, belongs to album 1701. Zeroing only its folder length frees the
    // number, although the name is still there.
    index.replace(1700 * TAlbumRecord::Size + 51, 1, QByteArray(1, '\0')); // Album1701 freed
    index += Record("Odd", "Album01701") + Record("Odder", "Album+1701");
    WriteIndex(index);
    EXPECT_EQ(FStore.CreateAlbum("First").Folder, "Album1701");
    // The call before took the one gap, so the search goes on past 3000.
    EXPECT_EQ(FStore.CreateAlbum("Second").Folder, "Album3001");
    EXPECT_TRUE(FStore.RenameAlbum("Album number 3000", "Last").Done());
    EXPECT_TRUE(FStore.DeleteAlbum("Last").Done());
    // Last was the renamed album 3000, and blanking its record made that the lowest free number.
    EXPECT_EQ(FStore.CreateAlbum("Third").Folder, "Album3000");
    // The 3000 numbered records, 2 odd ones and 3 created ones. The rename added none, and the
    // deleted record keeps its slot.
    EXPECT_EQ(Index().size(), (Count + 5) * TAlbumRecord::Size);
}

// Two programs creating albums in one program folder: every album keeps its own record and
// folder. Threads stand in for the programs; each change opens the index on its own.
TEST_F(TAlbumStoreTest, TwoWritersAtOnceLoseNoAlbum) {
    Default();
    constexpr int PerWriter = 150;
    auto writer = [this](QChar letter) {
        // One store for each thread, so the two share no store object, just as two programs would
        // not.
        const TAlbumStore store(FTemp.Path());
        for (int i = 0; i < PerWriter; ++i)
            EXPECT_TRUE(store.CreateAlbum(QStringLiteral("%1%2").arg(letter).arg(i)).Done());
    };
    std::thread a(writer, u'a');
    std::thread b(writer, u'b');
    a.join();
    b.join();
    const QList<TAlbumRecord> albums = FStore.ListAlbums();
    // The default record and 150 from each writer make 301; a record overwritten by the other
    // thread would lower the count.
    EXPECT_EQ(albums.size(), 1 + 2 * PerWriter);
    QSet<QString> folders;
    for (const TAlbumRecord& album : albums)
        folders.insert(album.Folder.toUpper());
    EXPECT_EQ(folders.size(), albums.size()) << "two albums share a folder";
}

} // namespace
