/*
 * Checks the folders TSystemPaths reports when HOME, the XDG variables and TMPDIR point at
 * temporary folders. The tests change a variable or write a user-dirs file and then ask again, so
 * an answer must follow the current environment rather than an earlier one. The temporary folder
 * gets extra cases in which its usual name is already taken in an unsuitable way. TUserDirs::Parse
 * is tested by itself, on text, with the home folder passed in.
 */
#include "platform/TSystemPaths.h"
#include "platform/TUserDirs.h"

#include "TScopedEnvironment.h"
#include "support/TTempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class SystemPaths : public testing::Test {
protected:
    void SetUp() override {
        FEnvironment.Set("HOME", QFile::encodeName(FHome.Path()));
        // The developer's own XDG settings would otherwise take the place of the fallbacks below
        // HOME.
        FEnvironment.Unset("XDG_CONFIG_HOME");
        FEnvironment.Unset("XDG_DATA_HOME");
        FEnvironment.Set("TMPDIR", QFile::encodeName(FTemp.Path()));
    }
    // The folders are declared ahead of FEnvironment, so on destruction the variables are restored
    // before the folders they point at are removed.
    TTempFolder FHome;
    TTempFolder FTemp;
    TScopedEnvironment FEnvironment;
};

TEST_F(SystemPaths, XdgFoldersWithTheirFallbacks) {
    EXPECT_EQ(TSystemPaths::SystemFolder(), FHome.Path() + "/.config/tolvar");
    // Asking for the path must also have created the folder, since nothing else in the test makes
    // it.
    EXPECT_TRUE(QFileInfo(FHome.Path() + "/.config/tolvar").isDir());
    EXPECT_EQ(TSystemPaths::ProgramFilesFolder(), FHome.Path() + "/.local/share/Tolvar software");
    EXPECT_EQ(TSystemPaths::ProgramsFolder(), FHome.Path() + "/.local/share/applications");

    FEnvironment.Set("XDG_CONFIG_HOME", QFile::encodeName(FHome.Path() + "/cfg"));
    FEnvironment.Set("XDG_DATA_HOME", QFile::encodeName(FHome.Path() + "/data"));
    EXPECT_EQ(TSystemPaths::SystemFolder(), FHome.Path() + "/cfg/tolvar");
    EXPECT_EQ(TSystemPaths::ProgramFilesFolder(), FHome.Path() + "/data/Tolvar software");
    EXPECT_EQ(TSystemPaths::ProgramsFolder(), FHome.Path() + "/data/applications");

    // A relative value is not a base folder (XDG rule) and is ignored.
    FEnvironment.Set("XDG_CONFIG_HOME", "relative/cfg");
    EXPECT_EQ(TSystemPaths::SystemFolder(), FHome.Path() + "/.config/tolvar");
}

TEST_F(SystemPaths, ExecutableFolderEndsWithSeparator) {
    const QString folder = TSystemPaths::ExecutableFolder();
    EXPECT_TRUE(folder.endsWith(u'/'));
    // The test program itself lies in this folder, which proves that the path is the real one.
    // Names are joined on without a separator, hence the check for the final slash.
    EXPECT_TRUE(QFileInfo::exists(folder + "platform_tests"));
    EXPECT_EQ(TSystemPaths::SiblingProgram(QStringLiteral("velmorax")), folder + "velmorax");
}

