/*
 * Tests the photo import without windows: scripted dialogs answer the collision questions and
 * record what is shown, while the photos are real files in a temporary folder. A run takes the
 * paths as one text, copies JPEGs, converts bitmaps, asks where a name is taken, and ends with a
 * report, a one-line summary or nothing. The tests compare the album's files and colours with the
 * recorded texts and counters. Answers have to be queued before a run, as a question without one
 * fails the test. The closing tests cover the text form of path lists and the change of a name's
 * extension.
 */
#include "albums/TPhotoImport.h"
#include "albums/PhotoListText.h"
#include "codecs/EImageError.h"
#include "codecs/TBmpFile.h"
#include "codecs/TImageFile.h"
#include "codecs/TJpegEncoder.h"
#include "support/TFileSizeLimit.h"
#include "support/TTempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <deque>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace {

// Answers the collision question from a script and records everything shown.
class TScriptedDialogs : public TImportDialogs {
public:
    // One scripted reply. Leaving out the second value answers a single collision, as in
    // {{TImportAnswer::Skip}}.
    struct TAnswer {
        TImportAnswer Answer;
        bool AllCases = false;
    };
    // Used from the front, one for each question. Answers a run does not need stay queued until a
    // test assigns a new list.
    std::deque<TAnswer> Answers;
    // Grows over all runs of a test, whereas Report and Summary keep just the last one shown.
    QStringList Questions;
    QStringList Report;
    QString Summary;
    // Follows the calls of the import, so a false value after a run means that the import took the
    // progress down again.
    bool ProgressVisible = false;
    int Steps = 0;

    void StartProgress(const QString& text, int) override {
        EXPECT_EQ(text, "Importing photos. Please wait...");
        ProgressVisible = true;
    }
    void StepProgress() override { ++Steps; }
    void SetProgressVisible(bool visible) override { ProgressVisible = visible; }
    // Fails the test when the progress is still visible or the script has run out. In the second
    // case Skip lets the run finish, and front() is not called on an empty queue, which would be
    // undefined.
    TImportAnswer AskCollision(const QString& name, bool& allCases) override {
        EXPECT_FALSE(ProgressVisible) << "the question hides the progress";
        Questions << name;
        if (Answers.empty()) {
            ADD_FAILURE() << "unexpected question for " << name.toStdString();
            return TImportAnswer::Skip;
        }
        const TAnswer a = Answers.front();
        Answers.pop_front();
        allCases = a.AllCases;
        return a.Answer;
    }
    void ShowReport(const QStringList& lines) override { Report = lines; }
    void ShowSummary(const QString& summary) override { Summary = summary; }
};

QImage Picture(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_BGR888);
    image.fill(QColor(colour)); // fill(uint) would take a raw BGR888 value
    return image;
}

class TPhotoImportTest : public testing::Test {
protected:
    TTempFolder FTemp;
    TScriptedDialogs FDialogs;
    // Takes FDialogs by its constructor, so FDialogs must stay declared above it.
    TPhotoImport FImport{FDialogs};
    QString FAlbum;

    void SetUp() override {
        // The trailing slash is needed: CentreOf and several tests append a file name directly to
        // FAlbum.
        FAlbum = FTemp.File("Albums/Album1/");
        QDir().mkpath(FAlbum);
    }
    // Creates missing parent folders, so one helper fills both the sources and the album. A second
    // call with the same path replaces the photo, which the renaming test uses to import a.jpg in
    // four colours.
    QString Jpeg(const QString& relative, QRgb colour = qRgb(200, 30, 30)) {
        const QString path = FTemp.File(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        TJpegEncoder::EncodeToFile(Picture(16, 8, colour), path);
        return path;
    }
    QString Bitmap(const QString& relative, QRgb colour = qRgb(30, 30, 200)) {
        const QString path = FTemp.File(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        TBmpFile::Write(Picture(16, 8, colour), path);
        return path;
    }
    // Goes through JoinPhotoList, so that a path with blanks such as "my photos/holiday 1.jpg"
    // arrives as one item.
    void Import(const QStringList& paths) { FImport.ImportPhotos(JoinPhotoList(paths), FAlbum); }
    // Sorted by name, so the expected lists do not depend on the order the file system gives. A
    // dot sorts before an underscore, which puts a.jpg ahead of a_1.JPG.
    QStringList AlbumFiles() { return QDir(FAlbum).entryList(QDir::Files, QDir::Name); }
    // Pixel (8, 4) lies in the middle of the 16 by 8 pictures the helpers write.
    QRgb CentreOf(const QString& name) { return TImageFile::Load(FAlbum + name).pixel(8, 4); }
};

// JPEG loses a little colour, so each channel may be off by up to 11: 189 still passes for 200,
// 188 does not.
bool Near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) < 12 && std::abs(qGreen(a) - qGreen(b)) < 12 &&
           std::abs(qBlue(a) - qBlue(b)) < 12;
}

