/*
 * Builds picture containers in a temporary folder and checks the exact bytes the writers produce
 * and how the readers treat whole, odd and damaged ones. A container starts with an index of 200
 * records of 304 bytes, 60800 in all, then 200 filler bytes, then the data in blocks of 500 bytes,
 * so the first entry lies at block 122. Record 0 stays empty and entries are numbered from 1. Many
 * tests write through AddPicture and AddSound and read back through the same list; others lay out
 * the index by hand with Index and PutRaw to get unusual records.
 */
#include "slideshow/TPictureList.h"
#include "ContainerBytes.h"
#include "slideshow/EInOutError.h"
#include "support/TTempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace ContainerBytes;

namespace {

// Gives test data in which a shift or a swapped block shows up. The bytes repeat after 251 places,
// which does not divide the block size of 500, so neighbouring blocks differ. The seed changes the
// starting value: seed 3 begins 3, 10, 17.
QByteArray Pattern(int size, int seed = 0) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + seed) % 251);
    return bytes;
}

class TPictureListTest : public testing::Test {
protected:
    TTempFolder FTemp;
    TPictureList FList;

    // The container itself is not created here, so each test starts without one and the first
    // AddPicture has to write the empty index too.
    void SetUp() override {
        FList.SetFileName(FTemp.File("show.QXV"));
        QDir().mkpath(FTemp.File("out"));
        FList.SetExtractFolder(FTemp.File("out") + "/");
    }
    QString Source(const QString& name, const QByteArray& bytes) {
        return FTemp.Write("src/" + name, bytes);
    }
    QByteArray Container() { return FTemp.Read("show.QXV"); }
    void WriteContainer(const QByteArray& bytes) { FTemp.Write("show.QXV", bytes); }
};

TEST_F(TPictureListTest, FirstPictureLandsAtBlock122AfterTwoHundredFillerBytes) {
    const QByteArray photo = Pattern(1234);
    FList.AddPicture(Source("holiday.jpg", photo));

    const QByteArray file = Container();
    // 60800 index bytes, 200 filler bytes and 1234 bytes of photo.
    ASSERT_EQ(file.size(), 62234);
    EXPECT_EQ(file.mid(60800, 200), QByteArray(200, '\x01'));
    EXPECT_EQ(file.mid(61000), photo);
    // Record 1 starts at 304. Inside a record the first block is at 0, the data size at 4, the
    // length byte of the name at 8, the name from 9 and the sound link at 96. Block 122 times 500
    // is 61000, where the photo begins.
    EXPECT_EQ(Int32At(file, 304), 122);
    EXPECT_EQ(Int32At(file, 308), 1234);
    EXPECT_EQ(file[312], char(11));
    EXPECT_EQ(file.mid(313, 11), "holiday.jpg");
    EXPECT_EQ(file.mid(324, 96 - 20), QByteArray(76, '\0')); // name tail and reserved bytes
    // A link of -1 marks a picture; a sound holds the number of its picture here.
    EXPECT_EQ(Int32At(file, 304 + 96), -1);
    EXPECT_EQ(file.mid(304 + 100, 204), QByteArray(204, '\0'));
    // Record 0 is never given to an entry, so its 304 bytes stay zero.
    EXPECT_EQ(file.left(304), QByteArray(304, '\0'));
    EXPECT_EQ(file.mid(608, 60800 - 608), QByteArray(60800 - 608, '\0'));
    EXPECT_EQ(FList.FirstBlock(), 122);
    EXPECT_EQ(FList.DataSize(), 1234);
    EXPECT_EQ(FList.SoundLink(), -1);
}

// One size for the first picture and what must follow from it: the number of filler bytes up to
// the next multiple of 500, and the block where the second picture then starts.
struct TFillerCase {
    const char* Name;
    int FirstSize;
    int ExpectedFiller;
    int ExpectedSecondBlock;
};

