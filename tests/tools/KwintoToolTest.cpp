// End-to-end: the built kwinto-tool run in a temporary program folder.

#include "codecs/TBmpFile.h"
#include "codecs/TImageFile.h"
#include "codecs/TJpegEncoder.h"
#include "slideshow/TPictureList.h"
#include "slideshow/TPictureRecord.h"
#include "support/TTempFolder.h"
#include "support/TestPictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtEndian>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// What one start of the tool left behind. Exit is -1 when the process crashed or was killed, which
// matches none of the statuses 0, 1 and 2 that the tests expect. Out is OutBytes decoded as UTF-8.
// Tests of scrambled text compare OutBytes, because decoding replaces byte sequences that are not
// valid UTF-8.
struct TRun {
    int Exit = -1;
    QString Out;
    QString Err;
    QByteArray OutBytes;
    // Empty parts are dropped, so the newline that ends the output adds no extra entry. A blank
    // line in the middle would be dropped too; where the exact text matters, compare Out.
    QStringList Lines() const { return Out.split(u'\n', Qt::SkipEmptyParts); }
};

// Googletest builds a new fixture object for each test, so FTool and FStandardOutput are back at
// their defaults when a test starts. Run uses the temporary folder as the tool's working
// directory, so a relative name such as "show.QXV" on the command line and FTemp.File("show.QXV")
// in the test mean the same file.
class KwintoToolTest : public testing::Test {
protected:
    TTempFolder FTemp;
    // KWINTO_TOOL is a string literal supplied as a macro. Tests that need other files beside the
    // program point FTool at a copy of it, and each later Run in that test then starts the copy.
    QString FTool = QStringLiteral(KWINTO_TOOL);
    QString FStandardOutput; // a file for the tool's standard output instead of a pipe