TEST_F(TPhotoImportTest, NewPhotosAreCopiedAndOnlyTheSummaryIsShown) {
    const QString source = Jpeg("my photos/holiday 1.jpg");
    Import({source, Jpeg("src/b.JPG")});
    EXPECT_EQ(AlbumFiles(), (QStringList{"b.JPG", "holiday 1.jpg"}));
    // The bytes are equal, so a JPEG is taken over without being encoded again and losing quality.
    EXPECT_EQ(FTemp.Read("Albums/Album1/holiday 1.jpg"), FTemp.Read("my photos/holiday 1.jpg"));
    EXPECT_EQ(FDialogs.Summary, "2 photos succesfully imported");
    EXPECT_TRUE(FDialogs.Report.isEmpty());
    EXPECT_EQ(FDialogs.Steps, 2);
    EXPECT_FALSE(FDialogs.ProgressVisible);
}

TEST_F(TPhotoImportTest, RenameAutomaticallyCountsUpFromOne) {
    // Four imports of one name: each new name is checked, so none lands on an earlier one.
    const QRgb colours[] = {qRgb(200, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 200), qRgb(200, 200, 0)};
    for (const QRgb colour : colours) {
        // The first run meets no collision and leaves its answer unused; assigning a new list
        // drops it. That is why four runs give three questions.
        FDialogs.Answers = {{TImportAnswer::Rename}};
        Import({Jpeg("src/a.jpg", colour)});
    }
    EXPECT_EQ(FDialogs.Questions, (QStringList{"a.jpg", "a.jpg", "a.jpg"}));
    EXPECT_EQ(AlbumFiles(), (QStringList{"a.jpg", "a_1.JPG", "a_2.JPG", "a_3.JPG"}));
    for (int i = 0; i < 4; ++i) {
        const QString name = i == 0 ? QStringLiteral("a.jpg") : QStringLiteral("a_%1.JPG").arg(i);
        EXPECT_TRUE(Near(CentreOf(name), colours[i])) << name.toStdString();
    }
    // Holds the lines of the last run alone: the fourth import finds a.jpg, a_1.JPG and a_2.JPG
    // taken and settles on a_3.JPG.
    EXPECT_EQ(FImport.ReportLines(),
              QStringList{"Filename a.jpg renamed to a_3.JPG (a.jpg already exists)"});
    // A renamed photo also counts as imported.
    EXPECT_EQ(FDialogs.Report.last(), "1 photos succesfully imported");
}

TEST_F(TPhotoImportTest, RenameKeepsEveryDotButTheLast) {
    Jpeg("Albums/Album1/my.holiday.jpg");
    FDialogs.Answers = {{TImportAnswer::Rename}};
    Import({Jpeg("src/my.holiday.jpg")});
    // The number goes before the last dot, giving my.holiday_1.JPG and not my_1.JPG.
    EXPECT_TRUE(AlbumFiles().contains("my.holiday_1.JPG"));
}

TEST_F(TPhotoImportTest, BitmapCollidesWithTheJpegOfItsNameAndOverwriteConvertsIt) {
    Jpeg("Albums/Album1/a.jpg", qRgb(200, 0, 0));
    FDialogs.Answers = {{TImportAnswer::Overwrite}};
    Import({Bitmap("src/a.bmp", qRgb(0, 0, 200))});
    // The question names the source, a.bmp, although the file in the way is a.jpg. The bitmap is
    // going to be stored as a JPEG, so it is the JPEG name that has to be free.
    EXPECT_EQ(FDialogs.Questions, QStringList{"a.bmp"});
    EXPECT_EQ(AlbumFiles(), QStringList{"a.jpg"});
    EXPECT_TRUE(Near(CentreOf("a.jpg"), qRgb(0, 0, 200)));
    EXPECT_EQ(FImport.ReportLines(), QStringList{"Filename a.bmp has been overwritten."});
}