class TFillerTest : public TPictureListTest, public testing::WithParamInterface<TFillerCase> {};

TEST_P(TFillerTest, SecondPictureStartsOnTheNextBlock) {
    const TFillerCase c = GetParam();
    FList.AddPicture(Source("a.jpg", Pattern(c.FirstSize)));
    const qint64 afterFirst = Container().size();
    FList.AddPicture(Source("b.jpg", Pattern(77, 3)));

    const QByteArray file = Container();
    // Where no filler is expected this compares two empty arrays, so the block number and data
    // checks below carry the case.
    EXPECT_EQ(file.mid(afterFirst, c.ExpectedFiller), QByteArray(c.ExpectedFiller, '\x01'));
    EXPECT_EQ(Int32At(file, 2 * 304), c.ExpectedSecondBlock);
    // Reads up to the end of the file, which also shows that nothing is written after the last
    // entry.
    EXPECT_EQ(file.mid(qint64(c.ExpectedSecondBlock) * 500), Pattern(77, 3));
}

// The first picture starts at 61000. With 1234 bytes it ends at 62234, and 266 fillers lead to
// 62500, block 125. With 1000 it ends at 62000, already block 124. With 501 it ends at 61501 and
// needs 499 fillers to reach 62000.
INSTANTIATE_TEST_SUITE_P(Layout, TFillerTest,
                         testing::Values(TFillerCase{"after_62234_bytes", 1234, 266, 125},
                                         TFillerCase{"exact_multiple_of_500", 1000, 0, 124},
                                         TFillerCase{"empty_source", 0, 0, 122},
                                         TFillerCase{"one_byte_past_a_block", 501, 499, 124}),
                         [](const auto& p) { return std::string(p.param.Name); });

// The record of an empty source is in use, as its first block is not 0, but its size is 0.
// GetNames and PictureCount take that as the end of the list, so three.jpg is stored yet not
// counted.
TEST_F(TPictureListTest, EmptySourceEndsTheNamesListAndPictureCount) {
    FList.AddPicture(Source("one.jpg", Pattern(10)));
    FList.AddPicture(Source("empty.jpg", QByteArray()));
    FList.AddPicture(Source("three.jpg", Pattern(10)));

    const QByteArray file = Container();
    EXPECT_NE(Int32At(file, 2 * 304), 0);
    EXPECT_EQ(Int32At(file, 2 * 304 + 4), 0);
    EXPECT_EQ(FList.GetNames(), QStringList{"one.jpg"});
    EXPECT_EQ(FList.PictureCount(), 1);
    EXPECT_EQ(FList.Entries().size(), 3); // the index itself still holds all three
}

TEST_F(TPictureListTest, HundredCharacterNameIsStoredAndExtractedAsItsFirstEighty) {
    // 96 letters and the 4 of the extension make 100. The cut at 80 also drops the extension, so
    // the extracted file has none.
    const QString longName = QString(96, u'n') + ".jpg";
    FList.AddPicture(Source(longName, Pattern(600)));

    const QString stored = longName.left(80);
    EXPECT_EQ(FList.GetNames(), QStringList{stored});
    EXPECT_EQ(Container()[304 + 8], char(80));
    FList.ExtractEntry(1);
    EXPECT_EQ(FList.ExtractedFile(), FTemp.File("out/") + stored);
    EXPECT_EQ(FTemp.Read("out/" + stored), Pattern(600));
}