    // Nothing opens the writing end of this pipe, so an ordinary blocking open for reading would
    // hang. The parent folders are made first because mkfifo creates none.
    QString Fifo(const QString& name) {
        const QString path = FTemp.File(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return path;
    }
    // The kernel refuses file bytes past the limit (EFBIG), as a full disk would.
    static std::function<void()> FileSizeLimit(rlim_t bytes) {
        // The returned function runs in the child, and both settings survive the exec. Without
        // ignoring SIGXFSZ, whose default action kills the process, the tool would die at the
        // limit (Exit -1) instead of getting an error it can report.
        return [bytes] {
            std::signal(SIGXFSZ, SIG_IGN);
            // The soft and hard limits are equal, so an unprivileged process cannot raise the
            // limit again.
            rlimit limit{bytes, bytes};
            setrlimit(RLIMIT_FSIZE, &limit);
        };
    }

    // limits: run in the child before the tool starts (resource limits, standard output).
    TRun Run(const QStringList& arguments, const QByteArray& input = QByteArray(),
             const std::function<void()>& limits = {}, int waitMs = 60000) {
        QProcess process;
        process.setWorkingDirectory(FTemp.Path());
        // The modifier runs in the child between fork and exec. The limits therefore bind the
        // tool, not the test process, which still has files of its own to write.
        if (limits)
            process.setChildProcessModifier(limits);
        // With a file set here nothing comes back through the pipe, so Out, OutBytes and Lines()
        // are empty for such a run.
        if (!FStandardOutput.isEmpty())
            process.setStandardOutputFile(FStandardOutput);
        process.start(FTool, arguments);
        EXPECT_TRUE(process.waitForStarted());
        process.write(input);
        // Closing the channel gives the tool end of file. Commands that read standard input, such
        // as "phones scramble", need it to know that the text is complete.
        process.closeWriteChannel();
        // A run that outlasts waitMs fails the test here and is not waited for any longer; the
        // QProcess destructor kills the child when this method returns.
        EXPECT_TRUE(process.waitForFinished(waitMs))
            << "still running: " << arguments.join(' ').toStdString();
        const QByteArray out = process.readAllStandardOutput();
        // exitCode() means something only after a normal exit, so a run ended by a signal is
        // reported as -1.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(out), QString::fromUtf8(process.readAllStandardError()), out};
    }
    // Writes a JPEG of one flat colour and returns its path. The size is that of the stored
    // pixels; tests that want a portrait photo add an orientation tag to the file afterwards.
    QString Jpeg(const QString& name, QSize size, QColor colour = QColor(40, 90, 160)) {
        QImage image(size, QImage::Format_BGR888);
        image.fill(colour);
        const QString path = FTemp.File(name);
        // Lets a name carry folders, as in "photos/a.jpg".
        QDir().mkpath(QFileInfo(path).absolutePath());
        TJpegEncoder::EncodeToFile(image, path);
        return path;
    }
    // Builds a small valid WAV file in memory: 16 bytes of RIFF header and "fmt " tag, 20 bytes of
    // format size and fields, 8 bytes of data header and 80 samples, 124 bytes in all. The result
    // is the same on each call, so tests can also use Wav().size() as the expected size.
    static QByteArray Wav() {
        // The explicit length is needed: without it the string would end at the first zero byte,
        // after "RIFF".
        QByteArray wav("RIFF\0\0\0\0WAVEfmt ", 16);
        QByteArray fmt(20, '\0');
        // The size of the format chunk counts the 16 bytes of fields that follow, not these four
        // bytes themselves.
        qToLittleEndian<quint32>(16, fmt.data());
        qToLittleEndian<quint16>(1, fmt.data() + 4);     // PCM
        qToLittleEndian<quint16>(1, fmt.data() + 6);     // mono
        qToLittleEndian<quint32>(8000, fmt.data() + 8);  // rate
        qToLittleEndian<quint32>(8000, fmt.data() + 12); // bytes per second
        qToLittleEndian<quint16>(1, fmt.data() + 16);    // block
        qToLittleEndian<quint16>(8, fmt.data() + 18);    // bits
        QByteArray data("data\0\0\0\0", 8);
        // The data size must equal the number of sample bytes appended below.
        qToLittleEndian<quint32>(80, data.data() + 4);
        // 0x80 is the middle value of unsigned 8-bit samples, so this is silence: 80 samples at
        // 8000 per second last 10 ms.
        wav += fmt + data + QByteArray(80, '\x80');
        // Filled in last because it depends on the finished length. The RIFF size leaves out the
        // first 8 bytes: 124 - 8 = 116.
        qToLittleEndian<quint32>(quint32(wav.size() - 8), wav.data() + 4);
        return wav;
    }
};

// The photo a.jpg goes in twice, so the round trip also shows how equal names are kept apart: the
// list repeats the name, while extract calls the second one a_2.jpg. The name "b b.jpg" covers a
// space in a file name.
TEST_F(KwintoToolTest, SlideshowCreateListExtractRoundTrip) {
    const QString a = Jpeg("photos/a.jpg", {64, 48});
    const QString b = Jpeg("photos/b b.jpg", {30, 20}, Qt::red);
    // The tool does not make the container's folder itself. The same command succeeds once the
    // test has made it.
    const TRun create = Run({"slideshow", "create", "SlideShow/my.QXV", a, b, a});
    ASSERT_EQ(create.Exit, 1) << "the folder does not exist yet";
    QDir().mkpath(FTemp.File("SlideShow"));
    const TRun created = Run({"slideshow", "create", "SlideShow/my.QXV", a, b, a});
    ASSERT_EQ(created.Exit, 0) << created.Err.toStdString();
    EXPECT_EQ(created.Out, "Slideshow saved as my.QXV\n");

    const qint64 sizeA = QFileInfo(a).size();
    const qint64 sizeB = QFileInfo(b).size();
    const TRun list = Run({"slideshow", "list", "SlideShow/my.QXV"});
    // Each row holds the entry number counted from 1, the kind, the size in bytes and the bare
    // file name without its folder, separated by tabs.
    EXPECT_EQ(list.Lines(), (QStringList{QStringLiteral("1\tpicture\t%1\ta.jpg").arg(sizeA),
                                         QStringLiteral("2\tpicture\t%1\tb b.jpg").arg(sizeB),
                                         QStringLiteral("3\tpicture\t%1\ta.jpg").arg(sizeA)}));

    const TRun extract = Run({"slideshow", "extract", "SlideShow/my.QXV", "out"});
    ASSERT_EQ(extract.Exit, 0) << extract.Err.toStdString();
    EXPECT_EQ(extract.Lines(), (QStringList{"out/a.jpg", "out/b b.jpg", "out/a_2.jpg"}));
    EXPECT_EQ(FTemp.Read("out/b b.jpg"), FTemp.Read("photos/b b.jpg"));
    EXPECT_EQ(FTemp.Read("out/a.jpg"), FTemp.Read("photos/a.jpg"));
    EXPECT_EQ(FTemp.Read("out/a_2.jpg"), FTemp.Read("photos/a.jpg"));
    // Hidden entries are counted as well, so a temporary file or folder left among the three
    // photos would fail the test.
    EXPECT_EQ(QDir(FTemp.File("out"))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                  .size(),
              3);
}

// Without --max-size photos are stored as they are; with it, a photo that exceeds the box is
// encoded again and its entry is called tmp.JPG instead of big.jpg. The photo that fits keeps both
// its name and its bytes.
TEST_F(KwintoToolTest, SlideshowCreateShrinksOnlyPhotosThatDoNotFit) {
    const QString big = Jpeg("big.jpg", {1024, 768});
    const QString small = Jpeg("small.jpg", {640, 480});
    // The old content is not a slideshow at all, so create has to replace the file without needing
    // to read it as one.
    FTemp.Write("show.QXV", "an older slideshow is replaced");
    const TRun created =
        Run({"slideshow", "create", "show.QXV", big, small, "--max-size", "800x600"});
    ASSERT_EQ(created.Exit, 0) << created.Err.toStdString();
    const TRun extract = Run({"slideshow", "extract", "show.QXV", "out"});
    ASSERT_EQ(extract.Lines(), (QStringList{"out/tmp.JPG", "out/small.jpg"}));
    // The result keeps the 4:3 shape exactly (796 x 3 / 4 = 597) and stays inside 800 x 600
    // without filling it.
    EXPECT_EQ(TImageFile::ReadSize(FTemp.File("out/tmp.JPG")), QSize(796, 597));
    EXPECT_EQ(FTemp.Read("out/small.jpg"), FTemp.Read("small.jpg"));
    // The name tmp.JPG belongs to the entry inside the container; no file of that name may stay in
    // the working folder.
    EXPECT_FALSE(QFile::exists(FTemp.File("tmp.JPG")));
}

// Whether a photo fits is judged by its size after turning. With orientation 6, tall.jpg is 768 x
// 1024 upright and exceeds 600 x 800. Judged by its stored pixels, fits.jpg would be 700 wide and
// would wrongly be shrunk.
TEST_F(KwintoToolTest, SlideshowCreateShrinksPhotosUprightAndStoresTheRestAsTheyAre) {
    // Portrait photos as phones store them: landscape pixels and an orientation tag.
    const QString tall = Jpeg("tall.jpg", {1024, 768});
    FTemp.Write("tall.jpg",
                TestPictures::WithApp1(FTemp.Read("tall.jpg"), TestPictures::ExifBlock(6)));
    // 700 x 500 as stored, 500 x 700 upright: fits 600 x 800 as it is.
    const QString fits = Jpeg("fits.jpg", {700, 500});
    FTemp.Write("fits.jpg",
                TestPictures::WithApp1(FTemp.Read("fits.jpg"), TestPictures::ExifBlock(8)));
    const TRun created =
        Run({"slideshow", "create", "show.QXV", tall, fits, "--max-size", "600x800"});
    ASSERT_EQ(created.Exit, 0) << created.Err.toStdString();
    const TRun extract = Run({"slideshow", "extract", "show.QXV", "out"});
    ASSERT_EQ(extract.Lines(), (QStringList{"out/tmp.JPG", "out/fits.jpg"}));
    // The shrunk slide is written upright, with no tag left that would turn it again.
    const QByteArray slide = FTemp.Read("out/tmp.JPG");
    EXPECT_FALSE(TestPictures::HasExif(slide));
    const QSize size = TImageFile::ReadSize(FTemp.File("out/tmp.JPG"));
    // Shrinking the stored pixels without turning them would give a slide wider than it is high.
    EXPECT_LT(size.width(), size.height());
    EXPECT_LE(size.height(), 800);
    // The photo that fits keeps its bytes, tag included.
    EXPECT_EQ(FTemp.Read("out/fits.jpg"), FTemp.Read("fits.jpg"));
}

// Checks both sides of the limit: 200 photos are refused and 199 are stored and listed. The photo
// is a single byte and no JPEG, which create accepts here because nothing has to be decoded
// without --max-size.
TEST_F(KwintoToolTest, TwoHundredthPhotoIsRefusedAndTheSlideshowStaysReadable) {
    const QString photo = FTemp.Write("p.jpg", "x");
    QStringList arguments = {"slideshow", "create", "full.QXV"};
    for (int i = 0; i < 200; ++i)
        arguments << photo;
    const TRun created = Run(arguments);
    EXPECT_EQ(created.Exit, 1);
    EXPECT_TRUE(created.Err.contains("at most 199")) << created.Err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(FTemp.File("full.QXV"))); // a failed create saves nothing
    // One photo fewer turns the refused command into the largest one that is accepted.
    arguments.removeLast();
    ASSERT_EQ(Run(arguments).Exit, 0);
    EXPECT_EQ(Run({"slideshow", "list", "full.QXV"}).Lines().size(), 199);
}

