/*
 * Checks the path, folder and help helpers against fixed inputs, comparing exact strings, results
 * and what is left on disk. The text helpers run from tables of cases and touch no files. The
 * helpers that create, delete or search files work in a temporary folder held by the fixture,
 * where the test first builds the files and links and then looks at what the call did to them. The
 * help viewer and the program folder are shared by the whole process, so the tests that change
 * them set them back at their end.
 */
#include "common/PathRoutines.h"
#include "../platform/TScopedEnvironment.h"
#include "common/ProgramValues.h"
#include "support/TTempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <gtest/gtest.h>

#include <dirent.h>

namespace {

// One row of the shared table. The function pointer lets a single loop drive several routines, and
// Routine repeats the name as text because a pointer could not show it in a failure message.
struct TTextCase {
    const char* Routine;
    QString (*Function)(const QString&);
    const char* Input;
    const char* Expected;
};

// The quote rows follow from cutting at the last "/": in "/A/b.jpg" with quotes round it, the
// leading quote goes away with the folder part, while a quoted bare name has no folder part and
// keeps its leading quote. LastPathPart counts a trailing "/" as part of the last piece
// ("Album3/"), and LastFolderName takes it off ("Album3").
const TTextCase TextCases[] = {
    {"PathName", PathName, "/A/b.jpg", "b.jpg"},
    {"PathName", PathName, "/A/", ""},
    {"PathName", PathName, "b.jpg", "b.jpg"},
    {"PathName", PathName, "", ""},
    {"PathName", PathName, "\"/A/b.jpg\"", "b.jpg"},
    {"PathName", PathName, "/A/b.jpg\"\"", "b.jpg\""}, // one trailing quote only
    {"PathName", PathName, "\"b.jpg\"", "\"b.jpg"},    // no separator: only the trailing one
    {"PathFolder", PathFolder, "/A/b.jpg", "/A/"},
    {"PathFolder", PathFolder, "/A/", "/A/"},
    {"PathFolder", PathFolder, "b.jpg", ""},
    {"PathFolder", PathFolder, "/", "/"},
    {"PathFolder", PathFolder, "", ""},
    {"LastPathPart", LastPathPart, "", ""},
    {"LastPathPart", LastPathPart, "abc", "abc"},
    {"LastPathPart", LastPathPart, "/P/Albums/Album3/", "Album3/"},
    {"LastPathPart", LastPathPart, "/P/Albums/Album3", "Album3"},
    {"LastPathPart", LastPathPart, "a/", "a/"},
    {"LastPathPart", LastPathPart, "/a", "a"},
    {"LastPathPart", LastPathPart, "/", "/"},
    {"LastFolderName", LastFolderName, "/P/Albums/Album3/", "Album3"},
    {"LastFolderName", LastFolderName, "/P/Albums/Album3", "Album3"},
    {"LastFolderName", LastFolderName, "Album3/", "Album3"},
    {"LastFolderName", LastFolderName, "/P/x//", "x/"}, // only one trailing "/" goes
    {"LastFolderName", LastFolderName, "/", ""},
    {"LastFolderName", LastFolderName, "", ""},
};

TEST(PathRoutines, SplitsPathsOnSlash) {
    for (const TTextCase& c : TextCases) {
        SCOPED_TRACE(std::string(c.Routine) + "(" + c.Input + ")");
        EXPECT_EQ(c.Function(QString::fromUtf8(c.Input)), QString::fromUtf8(c.Expected));
    }
}

// An empty folder must give the bare name: adding a separator there would turn the relative
// "x.jpg" into "/x.jpg" in the root. An empty name still gets the separator, so "/a" becomes
// "/a/".
TEST(PathRoutines, JoinPathAddsOneSeparator) {
    struct TCase {
        const char* Folder;
        const char* Name;
        const char* Expected;
    };
    const TCase cases[] = {
        {"", "x.jpg", "x.jpg"},   {"/a", "x.jpg", "/a/x.jpg"}, {"/a/", "x.jpg", "/a/x.jpg"},
        {"/", "x.jpg", "/x.jpg"}, {"/a", "", "/a/"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Folder) + " + " + c.Name);
        EXPECT_EQ(JoinPath(QString::fromUtf8(c.Folder), QString::fromUtf8(c.Name)),
                  QString::fromUtf8(c.Expected));
    }
}