TEST_F(TPictureListTest, ExtractionReplacesAnExistingFileAndCopiesEveryByte) {
    // The sizes sit on and around the block length, with zero and a file of several megabytes as
    // extremes. Each size is also the seed, so no two entries share their content.
    for (int size : {0, 1, 499, 500, 501, 1500, 3 * 1024 * 1024 + 17})
        FList.AddPicture(Source(QStringLiteral("p%1.jpg").arg(size), Pattern(size, size)));
    // Longer than the picture that replaces it; had the old file just been overwritten from the
    // start, its tail would remain and the comparison fail.
    FTemp.Write("out/p500.jpg", QByteArray(9000, 'x'));

    const QList<TPictureRecord> entries = FList.Entries();
    for (int record = 1; record <= entries.size(); ++record) {
        FList.ExtractEntry(record);
        EXPECT_EQ(FTemp.Read("out/" + entries[record - 1].Name),
                  Pattern(entries[record - 1].DataSize, entries[record - 1].DataSize))
            << entries[record - 1].Name.toStdString();
    }
}

// A link with the target's name must be replaced by a real file. Writing through it would
// overwrite a file outside the extract folder.
TEST_F(TPictureListTest, ExtractionDoesNotFollowALinkAtTheTarget) {
    FList.AddPicture(Source("photo.jpg", Pattern(700)));
    const QString victim = FTemp.Write("victim.txt", "keep me");
    ASSERT_TRUE(QFile::link(victim, FTemp.File("out/photo.jpg")));

    FList.ExtractEntry(1);
    EXPECT_EQ(FTemp.Read("victim.txt"), "keep me");
    EXPECT_FALSE(QFileInfo(FTemp.File("out/photo.jpg")).isSymLink());
    EXPECT_EQ(FTemp.Read("out/photo.jpg"), Pattern(700));
}

TEST_F(TPictureListTest, EntryNamedLikeTheContainerBesideItNeverTruncatesTheContainer) {
    FList.AddPicture(Source("show.QXV", Pattern(700)));
    const QByteArray before = Container();
    // Now the target path of the entry is the container itself. Opening it for writing would
    // destroy the source before a byte was read, so the refusal has to come first.
    FList.SetExtractFolder(FTemp.Path() + "/");

    EXPECT_THROW(FList.ExtractEntry(1), EInOutError);
    EXPECT_EQ(Container(), before);
}

// A stored name as raw bytes, and the file name that extraction has to make of it.
struct THostileName {
    const char* Name;
    QByteArray Stored;
    QString Expected; // relative to the extract folder
};

class THostileNameTest : public TPictureListTest,
                         public testing::WithParamInterface<THostileName> {};

TEST_P(THostileNameTest, StoredNameNeverChoosesTheFolder) {
    const THostileName c = GetParam();
    QByteArray file = Index();
    PutRaw(file, 1, 122, 4, c.Stored, static_cast<int>(c.Stored.size()));
    // The 200 fillers bring the position to 61000, so DATA is exactly what block 122 with size 4
    // refers to.
    file.append(QByteArray(200, '\x01')).append("DATA");
    WriteContainer(file);

    FList.ExtractEntry(1);
    EXPECT_EQ(FList.ExtractedFile(), FTemp.File("out/") + c.Expected);
    EXPECT_EQ(FTemp.Read("out/" + c.Expected), "DATA");
    // Nothing else appeared anywhere in the temporary folder.
    EXPECT_EQ(QDir(FTemp.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"out", "show.QXV"}));
    EXPECT_EQ(QDir(FTemp.File("out")).entryList(QDir::Files).size(), 1);
}

// What follows the last slash or backslash is kept, and control characters become underscores. If
// nothing usable remains, as with "..", "sub/" or an empty name, the file is called entry plus the
// record number.
INSTANTIATE_TEST_SUITE_P(
    Extract, THostileNameTest,
    testing::Values(THostileName{"parent_folder", "../evil.jpg", "evil.jpg"},
                    THostileName{"deep_parent", "a/../../../b.jpg", "b.jpg"},
                    THostileName{"absolute_path", "/tmp/abs.jpg", "abs.jpg"},
                    THostileName{"windows_path", "C:\\Windows\\win.jpg", "win.jpg"},
                    THostileName{"control_characters", "a\nb\x01.jpg", "a_b_.jpg"},
                    THostileName{"only_dots", "..", "entry1"},
                    THostileName{"trailing_separator", "sub/", "entry1"},
                    THostileName{"empty", "", "entry1"}),
    [](const auto& p) { return std::string(p.param.Name); });