// The second of the three photos does not exist, so the run fails after the first one was valid.
// The older slideshow must keep its bytes, which means new content may not go into the target
// before the whole run has succeeded.
TEST_F(KwintoToolTest, CreateThatFailsHalfwayLeavesTheOldSlideshowAsItWas) {
    const QString a = Jpeg("a.jpg", {8, 8});
    ASSERT_EQ(Run({"slideshow", "create", "show.QXV", a, a}).Exit, 0);
    const QByteArray before = FTemp.Read("show.QXV");
    const TRun failed = Run({"slideshow", "create", "show.QXV", a, FTemp.File("missing.jpg"), a});
    EXPECT_EQ(failed.Exit, 1);
    EXPECT_TRUE(failed.Err.contains("missing.jpg")) << failed.Err.toStdString();
    EXPECT_EQ(FTemp.Read("show.QXV"), before);
    EXPECT_EQ(QDir(FTemp.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"a.jpg", "show.QXV"})); // nothing of the failed run left over
}

// The sound becomes entry 3 behind the two pictures and is tied to picture 2. The file is then
// read back through TPictureList, so the link is checked in the stored records and not just in the
// tool's message.
TEST_F(KwintoToolTest, AddSoundLinksTheSoundToThePictureRecord) {
    const QString a = Jpeg("a.jpg", {8, 8});
    ASSERT_EQ(Run({"slideshow", "create", "s.QXV", a, a}).Exit, 0);
    const QString wav = FTemp.Write("tune.wav", Wav());
    const TRun added = Run({"slideshow", "add-sound", "s.QXV", "2", wav});
    ASSERT_EQ(added.Exit, 0) << added.Err.toStdString();
    EXPECT_EQ(added.Out, QStringLiteral("3\tsound\t%1\ttune.wav\n").arg(Wav().size()));

    TPictureList list;
    list.SetFileName(FTemp.File("s.QXV"));
    EXPECT_EQ(list.FindSoundFor(2), 2);
    // The sound takes an entry of the container but is not counted as a picture.
    EXPECT_EQ(list.PictureCount(), 2);

    // Status 1 stands for a well-formed command that the container or the sound file does not
    // allow. The last call gives a word where a number belongs, which is a usage error with status
    // 2.
    EXPECT_EQ(Run({"slideshow", "add-sound", "s.QXV", "3", wav}).Exit, 1); // a sound
    EXPECT_EQ(Run({"slideshow", "add-sound", "s.QXV", "2", wav}).Exit, 1); // has one
    EXPECT_EQ(Run({"slideshow", "add-sound", "s.QXV", "1", a}).Exit, 1);   // not a WAV
    EXPECT_EQ(Run({"slideshow", "add-sound", "s.QXV", "one", wav}).Exit, 2);
}

// Entry names are data from the container, so extract may use just their last part:
// "../../escape.jpg" becomes out/escape.jpg. An entry whose data is unusable is reported and
// skipped, while the good entries are still written and the command ends with status 1.
TEST_F(KwintoToolTest, HostileContainerExtractsOnlyInsideTheFolder) {
    QByteArray file(TPictureList::IndexSize, '\0');
    // Overwrites one record of the index in place. Encode() has to give exactly
    // TPictureRecord::Size bytes, otherwise the records and data behind it would shift.
    auto put = [&file](int record, qint32 block, qint32 size, const QByteArray& name) {
        TPictureRecord entry;
        entry.FirstBlock = block;
        entry.DataSize = size;
        entry.Name = QString::fromLatin1(name);
        file.replace(record * TPictureRecord::Size, TPictureRecord::Size, entry.Encode());
    };
    put(1, 122, 3, "../../escape.jpg");
    put(2, 123, 3, "/etc/abs\tname.jpg");
    put(3, 124, 1000, "past-the-end.jpg");
    // Blocks are 500 bytes long. The 200 filler bytes bring "one" to offset 61000 = 122 x 500, and
    // 3 + 497 bytes later "two" starts at 61500 = 123 x 500. The file ends at 61503, so entry 3,
    // at block 124, lies wholly behind the end.
    file += QByteArray(200, 1) + "one" + QByteArray(497, 1) + "two";
    FTemp.Write("evil.QXV", file);

    const TRun list = Run({"slideshow", "list", "evil.QXV"});
    // A tab inside a name would break the tab-separated row, so list prints "?" in its place;
    // extract uses "_" in the file name.
    EXPECT_EQ(list.Lines().at(1), "2\tpicture\t3\t/etc/abs?name.jpg");
    const TRun extract = Run({"slideshow", "extract", "evil.QXV", "out"});
    EXPECT_EQ(extract.Exit, 1);
    EXPECT_EQ(extract.Lines(), (QStringList{"out/escape.jpg", "out/abs_name.jpg"}));
    // One newline means one message: just the entry behind the end is complained about, not the
    // two renamed ones.
    EXPECT_EQ(extract.Err.count(u'\n'), 1) << extract.Err.toStdString();
    EXPECT_TRUE(extract.Err.contains("damaged"));
    EXPECT_EQ(FTemp.Read("out/escape.jpg"), "one");
    EXPECT_EQ(
        QDir(FTemp.File("out")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        (QStringList{"abs_name.jpg", "escape.jpg"})); // no staging folder left behind
    EXPECT_EQ(QDir(FTemp.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"evil.QXV", "out"}));
}