TEST_F(TPhotoImportTest, BitmapRenamedAutomaticallyEndsAsAJpeg) {
    Jpeg("Albums/Album1/a.jpg");
    FDialogs.Answers = {{TImportAnswer::Rename}};
    Import({Bitmap("src/a.bmp", qRgb(0, 0, 200))});
    // A converted bitmap gets a lower-case .jpg in the album, unlike a renamed JPEG, which gets
    // .JPG. The report line writes .JPG for both.
    EXPECT_EQ(AlbumFiles(), (QStringList{"a.jpg", "a_1.jpg"}));
    EXPECT_EQ(TImageFile::KindOf(FAlbum + "a_1.jpg"), TImageFile::TKind::Jpeg);
    EXPECT_TRUE(Near(CentreOf("a_1.jpg"), qRgb(0, 0, 200)));
    EXPECT_EQ(FImport.ReportLines(),
              QStringList{"Filename a.bmp renamed to a_1.JPG (a.bmp already exists)"});
}

TEST_F(TPhotoImportTest, OverwriteReplacesTheAlbumsSpellingOfTheName) {
    Jpeg("Albums/Album1/a.jpg", qRgb(200, 0, 0));
    FDialogs.Answers = {{TImportAnswer::Overwrite}};
    Import({Jpeg("src/A.JPG", qRgb(0, 200, 0))});
    // A.JPG collides with a.jpg even where the file system tells them apart, so names are matched
    // without regard to case. The new photo takes the album's spelling; storing it as A.JPG would
    // leave two files.
    EXPECT_EQ(AlbumFiles(), QStringList{"a.jpg"});
    EXPECT_TRUE(Near(CentreOf("a.jpg"), qRgb(0, 200, 0)));
}

TEST_F(TPhotoImportTest, InAllCasesHoldsForTheRunOnly) {
    for (const char* name : {"a.jpg", "b.jpg"})
        Jpeg(QStringLiteral("Albums/Album1/") + name);
    // new.jpg stands between the two collisions, so the remembered Skip has to survive a photo
    // that needs no question.
    const QStringList sources = {Jpeg("src/a.jpg"), Jpeg("src/new.jpg"), Jpeg("src/b.jpg")};
    FDialogs.Answers = {{TImportAnswer::Skip, true}};
    Import(sources);
    EXPECT_EQ(FDialogs.Questions, QStringList{"a.jpg"});
    EXPECT_EQ(FDialogs.Report,
              (QStringList{"Filename a.jpg not imported.", "Filename b.jpg not imported.",
                           "-----------------------", "2 photo(s) skipped",
                           "0 existing photo(s) overwritten", "0 saved and renamed",
                           "1 photos succesfully imported"}));

    // Three answers this time, because the first run put new.jpg into the album and it now
    // collides as well. Questions then holds 1 + 3 = 4 names.
    FDialogs.Answers = {{TImportAnswer::Skip}, {TImportAnswer::Skip}, {TImportAnswer::Skip}};
    Import(sources); // the next run asks again, new.jpg now included
    EXPECT_EQ(FDialogs.Questions, (QStringList{"a.jpg", "a.jpg", "new.jpg", "b.jpg"}));
}

TEST_F(TPhotoImportTest, OnlySkippedFilesShowNothing) {
    Jpeg("Albums/Album1/a.jpg");
    FDialogs.Answers = {{TImportAnswer::Skip}};
    Import({Jpeg("src/a.jpg")});
    EXPECT_TRUE(FDialogs.Report.isEmpty());
    EXPECT_TRUE(FDialogs.Summary.isEmpty());
}

TEST_F(TPhotoImportTest, CopyIsWritableAndDoesNotWriteThroughALink) {
    const QString source = Jpeg("src/photo.jpg");
    // A copy that took over the source's permissions would be read-only in the album.
    QFile::setPermissions(source, QFile::ReadOwner);
    const QString victim = FTemp.Write("victim.txt", "keep");
    // The album's new.jpg is a link to a file outside the album. Writing to it would change
    // victim.txt, so overwriting has to replace the link itself by a regular file.
    ASSERT_TRUE(QFile::link(victim, FAlbum + "new.jpg"));
    FDialogs.Answers = {{TImportAnswer::Overwrite}};
    Import({source, Jpeg("src/new.jpg")});
    EXPECT_TRUE(QFileInfo(FAlbum + "photo.jpg").permissions() & QFile::WriteOwner);
    EXPECT_EQ(FTemp.Read("victim.txt"), "keep");
    EXPECT_FALSE(QFileInfo(FAlbum + "new.jpg").isSymLink());
}