TEST_F(SystemPaths, TempFolderIsOursOnly) {
    const QString expected = FTemp.Path() + "/tolvar";
    EXPECT_EQ(TSystemPaths::TempFolder(), expected);
    struct stat info {};
    // lstat looks at the entry itself. stat would follow a link and report the mode of its target.
    ASSERT_EQ(lstat(QFile::encodeName(expected).constData(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: 0700 gives the owner full
    // access and others none.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(SystemPaths, TempFolderHeldBySomeoneElseIsNotUsed) {
    // Each case puts something unsuitable at the shared name before TempFolder is called. An
    // ASSERT inside Prepare leaves just that lambda, so the checks in the loop still run after it.
    struct {
        const char* Name;
        void (*Prepare)(const QString& shared, const QString& other);
    } const cases[] = {
        {"owned_by_another_user",
         [](const QString& shared, const QString&) {
             QDir().mkpath(shared);
             // Giving a folder to another user is a privileged operation on Linux, so this case
             // needs to run as root.
             ASSERT_EQ(chown(QFile::encodeName(shared).constData(), 54321, 54321), 0);
         }},
        {"link_to_another_folder",
         [](const QString& shared, const QString& other) {
             // The link leads to a real folder, so a check that follows links would see nothing
             // unusual.
             QDir().mkpath(other);
             ASSERT_TRUE(QFile::link(other, shared));
         }},
        {"writable_by_everyone",
         [](const QString& shared, const QString&) {
             QDir().mkpath(shared);
             ASSERT_EQ(chmod(QFile::encodeName(shared).constData(), 0777), 0);
         }},
    };
    for (const auto& c : cases) {
        TTempFolder temp;
        // A new TMPDIR for each round keeps one case's leftovers from affecting the next.
        FEnvironment.Set("TMPDIR", QFile::encodeName(temp.Path()));
        const QString shared = temp.Path() + "/tolvar";
        c.Prepare(shared, temp.Path() + "/elsewhere");
        const QString folder = TSystemPaths::TempFolder();
        EXPECT_NE(folder, shared) << c.Name;
        // The replacement lies beside the rejected folder and adds a dash and a suffix to its
        // name: "tolvar" becomes "tolvar-" and something more.
        EXPECT_TRUE(folder.startsWith(shared + "-")) << c.Name;
        // isDir follows links, so a link to a folder would pass it; isSymLink rules that out.
        EXPECT_TRUE(QFileInfo(folder).isDir() && !QFileInfo(folder).isSymLink()) << c.Name;
    }
}

TEST_F(SystemPaths, DesktopAndPicturesFromUserDirs) {
    // No user-dirs file exists yet, so the plain English names below HOME apply.
    EXPECT_EQ(TSystemPaths::DesktopFolder(), FHome.Path() + "/Desktop");
    EXPECT_EQ(TSystemPaths::PicturesFolder(), FHome.Path() + "/Pictures");
    FHome.Write(QStringLiteral(".config/user-dirs.dirs"), "# written by xdg-user-dirs-update\n"
                                                          "XDG_DESKTOP_DIR=\"$HOME/Bureaublad\"\n"
                                                          "XDG_PICTURES_DIR=\"/srv/Foto's\"\n");
    // The same calls as above now give other folders, so the file must be read again and not
    // remembered from the first time.
    EXPECT_EQ(TSystemPaths::DesktopFolder(), FHome.Path() + "/Bureaublad");
    EXPECT_EQ(TSystemPaths::PicturesFolder(), "/srv/Foto's");
}

TEST(UserDirs, ParsesOnlyPlainAssignments) {
    struct {
        const char* Line;
        // An empty string means that the line is ignored. In accepted lines $HOME becomes
        // "/home/u", a final slash is dropped, so "$HOME/" gives "/home/u", and a backslash before
        // a quote is removed.
        const char* Expected;
    } const cases[] = {
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"", "/home/u/Desktop"},
        {"  XDG_DESKTOP_DIR=\"$HOME/My Desk\"  ", "/home/u/My Desk"},
        {"XDG_DESKTOP_DIR=\"$HOME\"", "/home/u"},
        {"XDG_DESKTOP_DIR=\"$HOME/\"", "/home/u"},
        {"XDG_DESKTOP_DIR=\"/abs/olute\"", "/abs/olute"},
        {"XDG_DESKTOP_DIR=\"$HOME/a\\\"b\"", "/home/u/a\"b"},
        // Shell that would run something, or paths that are not absolute: ignored.
        {"XDG_DESKTOP_DIR=\"$(rm -rf ~)\"", ""},
        {"XDG_DESKTOP_DIR=`id`", ""},
        {"XDG_DESKTOP_DIR=\"relative\"", ""},
        {"XDG_DESKTOP_DIR=$HOME/Desktop", ""},
        {"# XDG_DESKTOP_DIR=\"/commented\"", ""},
        {"XDG_DESKTOP_DIRX=\"/other\"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TUserDirs::Parse(QString::fromUtf8(c.Line), QStringLiteral("DESKTOP"),
                                   QStringLiteral("/home/u")),
                  QString::fromUtf8(c.Expected))
            << c.Line;
    // Later lines win, as the shell would have it.
    EXPECT_EQ(TUserDirs::Parse(QStringLiteral("XDG_PICTURES_DIR=\"/a\"\nXDG_PICTURES_DIR=\"/b\""),
                               QStringLiteral("PICTURES"), QStringLiteral("/h")),
              "/b");
}

} // namespace