// Follows one album index through its commands. Names are compared without regard to case, so
// HOLIDAY collides with Holiday and "holiday" finds it. Names that clash or do not exist give
// status 1, and a blank name counts as a usage error with status 2.
TEST_F(KwintoToolTest, AlbumCommandsFollowTheStoreAndItsChecks) {
    // The first list on an empty folder prints nothing but writes an index with one 102-byte
    // record, the Example album, which the second list then shows. Other tests run "album list"
    // first for this effect.
    EXPECT_EQ(Run({"album", "list"}).Out, "");
    EXPECT_EQ(FTemp.Read("Album.tqz").size(), 102);
    EXPECT_EQ(Run({"album", "list"}).Out, "Example\tAlbum1\n");

    EXPECT_EQ(Run({"album", "create", "Holiday"}).Out, "Holiday\tAlbum2\n");
    const TRun again = Run({"album", "create", "HOLIDAY"});
    EXPECT_EQ(again.Exit, 1);
    EXPECT_EQ(again.Err, "kwinto-tool: Photo album HOLIDAY already exists\n");
    EXPECT_EQ(Run({"album", "rename", "holiday", "Example"}).Exit, 1);
    EXPECT_EQ(Run({"album", "rename", "holiday", "Summer 2026"}).Exit, 0);
    EXPECT_EQ(Run({"album", "delete", "Example"}).Exit, 0);
    EXPECT_EQ(Run({"album", "delete", "Example"}).Exit, 1);
    // Deleting Example does not renumber the rest: the renamed album keeps its folder Album2.
    EXPECT_EQ(Run({"album", "list"}).Out, "Summer 2026\tAlbum2\n");
    EXPECT_EQ(Run({"album", "create", "   "}).Exit, 2);
}

// Here create is the very first command. The Example album still gets record 1 and the folder name
// Album1, so Trip becomes Album2 and the index holds two records.
TEST_F(KwintoToolTest, CreateOnAFreshProgramFolderMakesTheIndexAndTheFoldersFirst) {
    const TRun created = Run({"--program-folder", FTemp.Path(), "album", "create", "Trip"});
    ASSERT_EQ(created.Exit, 0) << created.Err.toStdString();
    EXPECT_EQ(created.Out, "Trip\tAlbum2\n");
    EXPECT_EQ(FTemp.Read("Album.tqz").size(), 2 * 102);
    EXPECT_TRUE(QFileInfo(FTemp.File("Albums/Album2")).isDir());
}

// A plain file named Albums makes it impossible to create a folder below it. The index must stay
// at one record of 102 bytes, so that no album is listed without its folder.
TEST_F(KwintoToolTest, AlbumWhoseFolderCannotBeMadeIsNotCreated) {
    Run({"album", "list"});
    FTemp.Write("Albums", "a plain file where the folder belongs");
    const TRun created = Run({"album", "create", "Trip"});
    EXPECT_EQ(created.Exit, 1);
    EXPECT_TRUE(created.Err.contains("Cannot create the album folder"))
        << created.Err.toStdString();
    EXPECT_EQ(FTemp.Read("Album.tqz").size(), 102);
}

// The index's second record lies past a file-size limit of one record: writing it fails.
TEST_F(KwintoToolTest, AlbumChangesThatCannotBeWrittenFail) {
    // This run and the next one have no limit: they write the Example record and the Trip record,
    // which the limited runs below then try to change.
    Run({"album", "list"});
    ASSERT_EQ(Run({"album", "create", "Trip"}).Exit, 0);
    FTemp.Write("Albums/Album2/photo.jpg", "p");
    const QByteArray before = FTemp.Read("Album.tqz");
    for (const QStringList& change :
         {QStringList{"album", "rename", "Trip", "Crete"}, QStringList{"album", "delete", "Trip"},
          QStringList{"album", "create", "New"}}) {
        // Example fills bytes 0 to 101, so changing Trip in the second record or adding a third
        // one needs bytes past the limit.
        const TRun run = Run(change, {}, FileSizeLimit(102));
        EXPECT_EQ(run.Exit, 1) << change.join(' ').toStdString();
        EXPECT_EQ(run.Err, QStringLiteral("kwinto-tool: Cannot write the album index %1: File "
                                          "too large\n")
                               .arg(FTemp.File("Album.tqz")));
    }
    EXPECT_EQ(FTemp.Read("Album.tqz"), before);
    // The photo must survive the failed delete: an album still listed in the index may not lose
    // its pictures.
    EXPECT_EQ(FTemp.Read("Albums/Album2/photo.jpg"), "p");
}

// Found in one pass over the index: 20,000 records take a moment, not minutes. The CPU
// limit (far above what the work needs) only stops a run that went quadratic again.
TEST_F(KwintoToolTest, TwentyThousandRecordIndexIsChangedInOnePass) {
    QByteArray index;
    for (int n = 1; n <= 20000; ++n) {
        // A record is two fixed fields of 51 bytes, each a length byte followed by room for 50
        // characters. The name length is at 0 with its text from 1, the folder length at 51 with
        // its text from 52; unused room stays zero.
        QByteArray record(102, '\0');
        const QByteArray name = "Album " + QByteArray::number(n);
        const QByteArray folder = "Album" + QByteArray::number(n);
        record[0] = char(name.size());
        record.replace(1, name.size(), name);
        record[51] = char(folder.size());
        record.replace(52, folder.size(), folder);
        index += record;
    }
    FTemp.Write("Album.tqz", index);
    const auto cpu = [] {
        // The limit is 20 seconds of processor time, not of waiting. A run that uses it up is
        // killed by the kernel and shows up as Exit -1.
        rlimit limit{20, 20};
        setrlimit(RLIMIT_CPU, &limit);
    };
    const TRun created = Run({"album", "create", "Newest"}, {}, cpu);
    EXPECT_EQ(created.Out, "Newest\tAlbum20001\n") << created.Err.toStdString();
    EXPECT_EQ(Run({"album", "rename", "Album 19999", "Old"}, {}, cpu).Exit, 0);
    EXPECT_EQ(Run({"album", "delete", "Old"}, {}, cpu).Exit, 0);
    // Deleting "Old" freed the folder Album19999, and the next album takes that gap. Counting on
    // from the highest number would give Album20002 instead.
    EXPECT_EQ(Run({"album", "create", "Again"}, {}, cpu).Out, "Again\tAlbum19999\n");
}