TEST_F(TPhotoImportTest, FailedCopyIsReportedNotCounted) {
    // The album path leads through a plain file, so copying a.jpg fails at the destination. The
    // other two fail at the source: one is missing, the other is a folder. A failure does not end
    // the run, hence three lines and a count of 3.
    FAlbum = FTemp.Write("not-a-folder", "x") + "/";
    Import({Jpeg("src/a.jpg"), FTemp.File("src/missing.jpg"), FTemp.File("src")});
    EXPECT_EQ(FImport.ImportedCount(), 0);
    EXPECT_EQ(FImport.FailedCount(), 3);
    EXPECT_EQ(FDialogs.Report.mid(0, 3),
              (QStringList{"Filename a.jpg could not be imported: Not a directory",
                           "Filename missing.jpg could not be imported: No such file or directory",
                           "Filename src could not be imported: Not a regular file"}));
    EXPECT_EQ(FDialogs.Report.last(), "0 photos succesfully imported");
}

TEST_F(TPhotoImportTest, PipeNamedLikeAPhotoIsRefusedWithoutWaiting) {
    const QString pipe = FTemp.File("src/p.jpg");
    QDir().mkpath(FTemp.File("src"));
    // Opening a pipe for reading normally waits for a writer, and none comes here. The import has
    // to look at the file type first, or this test would hang; b.jpg shows that the run then
    // continues.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    Import({pipe, Jpeg("src/b.jpg")});
    EXPECT_EQ(FImport.FailedCount(), 1);
    EXPECT_EQ(FImport.ImportedCount(), 1);
    EXPECT_EQ(FDialogs.Report.first(), "Filename p.jpg could not be imported: Not a regular file");
    EXPECT_EQ(AlbumFiles(), QStringList{"b.jpg"});
}

// A copy cut short by a file-size limit (as by a full disk): the old photo stays, and the
// report says the photo was not imported instead of claiming it was overwritten or renamed.
TEST_F(TPhotoImportTest, CopyThatFailsIsReportedAsNotImportedWhateverTheAnswer) {
    const QString old = Jpeg("Albums/Album1/a.jpg", qRgb(200, 0, 0));
    const QByteArray before = FTemp.Read("Albums/Album1/a.jpg");
    const QString source = Jpeg("src/a.jpg", qRgb(0, 200, 0));
    FDialogs.Answers = {{TImportAnswer::Overwrite}, {TImportAnswer::Rename}};
    {
        // Ends with the block, so the checks below run without the limit. The pictures are written
        // before it, as the helper's own writes would run into it too.
        const TFileSizeLimit limit(64);
        Import({source});
        Import({source});
    }
    EXPECT_EQ(FTemp.Read("Albums/Album1/a.jpg"), before);
    EXPECT_EQ(AlbumFiles(), QStringList{"a.jpg"}); // no empty a_1.JPG left behind
    EXPECT_EQ(FImport.ImportedCount(), 0);
    // 1 and not 2, because the counters start afresh with each run: these values belong to the
    // second import, the one answered with Rename.
    EXPECT_EQ(FImport.FailedCount(), 1);
    EXPECT_EQ(FImport.RenamedCount(), 0);
    EXPECT_EQ(FDialogs.Report,
              (QStringList{"Filename a.jpg could not be imported: File too large",
                           "-----------------------", "0 photo(s) skipped",
                           "0 existing photo(s) overwritten", "0 saved and renamed",
                           "0 photos succesfully imported"}));
}

// Always answers the same, for the whole run.
class TAnswering : public TImportDialogs {
public:
    explicit TAnswering(TImportAnswer answer)
        : FAnswer(answer) {}
    void StartProgress(const QString&, int) override {}
    void StepProgress() override {}
    void SetProgressVisible(bool) override {}
    TImportAnswer AskCollision(const QString&, bool& allCases) override {
        allCases = true;
        return FAnswer;
    }
    void ShowReport(const QStringList&) override {}
    void ShowSummary(const QString&) override {}

private:
    TImportAnswer FAnswer;
};

