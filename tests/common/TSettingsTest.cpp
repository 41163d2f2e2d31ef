/*
 * Checks the typed settings stored in an ini file in the program folder. The getters are tested
 * with missing, valid and malformed text, and the setters by the exact text they store. To do this
 * the fixture reads and writes the same file directly, past the settings object. Values that
 * cannot be used give a default instead of an error, while a failed write throws and must leave
 * the old file as it was.
 */
#include "common/TSettings.h"
#include "common/IniRoutines.h"
#include "common/PathRoutines.h"
#include "platform/EIniFileException.h"
#include "platform/TIniFile.h"
#include "platform/TSystemPaths.h"
#include "support/TFileSizeLimit.h"
#include "support/TTempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// FTemp has to stay declared before FSettings: members are built in order of declaration, and
// FSettings takes its folder from FTemp.
class Settings : public testing::Test {
protected:
    // Returns the stored text itself, so a test can tell "-1" from "1" where the getter would give
    // true for both.
    QString Raw(const char* section, const char* key) const {
        return IniReadString(FSettings.FileName(), QString::fromUtf8(section),
                             QString::fromUtf8(key));
    }
    // Plants text that the setters would not write, such as "abc" for a number.
    void SetRaw(const char* section, const char* key, const QString& value) const {
        IniWriteString(FSettings.FileName(), QString::fromUtf8(section), QString::fromUtf8(key),
                       value);
    }
    QString Path(const char* tail) const { return FTemp.Path() + QString::fromUtf8(tail); }

    TTempFolder FTemp;
    TSettings FSettings{FTemp.Path()};
};

// Reading must not create the file, which the last line checks after the getters have run.
TEST_F(Settings, EmptyFolderGivesEveryDefaultAndWritesNothing) {
    const QString pictures = MyPicturesFolder();
    EXPECT_EQ(FSettings.FileName(), Path("/Joliq.ini"));
    EXPECT_EQ(FSettings.Album(), QString());
    EXPECT_EQ(FSettings.ExploreDirectory(), pictures);
    EXPECT_EQ(FSettings.ExploreDisplay(), 2);
    EXPECT_TRUE(FSettings.ExploreDisplayName());
    EXPECT_EQ(FSettings.ExplorerFavorites(), QStringList{pictures});
    const TSettings::TReportSettings report = FSettings.Report();
    EXPECT_EQ(report.Orientation, 0);
    EXPECT_EQ(report.ImagesPerPage, 1);
    EXPECT_FALSE(report.Stretch || report.Scale || report.DrawImageName || report.DrawFrame);
    const TSettings::TScreenMode mode = FSettings.ScreenMode();
    EXPECT_EQ(mode.Width, 0);
    EXPECT_EQ(mode.Height, 0);
    EXPECT_EQ(mode.BitsPerPixel, 0);
    EXPECT_TRUE(FSettings.ShowTip());
    EXPECT_TRUE(FSettings.ReopenFiles().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(FSettings.FileName()));
}

// This getter also writes: when no album is stored, it saves the default it returns. Once an album
// is set, that one is returned and kept.
TEST_F(Settings, CurrentAlbumWritesTheDefaultBack) {
    EXPECT_EQ(FSettings.CurrentAlbumWithDefault(), Path("/Albums/album1/"));
    EXPECT_EQ(Raw("Albums", "album"), Path("/Albums/album1/"));
    EXPECT_TRUE(FTemp.Read(QStringLiteral("Joliq.ini")).contains("[Albums]"));

    FSettings.SetAlbum(Path("/Albums/Album3/"));
    EXPECT_EQ(FSettings.CurrentAlbumWithDefault(), Path("/Albums/Album3/"));
    EXPECT_EQ(Raw("Albums", "album"), Path("/Albums/Album3/"));
}

// The folder on disk is spelled "Album1" and the default "album1". The existing spelling wins, so
// that on a case-sensitive file system no second folder is meant.
TEST_F(Settings, DefaultAlbumFindsAnExistingAlbum1) {
    ASSERT_TRUE(QDir().mkpath(Path("/Albums/Album1")));
    EXPECT_EQ(FSettings.CurrentAlbumWithDefault(), Path("/Albums/Album1/"));
}

// The root already ends in "/", so simply adding "/Albums" would give "//Albums".
TEST_F(Settings, DefaultAlbumOfTheRootFolder) {
    EXPECT_EQ(TSettings(QStringLiteral("/")).DefaultAlbum(), QStringLiteral("/Albums/album1/"));
}