// Runs the same two photos through the collision answers. Without a collision only the final count
// is printed; with renaming, each new name and the totals are listed. The option is accepted both
// as two arguments and with "=".
TEST_F(KwintoToolTest, AlbumImportAnswersEveryCollisionFromTheCommandLine) {
    Run({"album", "list"});
    const QString a = Jpeg("cam/a.jpg", {16, 16});
    const QString b = Jpeg("cam/b.jpg", {16, 16});
    TRun first = Run({"album", "import", "Example", a, b, "--on-collision", "skip"});
    ASSERT_EQ(first.Exit, 0) << first.Err.toStdString();
    EXPECT_EQ(first.Out, "2 photos succesfully imported\n");

    const TRun renamed = Run({"album", "import", "example", a, b, "--on-collision=rename"});
    EXPECT_EQ(renamed.Lines(),
              (QStringList{"Filename a.jpg renamed to a_1.JPG (a.jpg already exists)",
                           "Filename b.jpg renamed to b_1.JPG (b.jpg already exists)",
                           "-----------------------", "0 photo(s) skipped",
                           "0 existing photo(s) overwritten", "2 saved and renamed",
                           "2 photos succesfully imported"}));
    // A photo that collides and is skipped leaves nothing to report, so the output is empty.
    EXPECT_EQ(Run({"album", "import", "Example", a, "--on-collision", "skip"}).Out, "");
    // Two photos from the first import and two renamed ones from the second; the skipped import
    // added none.
    EXPECT_EQ(QDir(FTemp.File("Albums/Album1")).entryList(QDir::Files).size(), 4);
    // Leaving out the collision answer is a usage error (2), while an album name that does not
    // exist is a failed command (1).
    EXPECT_EQ(Run({"album", "import", "Example", a}).Exit, 2);
    EXPECT_EQ(Run({"album", "import", "Nope", a, "--on-collision", "skip"}).Exit, 1);
}

// An overwrite that fails must leave the old photo whole and may not be counted as done. The
// report goes to standard output, and the reason for the failed status goes to standard error.
TEST_F(KwintoToolTest, ImportThatStoresNothingSaysSoAndFails) {
    Run({"album", "list"});
    const QString a = Jpeg("cam/a.jpg", {64, 64}, Qt::red);
    ASSERT_EQ(Run({"album", "import", "Example", a, "--on-collision", "skip"}).Exit, 0);
    const QByteArray before = FTemp.Read("Albums/Album1/a.jpg");
    // Same name and size but another colour, so the byte comparison at the end would notice if the
    // old photo had been replaced.
    const QString b = Jpeg("cam2/a.jpg", {64, 64}, Qt::blue);
    const TRun run = Run({"album", "import", "Example", b, "--on-collision", "overwrite"}, {},
                         FileSizeLimit(64));
    EXPECT_EQ(run.Exit, 1);
    EXPECT_EQ(run.Lines().value(0), "Filename a.jpg could not be imported: File too large");
    EXPECT_FALSE(run.Out.contains("overwritten.")) << run.Out.toStdString();
    EXPECT_TRUE(run.Out.contains("0 existing photo(s) overwritten"));
    EXPECT_EQ(run.Err, "kwinto-tool: 1 photo(s) could not be imported\n");
    EXPECT_EQ(FTemp.Read("Albums/Album1/a.jpg"), before);
}

// First checks that scramble and unscramble undo each other, then uses the scrambled text as the
// phone list. The names in the brand section do not show up as devices; a device takes its size
// from the Format line before it.
TEST_F(KwintoToolTest, PhonesListReadsTheScrambledFileBesideTheProgram) {
    const QByteArray plain = "[START BRAND]\nNokia\nZzz\n[END BRAND]\nFormat=176*208\nNokia 6600\n";
    const TRun scrambled = Run({"phones", "scramble"}, plain);
    ASSERT_EQ(scrambled.Exit, 0);
    EXPECT_FALSE(scrambled.OutBytes.contains("Nokia"));
    EXPECT_EQ(Run({"phones", "unscramble"}, scrambled.OutBytes).OutBytes, plain);

    // The lists lie beside the program, so the test runs a copy of it.
    const QString copy = FTemp.File("bin/kwinto-tool");
    QDir().mkpath(FTemp.File("bin"));
    // QFile::copy takes the permissions along, so the copy can be executed as well.
    ASSERT_TRUE(QFile::copy(FTool, copy));
    FTemp.Write("bin/mobilephone.txt", scrambled.OutBytes);
    // This second list is plain text with CRLF line ends, and its device comes out as "Beach",
    // without the "<Other> - " prefix. Its devices follow those of mobilephone.txt.
    FTemp.Write("bin/OtherZedudaphone.txt", "Format=600*640\r\n<Other> - Beach\r\n");
    FTool = copy;
    EXPECT_EQ(Run({"phones", "list"}).Lines(),
              (QStringList{"Nokia 6600\t176\t208", "Beach\t600\t640"}));
    // The second list is still in place, yet the command fails: it does not do without
    // mobilephone.txt.
    QFile::remove(FTemp.File("bin/mobilephone.txt"));
    const TRun missing = Run({"phones", "list"});
    EXPECT_EQ(missing.Exit, 1);
    EXPECT_TRUE(missing.Err.contains("mobilephone.txt"));
}

TEST_F(KwintoToolTest, ShippedPhoneListDecodesBesideTheBuiltProgram) {
    // bin/mobilephone.txt is scrambled by the build from data/mobilephone-source.txt.
    const TRun run = Run({"phones", "list"});
    ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Lines().contains("Nokia 6600\t176\t208")) << run.Out.toStdString();
    // Two tabs mean three fields, the name, the width and the height, so a device with a tab in
    // its name or without a size would be caught.
    for (const QString& line : run.Lines())
        EXPECT_EQ(line.count(u'\t'), 2) << line.toStdString();
}

// One bad picture does not fail the command: its row carries an error in place of the size, and
// the others still get thumbnails. Files that are not pictures, such as notes.txt, get no row at
// all.
TEST_F(KwintoToolTest, ThumbnailsDecodeLikeThePhotoOverview) {
    Jpeg("pics/a.jpg", {800, 600});
    QImage bitmap(40, 30, QImage::Format_BGR888);
    bitmap.fill(Qt::green);
    TBmpFile::Write(bitmap, FTemp.File("pics/b.BMP"));
    FTemp.Write("pics/c.jpg", "broken");
    FTemp.Write("pics/notes.txt", "not a picture");
    Jpeg("pics/d.jpg", {4000, 3000}); // a phone photo of today
    Jpeg("pics/e.jpg", {30, 20});     // small enough to be decoded whole
    // Above the suite's 100 megapixels: refused from its header.
    FTemp.Write("pics/f.jpg", TestPictures::WithJpegSize(FTemp.Read("pics/e.jpg"), 10001, 10000));
    // A portrait photo as phones store it: landscape pixels and an orientation tag.
    Jpeg("pics/g.jpg", {400, 300});
    FTemp.Write("pics/g.jpg",
                TestPictures::WithApp1(FTemp.Read("pics/g.jpg"), TestPictures::ExifBlock(6)));
    const TRun run = Run({"thumbnails", "pics", "--size", "50", "--out", "thumbs"});
    ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
    const QStringList expected{
        "a.jpg\t800\t600",    "b.BMP\t40\t30",
        run.Lines().value(2), "d.jpg\t4000\t3000",
        "e.jpg\t30\t20",      "f.jpg\terror: 10001 x 10000 is too large for a thumbnail",
        "g.jpg\t300\t400"};
    EXPECT_EQ(run.Out.toStdString(), expected.join(u'\n').toStdString() + "\n");
    EXPECT_TRUE(run.Lines().value(2).startsWith("c.jpg\terror: ")) << run.Out.toStdString();
    // The longer side becomes 50 and the other follows the shape, rounded: 50 x 600 / 800 = 37.5
    // gives 38. Smaller pictures are enlarged too, so 40 x 30 also ends at 50 x 38 and 30 x 20 at
    // 50 x 33. The full file name stays in front of ".png".
    EXPECT_EQ(QImage(FTemp.File("thumbs/a.jpg.png")).size(), QSize(50, 38));
    EXPECT_EQ(QImage(FTemp.File("thumbs/b.BMP.png")).size(), QSize(50, 38));
    EXPECT_EQ(QImage(FTemp.File("thumbs/d.jpg.png")).size(), QSize(50, 38));
    EXPECT_EQ(QImage(FTemp.File("thumbs/e.jpg.png")).size(), QSize(50, 33));
    EXPECT_FALSE(QFileInfo::exists(FTemp.File("thumbs/f.jpg.png")));
    EXPECT_EQ(QImage(FTemp.File("thumbs/g.jpg.png")).size(), QSize(38, 50));
}