// Two programs importing photos of one name into one album at once, each renaming on a
// collision: every photo gets a name of its own. Threads stand in for the programs.
TEST_F(TPhotoImportTest, TwoImportsAtOnceNeverShareAName) {
    constexpr int PerWriter = 40;
    const QString sources[] = {Jpeg("one/photo.jpg", qRgb(200, 0, 0)),
                               Jpeg("two/photo.jpg", qRgb(0, 0, 200))};
    // Each thread has its own dialogs and its own TPhotoImport, so the album folder is where the
    // two meet. FAlbum is shared as well, but it is only read while the threads run.
    auto writer = [this](const QString& source) {
        TAnswering dialogs(TImportAnswer::Rename);
        TPhotoImport import(dialogs);
        for (int i = 0; i < PerWriter; ++i) {
            import.ImportPhotos(JoinPhotoList({source}), FAlbum);
            EXPECT_EQ(import.ImportedCount(), 1);
        }
    };
    std::thread a(writer, sources[0]);
    std::thread b(writer, sources[1]);
    a.join();
    b.join();
    const QStringList files = AlbumFiles();
    // 2 * 40 = 80 files. Had one writer taken a name the other had just chosen, a photo would be
    // overwritten and fewer would remain.
    EXPECT_EQ(files.size(), 2 * PerWriter);
    // Every file is measured against the first source, which relies on both one-coloured pictures
    // encoding to the same number of bytes. A copy cut short would stand out.
    for (const QString& name : files)
        EXPECT_EQ(QFileInfo(FAlbum + name).size(), QFileInfo(sources[0]).size())
            << name.toStdString();
}

TEST_F(TPhotoImportTest, UnreadableBitmapStopsTheRunAndLeavesEarlierPhotos) {
    const QString good = Jpeg("src/good.jpg");
    // Begins with the BM mark of a bitmap but holds no valid picture, so the conversion is what
    // fails.
    const QString bad = FTemp.Write("src/bad.bmp", "BM not really");
    const QString after = Jpeg("src/after.jpg");
    // A failed copy is reported and passed over, but a bitmap that cannot be decoded ends the run
    // with an exception. good.jpg stays, after.jpg is not reached, no report is shown, and the
    // progress must be taken down on this path too.
    EXPECT_THROW(Import({good, bad, after}), EImageError);
    EXPECT_EQ(AlbumFiles(), QStringList{"good.jpg"});
    EXPECT_TRUE(FDialogs.Report.isEmpty());
    EXPECT_FALSE(FDialogs.ProgressVisible);
}

struct TSplitCase {
    const char* Name;
    QString Text;
    QStringList Items;
};

class TSplitPhotoListTest : public testing::TestWithParam<TSplitCase> {};

TEST_P(TSplitPhotoListTest, SplitsAsDelimitedText) {
    EXPECT_EQ(SplitPhotoList(GetParam().Text), GetParam().Items);
}

// Outside quotes a blank ends an item just as a comma does, so "/a b.jpg,/c.jpg" gives three
// items. Inside quotes both belong to the item and a doubled quote stands for one. Without a
// closing quote the item runs to the end of the text.
INSTANTIATE_TEST_SUITE_P(
    PhotoList, TSplitPhotoListTest,
    testing::Values(
        TSplitCase{"quoted_with_spaces", "\"/p/my holiday.jpg\"", {"/p/my holiday.jpg"}},
        TSplitCase{"two_quoted", "\"/a.jpg\",\"/b,c.jpg\"", {"/a.jpg", "/b,c.jpg"}},
        TSplitCase{"unquoted_ends_at_blank", "/a b.jpg,/c.jpg", {"/a", "b.jpg", "/c.jpg"}},
        TSplitCase{"empty_items_dropped", ",,\"\",/a.jpg,", {"/a.jpg"}},
        TSplitCase{"doubled_quote", "\"/say \"\"hi\"\".jpg\"", {"/say \"hi\".jpg"}},
        TSplitCase{"unterminated_quote", "\"/a.jpg", {"/a.jpg"}}, TSplitCase{"nothing", "", {}}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST(PhotoListText, JoinThenSplitGivesThePathsBack) {
    // The paths contain the three characters with a meaning in the list: blank, comma and quote.
    // Joining has to quote the items and double the inner quote, or splitting would return other
    // paths.
    const QStringList paths = {"/a b/c.jpg", "/x,y.jpg", "/q\"uote.jpg"};
    EXPECT_EQ(SplitPhotoList(JoinPhotoList(paths)), paths);
}

TEST(TPhotoImport, JpegTestNameReplacesTheLastExtension) {
    EXPECT_EQ(TPhotoImport::JpegTestName("a.bmp"), "a.JPG");
    EXPECT_EQ(TPhotoImport::JpegTestName("my.holiday.jpeg"), "my.holiday.JPG");
    // With no extension to replace, .JPG is appended.
    EXPECT_EQ(TPhotoImport::JpegTestName("noext"), "noext.JPG");
}

} // namespace