// Position and size for a record that must be refused, each pair breaking a different rule.
struct TBadRecord {
    const char* Name;
    qint32 FirstBlock;
    qint32 DataSize;
};

class TBadRecordTest : public TPictureListTest, public testing::WithParamInterface<TBadRecord> {};

TEST_P(TBadRecordTest, RecordOutsideTheFileIsAnErrorAndWritesNothing) {
    const TBadRecord c = GetParam();
    QByteArray file = Index();
    PutRaw(file, 1, c.FirstBlock, c.DataSize, "bad.jpg", 7);
    // The file now has 62000 bytes: valid data lies in 61000 to 61999, which are blocks 122 and
    // 123.
    file.append(QByteArray(200, '\x01')).append(Pattern(1000));
    WriteContainer(file);

    EXPECT_THROW(FList.ExtractEntry(1), EInOutError);
    EXPECT_FALSE(QFile::exists(FTemp.File("out/bad.jpg")));
}

// Size 1001 is one byte too many, and block 125 starts at 62500, past the end. The huge values
// need 64-bit arithmetic: block 0x7FFFFFFF times 500 would wrap to -500 in 32 bits. Block 1 means
// offset 500, inside the index, and block 0 marks a record that is not in use.
INSTANTIATE_TEST_SUITE_P(Extract, TBadRecordTest,
                         testing::Values(TBadRecord{"size_past_the_end", 122, 1001},
                                         TBadRecord{"block_past_the_end", 125, 1},
                                         TBadRecord{"huge_block", 0x7FFFFFFF, 10},
                                         TBadRecord{"huge_size", 122, 0x7FFFFFFF},
                                         TBadRecord{"negative_size", 122, -5},
                                         TBadRecord{"negative_block", -1, 10},
                                         TBadRecord{"data_inside_the_index", 1, 10},
                                         TBadRecord{"record_not_in_use", 0, 10}),
                         [](const auto& p) { return std::string(p.param.Name); });

// The writers check the container as the readers do: a damaged one stays as it was.
TEST_F(TPictureListTest, WritersRefuseADamagedContainerBeforeWritingAnything) {
    const QString photo = Source("a.jpg", Pattern(10));
    const QString sound = Source("s.wav", Pattern(44));
    FList.AddPicture(photo);
    FList.AddPicture(photo);
    // Both variants are built from the whole container before the loop first overwrites it. The
    // first lacks most of the index; the second lacks only the last data byte of the second
    // picture.
    for (const QByteArray& damaged :
         {Container().left(1000), Container().left(Container().size() - 1)}) {
        WriteContainer(damaged);
        EXPECT_THROW(FList.AddPicture(photo), EInOutError);
        EXPECT_THROW(FList.AddSound(sound, 1), EInOutError);
        EXPECT_EQ(Container(), damaged);
    }
}

// At 500 bytes the file breaks off inside record 1. A short index is an error for every reader
// tried here, even for those that accept a missing container quietly.
TEST_F(TPictureListTest, TruncatedIndexIsAReadErrorNotACrash) {
    FList.AddPicture(Source("a.jpg", Pattern(10)));
    WriteContainer(Container().left(500));
    EXPECT_THROW(FList.GetNames(), EInOutError);
    EXPECT_THROW(FList.PictureCount(), EInOutError);
    EXPECT_THROW(FList.ExtractEntry(5), EInOutError);
    EXPECT_THROW(FList.FindSoundFor(1), EInOutError);
}

TEST_F(TPictureListTest, RecordNumbersOutsideOneTo199AreErrors) {
    FList.AddPicture(Source("a.jpg", Pattern(10)));
    for (int record : {0, -1, 200})
        EXPECT_THROW(FList.ExtractEntry(record), EInOutError) << record;
    // A refused record number must not leave a path behind that a caller could take for an
    // extracted file.
    EXPECT_TRUE(FList.ExtractedFile().isEmpty());
}