// Valid codes are 0 to 4. Blanks round the number are accepted, while an empty, fractional,
// non-numeric or out-of-range value reads as 2.
TEST_F(Settings, ExploreDisplayOutsideTheCodesReadsAsNormal) {
    const std::pair<const char*, int> cases[] = {
        {"0", 0}, {"4", 4}, {" 3 ", 3}, {"", 2}, {"5", 2}, {"-1", 2}, {"abc", 2}, {"1.5", 2},
    };
    for (const auto& [value, code] : cases) {
        SCOPED_TRACE(value);
        SetRaw("Explore", "Display", QString::fromUtf8(value));
        EXPECT_EQ(FSettings.ExploreDisplay(), code);
    }
    FSettings.SetExploreDisplay(3);
    EXPECT_EQ(Raw("Explore", "Display"), QStringLiteral("3"));
    const int sizes[] = {40, 75, 100, 170, 550};
    for (int code = 0; code < 5; ++code)
        EXPECT_EQ(TSettings::ThumbnailSizeOfCode(code), sizes[code]);
    // An unknown code gets the size of code 2, in line with the default of the getter.
    EXPECT_EQ(TSettings::ThumbnailSizeOfCode(9), 100);
}

// Text that is not understood keeps the default, which is on: of these values only "0" and "false"
// in either case switch it off, and even "2" and "garbage" leave it on. Writing uses "-1" for on,
// unlike the tip setting, which writes "1".
TEST_F(Settings, ExploreDisplayNameReadsBothStyles) {
    const std::pair<const char*, bool> cases[] = {
        {"-1", true},     {"0", false},     {"1", true}, {"true", true}, {"TRUE", true},
        {"False", false}, {"false", false}, {"", true},  {"2", true},    {"garbage", true},
    };
    for (const auto& [value, show] : cases) {
        SCOPED_TRACE(value);
        SetRaw("Explore", "DisplayName", QString::fromUtf8(value));
        EXPECT_EQ(FSettings.ExploreDisplayName(), show);
    }
    FSettings.SetExploreDisplayName(true);
    EXPECT_EQ(Raw("Explore", "DisplayName"), QStringLiteral("-1"));
    FSettings.SetExploreDisplayName(false);
    EXPECT_EQ(Raw("Explore", "DisplayName"), QStringLiteral("0"));
}

TEST_F(Settings, ExploreDirectoryRoundTrip) {
    FSettings.SetExploreDirectory(QStringLiteral("/media/card/DCIM"));
    EXPECT_EQ(FSettings.ExploreDirectory(), QStringLiteral("/media/card/DCIM"));
    // Storing an empty folder works as a reset, because an empty value reads like a missing one.
    FSettings.SetExploreDirectory(QString());
    EXPECT_EQ(FSettings.ExploreDirectory(), MyPicturesFolder());
}

// Of the 25 folders, those numbered 0 to 20 are kept and the last four are dropped without an
// error.
TEST_F(Settings, FavoritesKeepTheFirstTwentyOne) {
    QStringList folders;
    for (int i = 0; i < 25; ++i)
        folders << QStringLiteral("/photos/%1").arg(i);
    FSettings.SetExplorerFavorites(folders);
    EXPECT_EQ(FSettings.ExplorerFavorites(), folders.mid(0, 21));
    // The list is one value joined by ";" with no separator at its end.
    const QString raw = Raw("Explorer", "Favorites");
    EXPECT_TRUE(raw.startsWith(QStringLiteral("/photos/0;/photos/1;")));
    EXPECT_TRUE(raw.endsWith(QStringLiteral(";/photos/20")));

    // An empty list cannot be told from a missing one: it is stored as empty text and reads back
    // as the pictures folder alone.
    FSettings.SetExplorerFavorites({});
    EXPECT_EQ(Raw("Explorer", "Favorites"), QString());
    EXPECT_EQ(FSettings.ExplorerFavorites(), QStringList{MyPicturesFolder()});
}