TEST_F(KwintoToolTest, ThumbnailsComeInFolderOrderWhateverTheirDecodingTime) {
    // The first photo takes far longer to decode than the small ones after it, which the
    // other cores finish first; errors are interleaved.
    QStringList expected;
    Jpeg("pics/a000.jpg", {4000, 3000});
    expected << "a000.jpg\t4000\t3000";
    for (int i = 1; i < 60; ++i) {
        // The number is padded to three digits (a007.jpg, a010.jpg), so sorting by name gives the
        // same order as counting.
        const QString name = QStringLiteral("a%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
        if (i % 7 == 0) {
            FTemp.Write("pics/" + name, "broken");
            expected << name + "\terror";
        } else {
            // The width differs for each photo, 17 for a001.jpg and 18 for a002.jpg, so a size
            // printed beside the wrong name would be noticed.
            Jpeg("pics/" + name, {16 + i, 16});
            expected << QStringLiteral("%1\t%2\t16").arg(name).arg(16 + i);
        }
    }
    const TRun run = Run({"thumbnails", "pics"});
    ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
    QStringList got;
    // Error rows are cut down to the name and the word "error", because the text after it is not
    // part of what this test compares.
    for (const QString& line : run.Lines())
        got << (line.contains("\terror: ") ? line.section(u'\t', 0, 0) + "\terror" : line);
    EXPECT_EQ(got.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

// --- compose ---------------------------------------------------------------------------

namespace {
// JPEG is lossy, so a saved colour rarely comes back exactly. Up to 16 steps of difference are
// allowed in each channel; the colours told apart in these tests differ by far more.
bool Near(const QColor& seen, const QColor& wanted) {
    return std::abs(seen.red() - wanted.red()) <= 16 &&
           std::abs(seen.green() - wanted.green()) <= 16 &&
           std::abs(seen.blue() - wanted.blue()) <= 16;
}
} // namespace

// A balloon argument gives type, focus, left, top, width, height and then the text, which may
// itself contain commas, as "Hi, there" does. A picture argument gives the file and its box. The
// layout rows come in the order of the arguments.
TEST_F(KwintoToolTest, ComposeDrawsTheObjectsAtPhotoPixelsAndPrintsTheirLayout) {
    const QString photo = Jpeg("photo.jpg", {320, 240}, QColor(128, 128, 128));
    Jpeg("red.jpg", {40, 30}, QColor(220, 20, 20));
    const TRun run =
        Run({"compose", "photo.jpg", "--out", "out.jpg", "--balloon", "text,none,250,5,60,40,plain",
             "--fill", "#0000ff", "--balloon", "talk,bottom,10,10,150,100,Hi, there", "--picture",
             "red.jpg,200,150,80,60", "--layout"});
    ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
    const QStringList lines = run.Lines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], R"({"kind":"text","left":250,"top":5,"width":60,"height":40,"tail":null})");
    // Just the start of this row is compared, which leaves the exact points of the tail open.
    EXPECT_TRUE(lines[1].startsWith(
        R"({"kind":"talk","left":10,"top":10,"width":150,"height":100,"tail":[)"))
        << lines[1].toStdString();
    EXPECT_EQ(lines[2],
              R"({"kind":"picture","left":200,"top":150,"width":80,"height":60,"tail":null})");
    const QImage saved = TImageFile::Load(FTemp.File("out.jpg"));
    ASSERT_EQ(saved.size(), QSize(320, 240));
    // The filled talk balloon, the picture, bare photo; the text object has no fill.
    EXPECT_TRUE(Near(saved.pixelColor(16, 50), QColor(0, 0, 255)))
        << saved.pixelColor(16, 50).name().toStdString();
    // The middle of the picture's box: 200 + 80 / 2 = 240 and 150 + 60 / 2 = 180. The 40 x 30 file
    // is drawn at twice its size to fill that box.
    EXPECT_TRUE(Near(saved.pixelColor(240, 180), QColor(220, 20, 20)));
    EXPECT_TRUE(Near(saved.pixelColor(300, 220), QColor(128, 128, 128)));
    EXPECT_TRUE(Near(saved.pixelColor(255, 40), QColor(128, 128, 128)));
    // The photo the objects were put on is untouched.
    EXPECT_TRUE(Near(TImageFile::Load(photo).pixelColor(85, 40), QColor(128, 128, 128)));
}

// The photo is 700 pixels wide, over the limit of 640. It is refused rather than shrunk, because
// object positions are given in photo pixels.
TEST_F(KwintoToolTest, ComposeRefusesAPhotoOver640AndWritesNothing) {
    Jpeg("large.jpg", {700, 500});
    const TRun run = Run(
        {"compose", "large.jpg", "--out", "out.jpg", "--balloon", "talk,bottom,10,10,150,100,Hi"});
    EXPECT_EQ(run.Exit, 1);
    EXPECT_TRUE(run.Err.contains("640 x 640")) << run.Err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(FTemp.File("out.jpg")));
}