TEST_F(TPictureListTest, LengthByteOverEightyReadsAsEighty) {
    QByteArray file = Index();
    // The length byte says 255 but the name field has room for 80; believing it would read on into
    // the bytes behind the name.
    PutRaw(file, 1, 122, 1, QByteArray(80, 'z'), 255);
    WriteContainer(file.append(QByteArray(200, '\x01')).append('!'));
    EXPECT_EQ(FList.GetNames(), QStringList{QString(80, u'z')});
}

TEST_F(TPictureListTest, WindowsNamesReadAsWindows1252AndUtf8AsUtf8) {
    QByteArray file = Index();
    // The byte e9 followed by a space is not valid UTF-8, so the whole name is read as
    // Windows-1252, where 80 is the euro sign. In the second name c3 a9 is valid UTF-8 and gives
    // one letter.
    PutRaw(file, 1, 122, 1, "caf\xe9 \x80.jpg", 10);
    PutRaw(file, 2, 123, 1, "caf\xc3\xa9.jpg", 9);
    // One data byte and 499 fillers take up block 122, so the question mark falls on block 123,
    // where record 2 points.
    WriteContainer(
        file.append(QByteArray(200, '\x01')).append("!").append(QByteArray(499, 1)).append("?"));
    EXPECT_EQ(FList.GetNames(),
              (QStringList{QString::fromUtf8("café €.jpg"), QString::fromUtf8("café.jpg")}));
}

TEST_F(TPictureListTest, MissingContainerIsQuietForTheReadersThatSaySo) {
    EXPECT_TRUE(FList.GetNames().isEmpty());
    EXPECT_EQ(FList.FindSoundFor(1), -1);
    // Returns without an exception although nothing was extracted; the empty ExtractedFile is how
    // a caller can tell.
    FList.ExtractEntry(1);
    EXPECT_TRUE(FList.ExtractedFile().isEmpty());
    EXPECT_THROW(FList.PictureCount(), EInOutError);
    EXPECT_THROW(FList.GotoPicture(0), EInOutError);
}

TEST_F(TPictureListTest, GotoPictureSkipsSoundsAndFailsWithoutPictures) {
    WriteContainer(Index());
    EXPECT_THROW(FList.GotoPicture(0), EInOutError);

    QFile::remove(FList.FileName());
    const QString wav = Source("s.wav", Pattern(44));
    FList.AddPicture(Source("a.jpg", Pattern(10)));
    FList.AddSound(wav, 1);
    FList.AddPicture(Source("b.jpg", Pattern(10)));
    // Positions count pictures from 0 and leave out sounds: record 1 is position 0, record 2 is
    // the sound, so position 1 is record 3.
    FList.GotoPicture(1);
    EXPECT_EQ(FList.CurrentRecord(), 3);
    EXPECT_EQ(FList.CurrentName(), "b.jpg");
    EXPECT_THROW(FList.GotoPicture(2), EInOutError);
    // A failed move keeps the current record where it was.
    EXPECT_EQ(FList.CurrentRecord(), 3);
    EXPECT_EQ(FList.PictureCount(), 2);
    // GetNames includes the sound while PictureCount does not, so an index into the names is not a
    // picture position.
    EXPECT_EQ(FList.GetNames(), (QStringList{"a.jpg", "s.wav", "b.jpg"}));
}

TEST_F(TPictureListTest, CurrentNameStartsAtRecordOne) {
    FList.AddPicture(Source("first.jpg", Pattern(3)));
    EXPECT_EQ(FList.CurrentName(), "first.jpg");
    EXPECT_EQ(FList.CurrentRecord(), 1);
}