// These switches are stricter than DisplayName: "-1" and "true" mean on there but off here. The
// four keys get the same text in each round, so one table covers them all.
TEST_F(Settings, ReportOptionsAreOnOnlyForOne) {
    const std::pair<const char*, bool> switches[] = {
        {"1", true}, {"0", false}, {"2", false}, {"-1", false}, {"true", false}, {"", false},
    };
    for (const auto& [value, on] : switches) {
        SCOPED_TRACE(value);
        for (const char* key : {"stretch", "scale", "drawimagename", "drawframe"})
            SetRaw("printer", key, QString::fromUtf8(value));
        const TSettings::TReportSettings report = FSettings.Report();
        EXPECT_EQ(report.Stretch, on);
        EXPECT_EQ(report.Scale, on);
        EXPECT_EQ(report.DrawImageName, on);
        EXPECT_EQ(report.DrawFrame, on);
    }
    // A count below 1 or one that is no number reads as 1, so code that divides by the count does
    // not meet zero.
    const std::pair<const char*, int> perPage[] = {
        {"", 1}, {"0", 1}, {"-3", 1}, {"x", 1}, {"4", 4}, {"12", 12},
    };
    for (const auto& [value, count] : perPage) {
        SCOPED_TRACE(value);
        SetRaw("printer", "imagesperpage", QString::fromUtf8(value));
        EXPECT_EQ(FSettings.Report().ImagesPerPage, count);
    }
}

// Scale and DrawImageName are left untouched to show that an option which is off is written as "0"
// and its key is not left out.
TEST_F(Settings, ReportWritesDecimalsAndOneOrZero) {
    TSettings::TReportSettings report;
    report.Orientation = 2;
    report.ImagesPerPage = 6;
    report.Stretch = true;
    report.DrawFrame = true;
    FSettings.SetReport(report);
    EXPECT_EQ(Raw("printer", "orientation"), QStringLiteral("2"));
    EXPECT_EQ(Raw("printer", "imagesperpage"), QStringLiteral("6"));
    EXPECT_EQ(Raw("printer", "stretch"), QStringLiteral("1"));
    EXPECT_EQ(Raw("printer", "scale"), QStringLiteral("0"));
    EXPECT_EQ(Raw("printer", "drawimagename"), QStringLiteral("0"));
    EXPECT_EQ(Raw("printer", "drawframe"), QStringLiteral("1"));
    const TSettings::TReportSettings read = FSettings.Report();
    EXPECT_EQ(read.Orientation, 2);
    EXPECT_EQ(read.ImagesPerPage, 6);
    EXPECT_TRUE(read.Stretch && read.DrawFrame);
    EXPECT_FALSE(read.Scale || read.DrawImageName);
}

TEST_F(Settings, ScreenModeRoundTrip) {
    FSettings.SetScreenMode({1024, 768, 16});
    const TSettings::TScreenMode mode = FSettings.ScreenMode();
    EXPECT_EQ(mode.Width, 1024);
    EXPECT_EQ(mode.Height, 768);
    EXPECT_EQ(mode.BitsPerPixel, 16);
    // An empty mode is stored as zeros, which reads the same as having no mode at all.
    FSettings.SetScreenMode({});
    EXPECT_EQ(Raw("screenmode", "pixelwidth"), QStringLiteral("0"));
    EXPECT_EQ(Raw("screenmode", "bitsperpel"), QStringLiteral("0"));
}

TEST_F(Settings, ShowTipIsATypedBoolean) {
    FSettings.SetShowTip(false);
    EXPECT_EQ(Raw("Startup", "ShowTip"), QStringLiteral("0"));
    EXPECT_FALSE(FSettings.ShowTip());
    FSettings.SetShowTip(true);
    EXPECT_EQ(Raw("Startup", "ShowTip"), QStringLiteral("1"));
    EXPECT_TRUE(FSettings.ShowTip());
}

// Unused keys are written as empty text, so a shorter list overwrites the entries of a longer one.
// The last case shows it: after twelve files were given, an empty list must read back empty.
TEST_F(Settings, ReopenAlwaysWritesTenKeys) {
    // A second reader on the same file, needed to list the keys themselves; the getter returns
    // just the file names.
    const TIniFile ini(FSettings.FileName());
    struct TCase {
        int Given;
        int Kept;
    };
    // The cases lie round the limit of ten: 9 leaves one key empty, 10 fills them all, and 12
    // loses its last two files.
    const TCase cases[] = {{3, 3}, {9, 9}, {10, 10}, {12, 10}, {0, 0}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Given);
        QStringList files;
        for (int i = 0; i < c.Given; ++i)
            files << QStringLiteral("/p/photo%1.jpg").arg(i);
        FSettings.SetReopenFiles(files);
        const QStringList keys = ini.ReadSection(QStringLiteral("Reopen"));
        // This must stop the test on failure, because the loop below reads keys 0 to 9 by index.
        ASSERT_EQ(keys.size(), 10);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(keys[i], QStringLiteral("Filename%1").arg(i));
        EXPECT_EQ(FSettings.ReopenFiles(), files.mid(0, c.Kept));
        if (c.Given <= 9) {
            EXPECT_EQ(Raw("Reopen", "Filename9"), QString());
        }
    }
}

