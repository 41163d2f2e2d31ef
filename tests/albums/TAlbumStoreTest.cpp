#include "albums/TAlbumStore.h"
#include "support/TTempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

QByteArray Record(const QByteArray& name, const QByteArray& folder, int nameLength = -1) {
    QByteArray record(TAlbumRecord::Size, '\0');
    record[0] = static_cast<char>(nameLength < 0 ? name.size() : nameLength);
    record.replace(1, int(name.size()), name);
    record[51] = static_cast<char>(folder.size());
    record.replace(52, int(folder.size()), folder);
    return record;
}

QStringList Names(const QList<TAlbumRecord>& albums) {
    QStringList names;
    for (const TAlbumRecord& album : albums)
        names << album.Name + "=" + album.Folder;
    return names;
}

class TAlbumStoreTest : public testing::Test {
protected:
    TTempFolder FTemp;
    TAlbumStore FStore{FTemp.Path()};

    QByteArray Index() { return FTemp.Read("Album.tqz"); }
    void WriteIndex(const QByteArray& bytes) { FTemp.Write("Album.tqz", bytes); }
    void Default() { WriteIndex(Record("Example", "Album1")); }
};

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
    EXPECT_EQ(FStore.CreateAlbum("A"), "Album2");
    EXPECT_EQ(FStore.CreateAlbum("B"), "Album3");
    EXPECT_TRUE(QFileInfo(FTemp.File("Albums/Album3")).isDir());
    FStore.DeleteAlbum("a");
    EXPECT_EQ(Index().size(), 3 * 102);
    EXPECT_EQ(Index()[102], 0);
    EXPECT_EQ(Index()[102 + 51], 0);
    EXPECT_EQ(Index().mid(103, 1), "A"); // only the length bytes change
    EXPECT_EQ(FStore.CreateAlbum("C"), "Album2");
    EXPECT_EQ(Index().size(), 4 * 102);
    EXPECT_EQ(Names(FStore.ListAlbums()), (QStringList{"Example=Album1", "B=Album3", "C=Album2"}));
}

TEST_F(TAlbumStoreTest, FolderOnDiskWithoutARecordDoesNotCountAsTaken) {
    WriteIndex(QByteArray());
    QDir().mkpath(FTemp.File("Albums/Album1"));
    FTemp.Write("Albums/Album1/old.jpg", "x");
    EXPECT_EQ(FStore.CreateAlbum("New"), "Album1");
    EXPECT_EQ(Index(), Record("New", "Album1"));
    EXPECT_TRUE(QFile::exists(FTemp.File("Albums/Album1/old.jpg")));
}

TEST_F(TAlbumStoreTest, SixtyCharacterNameIsStoredAsItsFirstFifty) {
    WriteIndex(QByteArray());
    const QString name = QString(60, u'x');
    FStore.CreateAlbum(name);
    EXPECT_EQ(FStore.ListAlbums().at(0).Name, name.left(50));
    EXPECT_FALSE(FStore.AlbumExists(name));
    EXPECT_TRUE(FStore.AlbumExists(name.left(50)));
}

TEST_F(TAlbumStoreTest, CaseRuleIgnoresOnlyAToZ) {
    WriteIndex(Record("Example", "Album1") + Record("Cr\xc3\xa8te", "Album2"));
    EXPECT_TRUE(FStore.AlbumExists("example"));
    EXPECT_TRUE(FStore.AlbumExists(QString::fromUtf8("CRèTE")));
    EXPECT_FALSE(FStore.AlbumExists(QString::fromUtf8("CRÈTE")));
    EXPECT_EQ(FStore.AlbumNameOfFolder("album2"), QString::fromUtf8("Crète"));
    EXPECT_EQ(FStore.AlbumNameOfFolder("Album9"), "");
}

TEST_F(TAlbumStoreTest, WindowsIndexNamesReadAsWindows1252) {
    WriteIndex(Record("Cr\xe8te", "Album1"));
    EXPECT_EQ(FStore.ListAlbums().at(0).Name, QString::fromUtf8("Crète"));
}