// The dot in "/a.d/b" belongs to a folder; a search over the whole path would cut there and give
// "/a.bmp". Within the name the last dot counts, so "b.tar.gz" becomes "b.tar.bmp".
TEST(PathRoutines, ChangeFileExtLooksOnlyAtTheName) {
    struct TCase {
        const char* Path;
        const char* Expected;
    };
    const TCase cases[] = {
        {"/a/b.jpg", "/a/b.bmp"},
        {"/a/b", "/a/b.bmp"},
        {"/a.d/b", "/a.d/b.bmp"},
        {"/a/b.tar.gz", "/a/b.tar.bmp"},
        {"/a/SAVETMP.BMP", "/a/SAVETMP.bmp"},
        {"b.JPG", "b.bmp"},
        // The only dot is the name's first character: all of the name is its extension.
        {".hidden", ".bmp"},
        {"/a/.hidden", "/a/.bmp"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Path);
        EXPECT_EQ(ChangeFileExt(QString::fromUtf8(c.Path), QStringLiteral(".bmp")),
                  QString::fromUtf8(c.Expected));
    }
}

// The extension may stand anywhere in the name and in any case, so "holiday.jpg.txt" counts as an
// image. The dot is part of what is looked for, which is why plain "jpg" fails.
TEST(PathRoutines, IsImageFileNameIsASubstringTest) {
    struct TCase {
        const char* Name;
        bool Expected;
    };
    const TCase cases[] = {
        {"holiday.jpg.txt", true}, {"a.jpeg", true}, {"A.BMP", true},  {"x.Jpg", true},
        {"a.png", false},          {"jpg", false},   {"a.jpe", false}, {"", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(IsImageFileName(QString::fromUtf8(c.Name)), c.Expected);
    }
}

// gtest builds a new fixture object for each test, so files written by one test are not seen by
// the next.
class FileRoutines : public testing::Test {
protected:
    TTempFolder FTemp;
};

TEST_F(FileRoutines, CanCreateFileLeavesNothingBehind) {
    // The file has content so that a check which opened it for writing and emptied it would be
    // noticed.
    const QString existing = FTemp.Write(QStringLiteral("old.txt"), "keep");
    EXPECT_TRUE(CanCreateFile(existing));
    EXPECT_EQ(FTemp.Read(QStringLiteral("old.txt")), "keep");

    // For a new name, any file made while trying must be gone again when the call returns.
    const QString fresh = FTemp.File(QStringLiteral("new.txt"));
    EXPECT_TRUE(CanCreateFile(fresh));
    EXPECT_FALSE(QFileInfo::exists(fresh));
}

TEST_F(FileRoutines, CanCreateFileFailsWithoutCreating) {
    const QString plainFile = FTemp.Write(QStringLiteral("plain"), "x");
    // This file is not created, so the link below points at nothing. Writing through the link
    // would bring the file into being, which the last check of this test would catch.
    const QString outside = FTemp.File(QStringLiteral("outside.txt"));
    const QString link = FTemp.File(QStringLiteral("dangling"));
    ASSERT_TRUE(QFile::link(outside, link));
    const QString cases[] = {
        plainFile + QStringLiteral("/a.txt"),        // folder is a plain file
        FTemp.File(QStringLiteral("missing/a.txt")), // folder missing
        FTemp.Path(),                                // an existing folder is no file
        link,                                        // never written through a link
    };
    for (const QString& path : cases) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(CanCreateFile(path));
    }
    EXPECT_FALSE(QFileInfo::exists(outside));
}

TEST_F(FileRoutines, DeleteFolderFilesRemovesFilesAndFolder) {
    // Both rounds use the same folder name. The first round has to remove the folder completely,
    // and the writes of the second round build it again.
    for (const char* withSlash : {"", "/"}) {
        SCOPED_TRACE(withSlash);
        const QString folder = FTemp.File(QStringLiteral("group"));
        FTemp.Write(QStringLiteral("group/a.lnk"), "a");
        FTemp.Write(QStringLiteral("group/noextension"), "b");
        // A listing that leaves out names starting with a dot would miss this file, and the folder
        // could then not be removed because it is not empty.
        FTemp.Write(QStringLiteral("group/.hidden"), "c");
        EXPECT_TRUE(DeleteFolderFiles(folder + QString::fromUtf8(withSlash)));
        EXPECT_FALSE(QFileInfo::exists(folder));
    }
}