// The write goes into the existing file too. Otherwise a new Joliq.ini would appear beside it and
// the setting Display=4 would be left in the old one.
TEST_F(Settings, UsesAnExistingFileWhateverItsCase) {
    FTemp.Write(QStringLiteral("joliq.INI"), "[Explore]\nDisplay=4\n");
    EXPECT_EQ(FSettings.ExploreDisplay(), 4);
    FSettings.SetShowTip(false);
    EXPECT_FALSE(QFileInfo::exists(FTemp.File(QStringLiteral("Joliq.ini"))));
    EXPECT_TRUE(FTemp.Read(QStringLiteral("joliq.INI")).contains("ShowTip=0"));
}

TEST_F(Settings, WriteIntoAFolderThatIsAFileThrows) {
    // The program folder is a plain file here, so no ini file can be created below it, whatever
    // rights the user has.
    const QString notAFolder = FTemp.Write(QStringLiteral("program"), "plain file");
    const TSettings settings(notAFolder);
    // Caught by hand because the message is checked as well, and it must name the file. FAIL
    // reports the case where nothing is thrown.
    try {
        settings.SetAlbum(QStringLiteral("/x/"));
        FAIL() << "no exception";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Unable to write to ") + settings.FileName());
    }
    EXPECT_EQ(FTemp.Read(QStringLiteral("program")), "plain file");
    // Reading from it behaves as an empty file.
    EXPECT_EQ(settings.ExploreDisplay(), 2);
}

TEST_F(Settings, FailedWriteKeepsTheOldFile) {
    FSettings.SetAlbum(Path("/Albums/Album2/"));
    FSettings.SetExploreDisplay(4);
    FSettings.SetReopenFiles({QStringLiteral("/p/a.jpg")});
    // Taken after three different settings are stored, so that a loss anywhere in the file would
    // show.
    const QByteArray before = FTemp.Read(QStringLiteral("Joliq.ini"));
    {
        // The limit is the present size of the file, so the 200 added characters cannot fit. The
        // block keeps the limit away from the checks that follow.
        const TFileSizeLimit limit(static_cast<rlim_t>(before.size()));
        EXPECT_THROW(FSettings.SetExploreDirectory(QString(200, QLatin1Char('d'))),
                     EIniFileException);
    }
    EXPECT_EQ(FTemp.Read(QStringLiteral("Joliq.ini")).toStdString(), before.toStdString());
    EXPECT_EQ(FSettings.Album(), Path("/Albums/Album2/"));
    EXPECT_EQ(FSettings.ExploreDisplay(), 4);
    EXPECT_EQ(FSettings.ReopenFiles(), QStringList{QStringLiteral("/p/a.jpg")});
    // The list of files also shows that no half-written helper file is left in the folder.
    EXPECT_EQ(QDir(FTemp.Path()).entryList(QDir::Files), QStringList{QStringLiteral("Joliq.ini")});
}

TEST_F(Settings, FailedReopenWriteKeepsTheWholeOldList) {
    FSettings.SetReopenFiles({QStringLiteral("/p/a.jpg")});
    const QByteArray before = FTemp.Read(QStringLiteral("Joliq.ini"));
    {
        // The first key alone would still fit; the list as a whole does not.
        const TFileSizeLimit limit(static_cast<rlim_t>(before.size()));
        // "/p/b.jpg" is as long as the old entry and would fit the limit. "/p/c.jpg" adds 8
        // characters to a key that was empty, which is too much. Writing key by key would
        // therefore leave b.jpg in the file, so the list has to be written as one step.
        EXPECT_THROW(
            FSettings.SetReopenFiles({QStringLiteral("/p/b.jpg"), QStringLiteral("/p/c.jpg")}),
            EIniFileException);
    }
    EXPECT_EQ(FTemp.Read(QStringLiteral("Joliq.ini")).toStdString(), before.toStdString());
    EXPECT_EQ(FSettings.ReopenFiles(), QStringList{QStringLiteral("/p/a.jpg")});
}

} // namespace
