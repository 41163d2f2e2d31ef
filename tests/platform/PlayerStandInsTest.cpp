// The stand-ins the player and the screensaver use: window lookup, the desktop's file type
// association and the per-user folder.
#include "platform/TFileTypeAssociation.h"
#include "platform/TPerUserFolder.h"
#include "platform/TWindowPresence.h"

#include "TCommandRecorder.h"
#include "TScopedEnvironment.h"
#include "support/TTempFolder.h"

#include <QFile>
#include <QLocalServer>
#include <gtest/gtest.h>

namespace {

// Points the temporary, configuration and data folders into a fresh folder, so that the tests work
// on their own sockets, desktop entries and settings instead of the user's. FEnvironment is
// declared after FHome and is therefore destroyed first, while the folder still exists.
class PlayerStandIns : public testing::Test {
protected:
    TTempFolder FHome;
    TScopedEnvironment FEnvironment;
    void SetUp() override {
        FEnvironment.Set("TMPDIR", FHome.File(QStringLiteral("tmp")).toUtf8());
        FEnvironment.Set("XDG_CONFIG_HOME", FHome.File(QStringLiteral("config")).toUtf8());
        FEnvironment.Set("XDG_DATA_HOME", FHome.File(QStringLiteral("data")).toUtf8());
        // Only tmp is made here. The config and data folders are left missing, so the code under
        // test has to create what it needs in them.
        QDir().mkpath(FHome.File(QStringLiteral("tmp")));
    }
};

TEST_F(PlayerStandIns, AWindowIsFoundWhileItExistsAndNotAfter) {
    EXPECT_FALSE(TWindowPresence::Exists(QStringLiteral("TScrnFrm")));
    {
        // The name is held for the lifetime of this object; the end of the block gives it up,
        // which the last check relies on.
        TWindowPresence show(QStringLiteral("TScrnFrm"));
        EXPECT_TRUE(show.Holding());
        EXPECT_TRUE(TWindowPresence::Exists(QStringLiteral("TScrnFrm")));
        EXPECT_FALSE(TWindowPresence::Exists(QStringLiteral("TFSlideShow")));
    }
    EXPECT_FALSE(TWindowPresence::Exists(QStringLiteral("TScrnFrm")));
}

TEST_F(PlayerStandIns, ASocketLeftByACrashCountsAsNoWindowAndIsTakenOver) {
    // A socket file nobody answers on, as a killed program leaves it.
    const QString path = TWindowPresence::SocketPath(QStringLiteral("TFSlideShow"));
    {
        QLocalServer crashed;
        crashed.setSocketOptions(QLocalServer::UserAccessOption);
        // Listening first shows that a socket can be made at this path, so a later failure can't
        // come from a missing folder or a path that is too long.
        ASSERT_TRUE(crashed.listen(path));
        // Closing a server removes its file; put one back as a crash would leave it.
    }
    // A plain file does for the dead socket, since connecting to either is refused. It also blocks
    // a new server from binding to the path until it is removed, which is what the takeover has to
    // deal with.
    QFile leftover(path);
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    EXPECT_FALSE(TWindowPresence::Exists(QStringLiteral("TFSlideShow")));
    TWindowPresence player(QStringLiteral("TFSlideShow"));
    EXPECT_TRUE(player.Holding());
    EXPECT_TRUE(TWindowPresence::Exists(QStringLiteral("TFSlideShow")));
}

TEST_F(PlayerStandIns, FileTypeIsInstalledOnceAndAgainOnlyWhenItChanges) {
    TCommandRecorder commands(FEnvironment);
    commands.Add(QStringLiteral("xdg-mime"));
    commands.Add(QStringLiteral("update-desktop-database"));
    TFileTypeAssociation::TFileType type;
    type.MimeType = QStringLiteral("application/x-tolvar-slideshow");
    type.PackageName = QStringLiteral("tolvar-slideshow");
    type.Pattern = QStringLiteral("*.qxv");
    type.Description = QStringLiteral("Slydra file");
    type.DesktopFile = QStringLiteral("tolvar-slydra.desktop");
    type.ProgramName = QStringLiteral("Slydra");
    type.ProgramPath = QStringLiteral("/opt/Tolvar software/Slydra/slydra");
    ASSERT_TRUE(TFileTypeAssociation::Register(type));
    const QString package = TFileTypeAssociation::MimePackagePath(type);
    const QString applications = FHome.File(QStringLiteral("data/applications"));
    // The comparison covers the order as well: the MIME package is installed before the default
    // program is set for its type, and the database is updated last.
    EXPECT_EQ(commands.Calls(),
              (QList<QStringList>{{"xdg-mime", "install", "--mode", "user", package},
                                  {"xdg-mime", "default", "tolvar-slydra.desktop",
                                   "application/x-tolvar-slideshow"},
                                  {"update-desktop-database", applications}}));
    EXPECT_TRUE(QFile(package).exists());
    // The path contains a space and must stay one argument, so it is quoted, while the %f field
    // code stays outside the quotes.
    EXPECT_TRUE(FHome.Read(QStringLiteral("data/applications/tolvar-slydra.desktop"))
                    .contains("Exec=\"/opt/Tolvar software/Slydra/slydra\" %f\n"));
    ASSERT_TRUE(TFileTypeAssociation::Register(type)); // unchanged: nothing runs
    EXPECT_EQ(commands.Calls().size(), 3);
    type.ProgramPath = QStringLiteral("/home/me/slydra");
    ASSERT_TRUE(TFileTypeAssociation::Register(type)); // moved: the entry is made again
    // The new path adds two calls, 3 + 2 = 5, one fewer than the first registration made.
    EXPECT_EQ(commands.Calls().size(), 5);
}

// Two layers of escaping meet here. Inside the quotes a backslash goes before a double quote,
// backtick, dollar sign or backslash, and then every backslash is doubled because the key is a
// string value. So a double quote ends up with two backslashes before it, and one backslash
// becomes four. A percent sign is doubled so that it isn't read as a field code.
TEST(TFileTypeAssociation, ProgramPathIsOneArgumentOfTheExecKey) {
    struct TCase {
        QString Path;
        QString Exec;
    };
    for (const TCase& c : {
             TCase{"/usr/bin/slydra", R"("/usr/bin/slydra")"},
             TCase{"/a b/slydra", R"("/a b/slydra")"},
             TCase{R"(/a"b/$HOME/`id`/slydra)", R"("/a\\"b/\\$HOME/\\`id\\`/slydra")"},
             TCase{R"(/a\b/slydra)", R"("/a\\\\b/slydra")"},
             TCase{"/100%/slydra", R"("/100%%/slydra")"},
         })
        EXPECT_EQ(TFileTypeAssociation::ExecArgument(c.Path), c.Exec) << c.Path.toStdString();
}

TEST_F(PlayerStandIns, SettingsStayBesideAProgramOnlyWhereTheUserMayWrite) {
    const QString own = FHome.File(QStringLiteral("program"));
    QDir().mkpath(own);
    EXPECT_EQ(TPerUserFolder::For(own, QStringLiteral("Slydra")), own);
    const QString perUser = FHome.File(QStringLiteral("data/Tolvar software/Slydra"));
    for (const char* installed : {"/usr/bin", "/usr/local/bin", "/opt/tolvar"})
        EXPECT_EQ(TPerUserFolder::For(QString::fromLatin1(installed), QStringLiteral("Slydra")),
                  perUser)
            << installed;
    // A program folder that doesn't exist is treated like one the user may not write to.
    EXPECT_EQ(TPerUserFolder::For(FHome.File(QStringLiteral("missing")), QStringLiteral("Slydra")),
              perUser);
    // Nothing in the test makes this folder, so asking for it must have created it.
    EXPECT_TRUE(QFileInfo(perUser).isDir());
}

} // namespace
