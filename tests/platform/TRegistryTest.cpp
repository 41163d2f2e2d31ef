/*
 * Drives TRegistry against an INI file inside a temporary folder, with a fresh fixture object per
 * test. Most tests write through FMachine and read back with another spelling of the key, or
 * through a second object for the current-user root on the same file. That covers path matching,
 * exact values, the separation of roots, deletion and listing. The last test turns to a key whose
 * values come from the user's XDG folders while nothing is stored under it, so it points HOME at
 * the temporary folder before reading.
 */
#include "platform/TRegistry.h"

#include "TScopedEnvironment.h"
#include "support/TTempFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class RegistryStore : public testing::Test {
protected:
    TTempFolder FFolder;
    // Members initialise in declaration order: the folder must exist before its path is asked for,
    // and the path must be ready before FMachine takes it.
    QString FStore = FFolder.File(QStringLiteral("registry.ini"));
    TRegistry FMachine{TRegistry::TRoot::LocalMachine, FStore};
};

TEST_F(RegistryStore, KeyPathsCompareWithoutCaseAndEitherSeparator) {
    FMachine.WriteString(QStringLiteral("SOFTWARE\\Tolvar Software\\Kwinto"),
                         QStringLiteral("Path"), QStringLiteral("/opt/k/"));
    EXPECT_EQ(FMachine.ReadString(QStringLiteral("software/tolvar software/KWINTO"),
                                  QStringLiteral("path")),
              "/opt/k/");
    // Empty path parts do not count: the leading, doubled and trailing backslashes here still lead
    // to the key written above.
    EXPECT_EQ(FMachine.ReadString(QStringLiteral("\\Software\\\\Tolvar Software\\Kwinto\\"),
                                  QStringLiteral("Path")),
              "/opt/k/");
    // No value was written at this level. The key exists because a deeper one does.
    EXPECT_TRUE(FMachine.KeyExists(QStringLiteral("software\\TOLVAR SOFTWARE")));
    EXPECT_TRUE(FMachine.ValueExists(QStringLiteral("Software\\Tolvar Software\\Kwinto"),
                                     QStringLiteral("PATH")));
    // "Software\Tolvar" is a textual prefix of the stored path but not a whole component of it, so
    // it must not count as a key.
    EXPECT_FALSE(FMachine.KeyExists(QStringLiteral("Software\\Tolvar")));
}

TEST_F(RegistryStore, RootsAreSeparate) {
    FMachine.WriteString(QStringLiteral("Software\\X"), QStringLiteral("v"), QStringLiteral("m"));
    // Both objects share one file, so the root has to be part of what is stored; otherwise the
    // machine's value would show up here.
    const TRegistry user(TRegistry::TRoot::CurrentUser, FStore);
    EXPECT_EQ(user.ReadString(QStringLiteral("Software\\X"), QStringLiteral("v")), "");
    EXPECT_FALSE(user.KeyExists(QStringLiteral("Software\\X")));
}

TEST_F(RegistryStore, ValuesReadBackExactly) {
    // Quotes, blanks and "=" come back as written: the icon and open-command values.
    const QStringList values{
        "\"/opt/s/slydra.ico\"", "\"/opt/s/slydra\" \"%1\"", "  padded  ", "a=b;c", "", "'single'"};
    for (const QString& value : values) {
        // A null name addresses the key's default value. Each round overwrites the one before, so
        // the empty string must really replace "a=b;c" rather than be skipped as nothing to write.
        FMachine.WriteString(QStringLiteral("QXV_auto_file\\DefaultIcon"), QString(), value);
        EXPECT_EQ(FMachine.ReadString(QStringLiteral("QXV_auto_file\\DefaultIcon"), QString()),
                  value);
    }
}

TEST_F(RegistryStore, DefaultValueIsItsOwnName) {
    FMachine.WriteString(QStringLiteral(".QXV"), QString(), QStringLiteral("QXV_auto_file"));
    EXPECT_TRUE(FMachine.ValueExists(QStringLiteral(".qxv"), QString()));
    EXPECT_FALSE(FMachine.ValueExists(QStringLiteral(".qxv"), QStringLiteral("Other")));
    FMachine.DeleteValue(QStringLiteral(".QXV"), QString());
    EXPECT_FALSE(FMachine.ValueExists(QStringLiteral(".qxv"), QString()));
}