// AddSound and FindSoundFor take the picture's record number, but the result of FindSoundFor
// counts from 0, with -1 for no sound. A picture can have one sound, and neither a sound nor an
// unused record can be given one.
TEST_F(TPictureListTest, SoundLinksAndFindSoundFor) {
    for (const char* name : {"1.jpg", "2.jpg", "3.jpg"})
        FList.AddPicture(Source(name, Pattern(20)));
    FList.AddSound(Source("three.wav", Pattern(30)), 3);
    EXPECT_EQ(FList.SoundLink(), -1);
    EXPECT_EQ(Int32At(Container(), 4 * 304 + 96), 3);
    EXPECT_EQ(FList.FindSoundFor(3), 3); // position 3 is record 4
    EXPECT_EQ(FList.FindSoundFor(1), -1);
    EXPECT_THROW(FList.AddSound(Source("again.wav", Pattern(3)), 3), EInOutError);
    EXPECT_THROW(FList.AddSound(Source("x.wav", Pattern(3)), 4), EInOutError); // a sound
    EXPECT_THROW(FList.AddSound(Source("x.wav", Pattern(3)), 9), EInOutError); // unused
}

TEST_F(TPictureListTest, FullContainerRefusesTheTwoHundredthEntryAndStaysReadable) {
    const QString source = Source("p.jpg", Pattern(3));
    // Fills records 1 to 199, which is every record but the reserved record 0.
    for (int i = 0; i < TPictureList::LastRecord; ++i)
        FList.AddPicture(source);
    const QByteArray before = Container();

    EXPECT_THROW(FList.AddPicture(source), EInOutError);
    EXPECT_EQ(Container(), before);
    EXPECT_EQ(FList.PictureCount(), 199);
    EXPECT_EQ(FList.GetNames().size(), 199);
    // With no unused record left to end the search, it has to stop at the end of the index.
    EXPECT_EQ(FList.FindSoundFor(5), -1);
    FList.GotoPicture(198);
    EXPECT_EQ(FList.CurrentRecord(), 199);
}

TEST_F(TPictureListTest, MissingSourceIsAnError) {
    EXPECT_THROW(FList.AddPicture(FTemp.File("none.jpg")), EInOutError);
    // The index has been created although the source could not be read, but neither filler nor
    // data follows it.
    EXPECT_EQ(Container().size(), TPictureList::IndexSize);
}

TEST_F(TPictureListTest, WriteThatHitsTheFileSizeLimitIsAnError) {
    const QString source = Source("big.jpg", Pattern(200000));
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // By default SIGXFSZ ends the process. When it is ignored, the write beyond the limit fails
    // with an error that the list can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old;
    // Lowers the soft limit alone, so the old value can be restored without special rights. Index
    // and filler take 61000 bytes, so the limit falls within the 200000 bytes of the picture.
    limited.rlim_cur = 100000;
    setrlimit(RLIMIT_FSIZE, &limited);
    // The result is kept in a flag so that the limit and the signal handler are restored before
    // the expectation is evaluated.
    bool threw = false;
    try {
        FList.AddPicture(source);
    } catch (const EInOutError&) {
        threw = true;
    }
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(threw);
}

TEST_F(TPictureListTest, ExtractIntoAFolderThatIsAPlainFileIsAnError) {
    FList.AddPicture(Source("a.jpg", Pattern(10)));
    FList.SetExtractFolder(FTemp.Write("plain", "x") + "/");
    EXPECT_THROW(FList.ExtractEntry(1), EInOutError);
}

// Dots at the start or inside a name are harmless and stay; a name of nothing but dots is
// replaced. The 4 is the record number, needed just for such a replacement.
TEST(TPictureListSafeName, PlainNamesStayAsTheyAre) {
    for (const QString name : {"a.jpg", "my holiday.JPG", "..hidden", "a..b.jpg"})
        EXPECT_EQ(TPictureList::SafeEntryName(name, 4), name);
}

} // namespace