// Links inside the folder are removed as entries of their own, which lets the folder go, while the
// file and the folder they point to keep their content.
TEST_F(FileRoutines, DeleteFolderFilesNeverFollowsLinks) {
    const QString target = FTemp.Write(QStringLiteral("keep/precious.jpg"), "p");
    const QString folder = FTemp.File(QStringLiteral("group"));
    FTemp.Write(QStringLiteral("group/a.txt"), "a");
    ASSERT_TRUE(QFile::link(target, folder + QStringLiteral("/file-link")));
    ASSERT_TRUE(
        QFile::link(FTemp.File(QStringLiteral("keep")), folder + QStringLiteral("/dir-link")));

    EXPECT_TRUE(DeleteFolderFiles(folder));
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(FTemp.Read(QStringLiteral("keep/precious.jpg")), "p");

    // A folder that is itself a link is refused: its target's files stay.
    const QString linkedFolder = FTemp.File(QStringLiteral("linked"));
    ASSERT_TRUE(QFile::link(FTemp.File(QStringLiteral("keep")), linkedFolder));
    EXPECT_FALSE(DeleteFolderFiles(linkedFolder));
    EXPECT_TRUE(QFileInfo::exists(target));
}

// A false result does not mean that nothing happened: a.txt is already deleted when the sub-folder
// stops the folder itself from being removed. Callers must be ready for this half-done state.
TEST_F(FileRoutines, DeleteFolderFilesKeepsSubFolders) {
    const QString folder = FTemp.File(QStringLiteral("group"));
    FTemp.Write(QStringLiteral("group/a.txt"), "a");
    FTemp.Write(QStringLiteral("group/sub/b.txt"), "b");
    EXPECT_FALSE(DeleteFolderFiles(folder)); // the folder is not empty, so it stays
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/a.txt")));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/sub/b.txt")));
}

// These paths lie outside any temporary folder, so the refusal of "/" and "//" has to come before
// a single file is deleted.
TEST(PathRoutines, DeleteFolderFilesRefusesEmptyRootAndMissing) {
    EXPECT_FALSE(DeleteFolderFiles(QString()));
    EXPECT_FALSE(DeleteFolderFiles(QStringLiteral("/")));
    EXPECT_FALSE(DeleteFolderFiles(QStringLiteral("//")));
    EXPECT_FALSE(DeleteFolderFiles(QStringLiteral("/nonexistent-folder-of-the-tests")));
}

// No match gives an empty string, not the folder. The last file ends in .txt but still matches,
// because the name test looks for ".jpg" anywhere and ignores case.
TEST_F(FileRoutines, FirstImageInFolderSkipsOtherNames) {
    const QString folder = FTemp.Path() + QStringLiteral("/");
    EXPECT_EQ(FirstImageInFolder(folder), QString());
    FTemp.Write(QStringLiteral("notes.txt"), "n");
    FTemp.Write(QStringLiteral("sub/inner.jpg"), "i"); // sub-folders are not entered
    EXPECT_EQ(FirstImageInFolder(folder), QString());
    FTemp.Write(QStringLiteral("Holiday.JPG.txt"), "h");
    EXPECT_EQ(FirstImageInFolder(folder), folder + QStringLiteral("Holiday.JPG.txt"));
    // Without the trailing "/" the result still names the file inside the folder.
    EXPECT_EQ(FirstImageInFolder(FTemp.Path()), folder + QStringLiteral("Holiday.JPG.txt"));
}

// The order of entries depends on the file system, so no fixed name can be expected here. The test
// does the same search by itself with readdir and compares the two answers; no file is added or
// removed in between.
TEST_F(FileRoutines, FirstImageInFolderTakesTheFileSystemsOrder) {
    for (const char* name : {"m.jpg", "a.jpg", "z.bmp", "b.txt", "c.jpeg"})
        FTemp.Write(QString::fromUtf8(name), "x");
    // The order readdir gives, not the alphabet.
    QString first;
    DIR* dir = ::opendir(QFile::encodeName(FTemp.Path()).constData());
    ASSERT_NE(dir, nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        // The loop runs through all entries, and the isEmpty test keeps the first match from being
        // replaced by later ones.
        if (first.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
            IsImageFileName(name))
            first = name;
    }
    ::closedir(dir);
    EXPECT_EQ(FirstImageInFolder(FTemp.Path() + QStringLiteral("/")),
              FTemp.Path() + QStringLiteral("/") + first);
}