TEST_F(RegistryStore, DeleteKeyTakesSubKeysAndNothingElse) {
    const QString uninstall =
        QStringLiteral("software\\microsoft\\windows\\currentversion\\uninstall\\");
    FMachine.WriteString(uninstall + "Kwinto", QStringLiteral("DisplayName"), "Kwinto");
    FMachine.WriteString(uninstall + "Kwinto\\Sub\\Deeper", QStringLiteral("x"), "1");
    // Begins with the same text as the key to be deleted. Matching by prefix without a separator
    // after "Kwinto" would remove this one as well.
    FMachine.WriteString(uninstall + "KwintoPlus", QStringLiteral("DisplayName"), "Other");
    const TRegistry user(TRegistry::TRoot::CurrentUser, FStore);
    user.WriteString(uninstall + "Kwinto", QStringLiteral("DisplayName"), "User's");

    // Spelled with other case and a leading separator, because deletion has to find keys by the
    // same rules as reading.
    FMachine.DeleteKey(QStringLiteral("\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\"
                                      "Uninstall\\KWINTO"));

    EXPECT_FALSE(FMachine.KeyExists(uninstall + "Kwinto"));
    EXPECT_FALSE(FMachine.KeyExists(uninstall + "Kwinto\\Sub\\Deeper"));
    EXPECT_EQ(FMachine.ReadString(uninstall + "KwintoPlus", QStringLiteral("DisplayName")),
              "Other");
    EXPECT_EQ(user.ReadString(uninstall + "Kwinto", QStringLiteral("DisplayName")), "User's");
}

TEST_F(RegistryStore, SubKeyNamesAreImmediateChildrenOnce) {
    FMachine.WriteString(QStringLiteral("Software\\T\\A"), QStringLiteral("v"), "1");
    FMachine.WriteString(QStringLiteral("Software\\T\\B\\Deep"), QStringLiteral("v"), "1");
    // Differs from "A" in case alone, so it must not add a second entry. "TT" below shares the
    // text "T" but is a sibling, so its child "C" must stay out of the list.
    FMachine.WriteString(QStringLiteral("Software\\T\\a\\Other"), QStringLiteral("v"), "1");
    FMachine.WriteString(QStringLiteral("Software\\TT\\C"), QStringLiteral("v"), "1");
    EXPECT_EQ(FMachine.SubKeyNames(QStringLiteral("software\\t")), (QStringList{"A", "B"}));
}

TEST_F(RegistryStore, MissingStoreReadsEmpty) {
    EXPECT_EQ(FMachine.ReadString(QStringLiteral("Software\\X"), QStringLiteral("v")), "");
    EXPECT_FALSE(FMachine.KeyExists(QStringLiteral("Software")));
    EXPECT_TRUE(FMachine.SubKeyNames(QStringLiteral("Software")).isEmpty());
    // Nothing is checked afterwards: deleting from a store that holds nothing just has to return
    // normally.
    FMachine.DeleteKey(QStringLiteral("Software"));
}

TEST_F(RegistryStore, ShellFoldersAreTheXdgFolders) {
    TScopedEnvironment environment;
    // With both XDG variables unset, the folders fall back to places below HOME. The local object
    // is destroyed before the fixture, so the variables are back before the folder goes.
    environment.Set("HOME", QFile::encodeName(FFolder.Path()));
    environment.Unset("XDG_CONFIG_HOME");
    environment.Unset("XDG_DATA_HOME");
    FFolder.Write(QStringLiteral(".config/user-dirs.dirs"), "XDG_PICTURES_DIR=\"$HOME/Foto\"\n");
    const QString key =
        QStringLiteral("Software\\MicroSoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders");
    const TRegistry user(TRegistry::TRoot::CurrentUser, FStore);
    // Pictures comes from the file written above, with $HOME expanded. The desktop has no line
    // there and falls back to "Desktop" below HOME.
    EXPECT_EQ(user.ReadString(key, QStringLiteral("My Pictures")), FFolder.Path() + "/Foto");
    EXPECT_EQ(user.ReadString(key, QStringLiteral("desktop")), FFolder.Path() + "/Desktop");
    EXPECT_EQ(user.ReadString(key, QStringLiteral("Programs")),
              FFolder.Path() + "/.local/share/applications");
    EXPECT_TRUE(user.ValueExists(key, QStringLiteral("Programs")));
    // A name without a matching folder reads as empty, like a missing value.
    EXPECT_EQ(user.ReadString(key, QStringLiteral("Fonts")), "");
    // Only the current user's key, and a stored value wins.
    EXPECT_EQ(FMachine.ReadString(key, QStringLiteral("Desktop")), "");
    user.WriteString(key, QStringLiteral("Desktop"), QStringLiteral("/elsewhere"));
    EXPECT_EQ(user.ReadString(key, QStringLiteral("Desktop")), "/elsewhere");
}

} // namespace