TEST_F(TAlbumStoreTest, RenameChangesTheFirstMatchingNameInPlaceAndKeepsTheFolder) {
    WriteIndex(Record("Example", "Album1") + Record("Trip", "Album2"));
    FStore.RenameAlbum("TRIP", QString(55, u'r'));
    EXPECT_EQ(Index().size(), 204);
    EXPECT_EQ(Names(FStore.ListAlbums()).at(1), QString(50, u'r') + "=Album2");
    FStore.RenameAlbum("nothing", "x");
    EXPECT_EQ(Index().size(), 204);
}

TEST_F(TAlbumStoreTest, DeleteRemovesFilesKeepsASubFolderAndBlanksTheRecord) {
    Default();
    FTemp.Write("Albums/Album1/a.jpg", "a");
    FTemp.Write("Albums/Album1/Photoinfo.ini", "[photo]");
    FTemp.Write("Albums/Album1/sub/keep.jpg", "k");
    FStore.DeleteAlbum("Example");
    EXPECT_FALSE(QFile::exists(FTemp.File("Albums/Album1/a.jpg")));
    EXPECT_FALSE(QFile::exists(FTemp.File("Albums/Album1/Photoinfo.ini")));
    EXPECT_TRUE(QFile::exists(FTemp.File("Albums/Album1/sub/keep.jpg")));
    EXPECT_TRUE(FStore.ListAlbums().isEmpty());

    EXPECT_TRUE(QFileInfo(FTemp.File("Albums/Album1")).isDir());

    EXPECT_EQ(FStore.CreateAlbum("Plain"), "Album1"); // the blanked record frees the number
    QDir(FTemp.File("Albums/Album1/sub")).removeRecursively();
    FTemp.Write("Albums/Album1/b.jpg", "b");
    FStore.DeleteAlbum("Plain");
    EXPECT_FALSE(QFileInfo::exists(FTemp.File("Albums/Album1")));
}

TEST_F(TAlbumStoreTest, HostileFolderValueNeverReachesOutsideTheAlbumsRoot) {
    FTemp.Write("victim/precious.jpg", "p");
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
    ASSERT_TRUE(QFile::link(FTemp.File("elsewhere"), FTemp.File("Albums/Album1")));
    Default();
    FStore.DeleteAlbum("Example");
    EXPECT_TRUE(QFile::exists(FTemp.File("elsewhere/photo.jpg")));
}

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
    FStore.CreateAlbum("New");
    EXPECT_EQ(Index().size(), GetParam().SizeAfterCreate);
    EXPECT_EQ(Names(FStore.ListAlbums()).last(),
              "New=Album" + QString::number(GetParam().Listed.size() + 1));
}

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

TEST_F(TAlbumStoreTest, MissingIndexIsQuietForEveryOperationButListing) {
    EXPECT_EQ(FStore.CreateAlbum("A"), "");
    FStore.RenameAlbum("A", "B");
    FStore.DeleteAlbum("A");
    EXPECT_FALSE(FStore.AlbumExists("A"));
    EXPECT_EQ(FStore.AlbumNameOfFolder("Album1"), "");
    EXPECT_FALSE(QFileInfo::exists(FTemp.File("Album.tqz")));
    EXPECT_FALSE(QFileInfo::exists(FTemp.File("Albums")));
}

TEST_F(TAlbumStoreTest, IndexThatExistsButCannotBeReadIsNotReplaced) {
    QDir().mkpath(FTemp.File("Album.tqz"));
    EXPECT_TRUE(FStore.ListAlbums().isEmpty());
    EXPECT_TRUE(QFileInfo(FTemp.File("Album.tqz")).isDir());
}

TEST_F(TAlbumStoreTest, IndexAndFoldersAreFoundWithoutCase) {
    FTemp.Write("ALBUM.TQZ", Record("Example", "Album1"));
    FTemp.Write("albums/album1/a.jpg", "a");
    EXPECT_EQ(FStore.ListAlbums().size(), 1);
    EXPECT_EQ(FStore.AlbumFolder("Album1"), FTemp.File("albums/album1/"));
    FStore.DeleteAlbum("Example");
    EXPECT_FALSE(QFile::exists(FTemp.File("albums/album1/a.jpg")));
}

} // namespace