TEST_F(KwintoToolTest, ComposeThatCannotWriteLeavesTheOldFileAndNoOther) {
    Jpeg("photo.jpg", {400, 300});
    const QByteArray old = "the old composition";
    FTemp.Write("out.jpg", old);
    // Taken after the old out.jpg was written, so the comparison at the end covers both files and
    // would show a temporary one left behind, hidden or not.
    const QStringList before = QDir(FTemp.Path()).entryList(QDir::Files | QDir::Hidden);
    const TRun run = Run(
        {"compose", "photo.jpg", "--out", "out.jpg", "--balloon", "stress,left,10,10,150,100,Ouch"},
        QByteArray(), FileSizeLimit(2048));
    EXPECT_EQ(run.Exit, 1);
    EXPECT_TRUE(run.Err.contains(FTemp.File("out.jpg"))) << run.Err.toStdString();
    EXPECT_EQ(FTemp.Read("out.jpg"), old);
    EXPECT_EQ(QDir(FTemp.Path()).entryList(QDir::Files | QDir::Hidden), before);
}

// One command line with the status it must end with: 2 for arguments that are wrong in themselves,
// 1 for a correct command that cannot be carried out. Name becomes part of the test's name, so it
// has to be unique and made of letters, digits and underscores.
struct TUsageCase {
    const char* Name;
    QStringList Arguments;
    int Exit;
};

class KwintoToolUsageTest : public KwintoToolTest,
                            public testing::WithParamInterface<TUsageCase> {};

TEST_P(KwintoToolUsageTest, ExitStatusAndMessage) {
    const TRun run = Run(GetParam().Arguments);
    EXPECT_EQ(run.Exit, GetParam().Exit);
    EXPECT_TRUE(run.Out.isEmpty());
    EXPECT_TRUE(run.Err.startsWith("kwinto-tool: ")) << run.Err.toStdString();
    // Compares two truth values: the usage text must appear with status 2 and must be absent with
    // status 1.
    EXPECT_EQ(run.Err.contains("usage:"), GetParam().Exit == 2);
}

// Several status 2 cases name files that do not exist, such as p.jpg. They show that the arguments
// are checked before files are opened; otherwise these cases would end with status 1, like
// compose_missing_photo.
INSTANTIATE_TEST_SUITE_P(
    Tool, KwintoToolUsageTest,
    testing::Values(
        TUsageCase{"no_command", {}, 2}, TUsageCase{"unknown_command", {"paint"}, 2},
        TUsageCase{"unknown_option", {"album", "list", "--colour", "red"}, 2},
        TUsageCase{"bad_max_size", {"slideshow", "create", "o", "p", "--max-size", "0x600"}, 2},
        TUsageCase{"bad_collision", {"album", "import", "A", "f", "--on-collision", "ask"}, 2},
        TUsageCase{"missing_container", {"slideshow", "list", "none.QXV"}, 1},
        TUsageCase{"missing_program_folder", {"--program-folder", "/no/such", "album", "list"}, 1},
        TUsageCase{"thumbnails_of_no_folder", {"thumbnails", "nowhere"}, 1},
        TUsageCase{"compose_unknown_type",
                   {"compose", "p.jpg", "--out", "o.jpg", "--balloon", "shout,none,1,1,9,9,x"},
                   2},
        TUsageCase{"compose_unknown_focus",
                   {"compose", "p.jpg", "--out", "o.jpg", "--balloon", "talk,up,1,1,9,9,x"},
                   2},
        TUsageCase{"compose_without_out", {"compose", "p.jpg"}, 2},
        TUsageCase{"compose_missing_photo", {"compose", "none.jpg", "--out", "o.jpg"}, 1}),
    [](const auto& p) { return std::string(p.param.Name); });

// A named pipe where a file is read: every reader refuses it at once instead of waiting
// for a writer that never comes.
struct TPipeCase {
    const char* Name;
    QStringList Arguments; // "PIPE" is a named pipe, "SHOW" a good slideshow, "WAV" a sound
    int Exit;
};

class KwintoToolPipeTest : public KwintoToolTest, public testing::WithParamInterface<TPipeCase> {};

TEST_P(KwintoToolPipeTest, IsRefusedAsNotARegularFile) {
    // The pipe is alone in its folder, so the thumbnails case can be given the folder "in" and
    // meets nothing else there.
    const QString pipe = Fifo("in/p.jpg");
    const QString photo = Jpeg("photo.jpg", {8, 8});
    ASSERT_EQ(Run({"slideshow", "create", "show.QXV", photo}).Exit, 0);
    // Makes the index with the Example album that the import case names.
    Run({"album", "list"});
    QStringList arguments = GetParam().Arguments;
    // The placeholders are replaced by full paths here because the temporary folder is not yet
    // known when the parameter lists are built.
    arguments.replaceInStrings(QStringLiteral("PIPE"), pipe);
    arguments.replaceInStrings(QStringLiteral("SHOW"), FTemp.File("show.QXV"));
    arguments.replaceInStrings(QStringLiteral("WAV"), FTemp.Write("tune.wav", Wav()));
    const TRun run = Run(arguments, {}, {}, 20000); // not the minute a hang would take
    EXPECT_EQ(run.Exit, GetParam().Exit) << run.Err.toStdString();
    // Both streams are searched because thumbnails reports a bad file in its row on standard
    // output and ends with 0, while the other commands complain on standard error.
    EXPECT_TRUE((run.Out + run.Err).contains("Not a regular file"))
        << run.Out.toStdString() << run.Err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Tool, KwintoToolPipeTest,
    testing::Values(
        TPipeCase{"slideshow_list", {"slideshow", "list", "PIPE"}, 1},
        TPipeCase{"slideshow_extract", {"slideshow", "extract", "PIPE", "out"}, 1},
        TPipeCase{"add_sound_to_a_pipe", {"slideshow", "add-sound", "PIPE", "1", "WAV"}, 1},
        TPipeCase{"add_sound_from_a_pipe", {"slideshow", "add-sound", "SHOW", "1", "PIPE"}, 1},
        TPipeCase{"slideshow_create", {"slideshow", "create", "new.QXV", "PIPE"}, 1},
        TPipeCase{
            "album_import", {"album", "import", "Example", "PIPE", "--on-collision", "skip"}, 1},
        TPipeCase{"thumbnails", {"thumbnails", "in"}, 0}),
    [](const auto& p) { return std::string(p.param.Name); });

// Damaged containers that extract refuses: add-sound refuses them too and writes nothing.
struct TDamagedCase {
    const char* Name;
    std::function<void(QByteArray&)> Damage;
};

class KwintoToolDamagedContainerTest : public KwintoToolTest,
                                       public testing::WithParamInterface<TDamagedCase> {};