// Only the name decides, so a folder called "pictures.bmp" is returned like a file. Callers cannot
// take the result to be a readable picture.
TEST_F(FileRoutines, FirstImageInFolderCountsFolders) {
    ASSERT_TRUE(QDir(FTemp.Path()).mkdir(QStringLiteral("pictures.bmp")));
    EXPECT_EQ(FirstImageInFolder(FTemp.Path() + QStringLiteral("/")),
              FTemp.Path() + QStringLiteral("/pictures.bmp"));
}

QString LastHelpTopic;
int HelpCalls = 0;
// A plain function has no object to record into, so it leaves the topic and the number of calls in
// the two variables above.
void RecordHelp(const QString& topic) {
    LastHelpTopic = topic;
    ++HelpCalls;
}

TEST(PathRoutines, ShowHelpGoesToTheInstalledViewer) {
    SetHelpViewer(&RecordHelp);
    // The counter outlives the test, so it starts from zero here in case the test is run
    // repeatedly in one process.
    HelpCalls = 0;
    ShowHelp(QStringLiteral("Album window"));
    EXPECT_EQ(LastHelpTopic, QStringLiteral("Album window"));
    // Without an argument the viewer is still called, with an empty topic that replaces the one
    // from the call before.
    ShowHelp();
    EXPECT_EQ(LastHelpTopic, QString());
    EXPECT_EQ(HelpCalls, 2);
    SetHelpViewer(nullptr);
}

TEST_F(FileRoutines, PicturesFolderIsTheHomeFolderUntilItExists) {
    TScopedEnvironment environment;
    environment.Set("HOME", QFile::encodeName(FTemp.Path()));
    // With this variable unset, the user's folder list is looked up in .config below HOME, which
    // is where this test writes it later.
    environment.Unset("XDG_CONFIG_HOME");
    EXPECT_EQ(MyPicturesFolder(), FTemp.Path());
    ASSERT_TRUE(QDir(FTemp.Path()).mkdir(QStringLiteral("Pictures")));
    EXPECT_EQ(MyPicturesFolder(), FTemp.Path() + "/Pictures");
    // A folder the user's folder list names but that is gone.
    FTemp.Write(QStringLiteral(".config/user-dirs.dirs"), "XDG_PICTURES_DIR=\"$HOME/Foto\"\n");
    // The folder "Pictures" still exists at this point, yet the home folder is the answer: a
    // listed folder that is gone does not lead back to "Pictures".
    EXPECT_EQ(MyPicturesFolder(), FTemp.Path());
}

TEST_F(FileRoutines, HelpFileUrlNamesTheProgramFoldersHelpPage) {
    const QString saved = ProgramFolder();
    SetProgramFolder(FTemp.Path());
    // The page does not exist yet, so the name is expected in its default spelling. QUrl does the
    // encoding, which turns the blank in the file name into %20.
    const QString expected = QUrl::fromLocalFile(FTemp.File(QStringLiteral("Zeduda Help.html")))
                                 .toString(QUrl::FullyEncoded);
    EXPECT_EQ(HelpFileUrl(QString()), expected);
    EXPECT_EQ(HelpFileUrl(QStringLiteral("Album window")),
              expected + QStringLiteral("#Album%20window"));
    // A topic cannot break out of the fragment.
    EXPECT_EQ(QUrl(HelpFileUrl(QStringLiteral("a#b?c"))).fragment(QUrl::FullyDecoded),
              QStringLiteral("a#b?c"));

    // Once a page exists in another case, its real spelling is returned, as a case-sensitive file
    // system would not find the default one.
    FTemp.Write(QStringLiteral("zeduda help.HTML"), "<html/>");
    EXPECT_EQ(HelpFileName(), FTemp.File(QStringLiteral("zeduda help.HTML")));
    SetProgramFolder(saved);
}

} // namespace