// Extract runs first to prove that the damage is one it refuses. The sound is meant for picture 1,
// but some cases damage entry 2, so add-sound has to check more than the entry it is asked to
// change.
TEST_P(KwintoToolDamagedContainerTest, AddSoundRefusesWhatExtractRefuses) {
    const QString a = Jpeg("a.jpg", {8, 8});
    const QString b = Jpeg("b.jpg", {9, 9});
    ASSERT_EQ(Run({"slideshow", "create", "s.QXV", a, b}).Exit, 0);
    QByteArray file = FTemp.Read("s.QXV");
    GetParam().Damage(file);
    FTemp.Write("s.QXV", file);
    EXPECT_EQ(Run({"slideshow", "extract", "s.QXV", "out"}).Exit, 1);

    const QString wav = FTemp.Write("tune.wav", Wav());
    const TRun added = Run({"slideshow", "add-sound", "s.QXV", "1", wav});
    EXPECT_EQ(added.Exit, 1);
    EXPECT_TRUE(added.Err.contains("damaged")) << added.Err.toStdString();
    // Compared with the damaged bytes, not the original ones: a refused command may not repair or
    // change anything.
    EXPECT_EQ(FTemp.Read("s.QXV"), file);
}

// Overwrites four bytes in place, low byte first, as the records store their numbers. The caller
// must keep at + 4 within the file, since nothing is checked here.
void SetInt32(QByteArray& file, qint64 at, qint32 value) {
    qToLittleEndian<qint32>(value, file.data() + at);
}

// Byte offsets of the first two entries, 304 and 608. An entry starts with its first block, and
// its data size follows 4 bytes later, which is what "+ 4" in the cases below refers to.
constexpr qint64 Record1 = TPictureRecord::Size;
constexpr qint64 Record2 = 2 * TPictureRecord::Size;

// The two huge values also catch 32-bit arithmetic: 0x7FFFFFF0 plus the start of the data, or
// 0x7FFFFFFF times the 500 bytes of a block, exceeds a signed 32-bit number and could wrap round
// to a position that looks valid.
INSTANTIATE_TEST_SUITE_P(
    Tool, KwintoToolDamagedContainerTest,
    testing::Values(
        // The index cut to 1,000 bytes, its entry pointing inside that little file.
        TDamagedCase{"index_of_1000_bytes",
                     [](QByteArray& f) {
                         // Both records still fit in 1,000 bytes, since the second one ends at
                         // 912. Entry 1 then claims bytes 500 to 509, which do exist, so comparing
                         // with the file's length alone would not find the damage.
                         f.truncate(1000);
                         SetInt32(f, Record1, 1);
                         SetInt32(f, Record1 + 4, 10);
                         // A zeroed record is an empty one. Without this, entry 2 would still
                         // point far behind the new end and be refused for that reason instead.
                         f.replace(Record2, TPictureRecord::Size, QByteArray(304, '\0'));
                     }},
        TDamagedCase{"data_inside_the_index", [](QByteArray& f) { SetInt32(f, Record1, 1); }},
        TDamagedCase{"negative_first_block", [](QByteArray& f) { SetInt32(f, Record1, -4); }},
        TDamagedCase{"negative_size", [](QByteArray& f) { SetInt32(f, Record1 + 4, -1); }},
        TDamagedCase{"size_past_the_end",
                     [](QByteArray& f) { SetInt32(f, Record2 + 4, 0x7FFFFFF0); }},
        TDamagedCase{"block_past_the_end", [](QByteArray& f) { SetInt32(f, Record2, 0x7FFFFFFF); }},
        TDamagedCase{"file_cut_in_the_last_entry", [](QByteArray& f) { f.chop(10); }}),
    [](const auto& p) { return std::string(p.param.Name); });

// Output that does not reach its file fails the command, naming the reason.
struct TOutputCase {
    const char* Name;
    QStringList Arguments;
};

class KwintoToolOutputTest : public KwintoToolTest,
                             public testing::WithParamInterface<TOutputCase> {};

TEST_P(KwintoToolOutputTest, FullDiskFailsWithTheReason) {
    // The first list on a fresh folder prints nothing, so without this run the album_list case
    // would have no output that could fail.
    Run({"album", "list"});
    ASSERT_EQ(Run({"slideshow", "create", "s.QXV", Jpeg("a.jpg", {8, 8})}).Exit, 0);
    // Writes to /dev/full always fail with "no space left". It is set after the preparing runs,
    // which still have to print to the pipe.
    FStandardOutput = QStringLiteral("/dev/full");
    const TRun run = Run(GetParam().Arguments);
    EXPECT_EQ(run.Exit, 1);
    EXPECT_EQ(run.Err, "kwinto-tool: Cannot write standard output: No space left on device\n");
}

INSTANTIATE_TEST_SUITE_P(Tool, KwintoToolOutputTest,
                         testing::Values(TOutputCase{"album_list", {"album", "list"}},
                                         TOutputCase{"slideshow_list",
                                                     {"slideshow", "list", "s.QXV"}},
                                         TOutputCase{"phones_list", {"phones", "list"}},
                                         TOutputCase{"phones_scramble", {"phones", "scramble"}}),
                         [](const auto& p) { return std::string(p.param.Name); });

// Neither an empty file nor unreadable bytes nor a device of an impossible size may pass as a
// successful empty list. The program is copied so that the list beside the built one stays as it
// is.
TEST_F(KwintoToolTest, PhoneListWithoutDevicesSaysSo) {
    const QString copy = FTemp.File("bin/kwinto-tool");
    QDir().mkpath(FTemp.File("bin"));
    ASSERT_TRUE(QFile::copy(FTool, copy));
    FTool = copy;
    // The third list is properly scrambled, so it can be read, but its size of 40000 x 40000 is
    // not accepted and the device does not count. It is made before the loop starts, when no phone
    // list lies beside the copy yet; scramble does not need one.
    for (const QByteArray& list : {QByteArray(), QByteArray("\x01garbage\xff\n\x7f\x7f\n"),
                                   Run({"phones", "scramble"}, "[START BRAND]\nNokia\n[END BRAND]\n"
                                                               "Format=40000*40000\nNokia Huge\n")
                                       .OutBytes}) {
        FTemp.Write("bin/mobilephone.txt", list);
        const TRun run = Run({"phones", "list"});
        EXPECT_EQ(run.Exit, 1);
        EXPECT_EQ(run.Err,
                  QStringLiteral("kwinto-tool: The mobile phone list %1 holds no devices\n")
                      .arg(FTemp.File("bin/mobilephone.txt")));
    }
}

} // namespace
