#include "platform/TSystemSettings.h"
#include "platform/TDesktopWallpaper.h"
#include "platform/TSystemPaths.h"

#include "TCommandRecorder.h"
#include "TScopedEnvironment.h"
#include "support/TFileSizeLimit.h"
#include "support/TTempFolder.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// A home of its own and stand-ins for every desktop tool.
class SystemSettings : public testing::Test {
protected:
    void SetUp() override {
        FEnvironment.Set("HOME", QFile::encodeName(FHome.Path()));
        FEnvironment.Unset("XDG_CONFIG_HOME");
        FEnvironment.Unset("XDG_DATA_HOME");
        for (const char* tool : {"gsettings", "plasma-apply-wallpaperimage", "feh"})
            FCommands.Add(QString::fromUtf8(tool));
        // Calls have the form "-c channel -l", so the third argument tells a listing from a
        // change. Listing prints three properties, of which two end in "last-image". The closing
        // "exit 0" is needed because the failed test would otherwise make a change look like an
        // error.
        FCommands.Add(QStringLiteral("xfconf-query"),
                      QStringLiteral("[ \"$3\" = -l ] && printf '%s\\n' "
                                     "/backdrop/screen0/monitor0/workspace0/last-image "
                                     "/backdrop/screen0/monitor0/workspace0/image-style "
                                     "/backdrop/screen0/monitorHDMI-1/workspace0/last-image\n"
                                     "exit 0"));
    }
    QString SystemFolder() const { return FHome.Path() + "/.config/tolvar"; }
    // Matches by prefix because the rest of the name differs from one wallpaper to the next.
    QStringList Copies() const {
        return QDir(SystemFolder()).entryList({QStringLiteral("wallpaper-*")}, QDir::Files);
    }

    // FCommands needs FEnvironment, and FEnvironment should restore HOME while the folder still
    // exists, so the order of these three matters.
    TTempFolder FHome;
    TScopedEnvironment FEnvironment;
    TCommandRecorder FCommands{FEnvironment};
};

struct TAdapterCase {
    const char* Name;
    const char* Desktop;
    // Expected calls; "<file>" is the copy handed to the desktop, "<uri>" its file address,
    // "<'file'>" and "<'uri'>" the same as GVariant strings.
    QList<QStringList> Calls;
};

// GoogleTest finds this by argument lookup and uses it to show a case by its name instead of its
// raw bytes.
void PrintTo(const TAdapterCase& c, std::ostream* out) {
    *out << c.Name;
}

class WallpaperAdapter : public SystemSettings, public testing::WithParamInterface<TAdapterCase> {};

TEST_P(WallpaperAdapter, CallsTheDesktopsTool) {
    const TAdapterCase& c = GetParam();
    FEnvironment.Set("XDG_CURRENT_DESKTOP", c.Desktop);
    // The blank, the quotes and the upper-case extension are deliberate: none of them may reach
    // the copy, whose name must end in ".bmp".
    const QString picture = FHome.Write(QStringLiteral("My 'Photos'/Desktop.BMP"), "BM fake");

    EXPECT_TRUE(TSystemSettings::SetDesktopWallpaper(picture));

    // The copy's name is not known beforehand, so it is looked up here. Exactly one must exist for
    // front() to be the right one.
    ASSERT_EQ(Copies().size(), 1);
    const QString file = SystemFolder() + u'/' + Copies().front();
    EXPECT_TRUE(file.endsWith(".bmp"));
    const QString uri = QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded);
    // Works on a copy, because the parameter is const and its placeholders can be filled in only
    // now that the file name is known.
    QList<QStringList> expected = c.Calls;
    for (QStringList& call : expected)
        for (QString& argument : call) {
            // The quotes are put round the path without escaping. That matches GVariant text as
            // long as the copy's path holds no quote or backslash.
            argument.replace(QLatin1String("<'file'>"), u'\'' + file + u'\'');
            argument.replace(QLatin1String("<'uri'>"), u'\'' + uri + u'\'');
            argument.replace(QLatin1String("<file>"), file);
        }
    // Compares order and number as well: Xfce has to be asked for its properties before they can
    // be set.
    EXPECT_EQ(FCommands.Calls(), expected);
    // The user's own picture is remembered, not the copy, which the next wallpaper replaces.
    EXPECT_EQ(TSystemSettings::RememberedWallpaper(), picture);
}

const QString GnomeSchema = QStringLiteral("org.gnome.desktop.background");
const QString XfceChannel = QStringLiteral("xfce4-desktop");

// "ubuntu:GNOME" shows that the variable is a colon-separated list whose later entries count too.
// Xfce gets one change per listed "last-image" property and none for "image-style". An unknown or
// empty desktop falls back to feh.
INSTANTIATE_TEST_SUITE_P(
    Cases, WallpaperAdapter,
    testing::Values(
        TAdapterCase{"gnome",
                     "ubuntu:GNOME",
                     {{"gsettings", "set", GnomeSchema, "picture-uri", "<'uri'>"},
                      {"gsettings", "set", GnomeSchema, "picture-uri-dark", "<'uri'>"}}},
        TAdapterCase{"kde", "KDE", {{"plasma-apply-wallpaperimage", "<file>"}}},
        TAdapterCase{"xfce",
                     "XFCE",
                     {{"xfconf-query", "-c", XfceChannel, "-l"},
                      {"xfconf-query", "-c", XfceChannel, "-p",
                       "/backdrop/screen0/monitor0/workspace0/last-image", "-s", "<file>"},
                      {"xfconf-query", "-c", XfceChannel, "-p",
                       "/backdrop/screen0/monitorHDMI-1/workspace0/last-image", "-s", "<file>"}}},
        TAdapterCase{"mate",
                     "MATE",
                     {{"gsettings", "set", "org.mate.background", "picture-filename", "<'file'>"}}},
        TAdapterCase{
            "cinnamon",
            "X-Cinnamon",
            {{"gsettings", "set", "org.cinnamon.desktop.background", "picture-uri", "<'uri'>"}}},
        TAdapterCase{"unknown_desktop", "sway", {{"feh", "--bg-fill", "<file>"}}},
        TAdapterCase{"no_desktop", "", {{"feh", "--bg-fill", "<file>"}}}),
    [](const testing::TestParamInfo<TAdapterCase>& test) { return std::string(test.param.Name); });

TEST_F(SystemSettings, EveryWallpaperGetsANewNameAndOldCopiesGo) {
    FEnvironment.Set("XDG_CURRENT_DESKTOP", "KDE");
    const QString first = FHome.Write(QStringLiteral("a.bmp"), "first");
    const QString second = FHome.Write(QStringLiteral("b.bmp"), "second");
    ASSERT_TRUE(TSystemSettings::SetDesktopWallpaper(first));
    const QStringList before = Copies();
    ASSERT_TRUE(TSystemSettings::SetDesktopWallpaper(second));
    const QStringList after = Copies();
    ASSERT_EQ(before.size(), 1);
    ASSERT_EQ(after.size(), 1);
    // The two lists hold one name each, so this proves that the name changed. The size check above
    // proves that the first copy is gone.
    EXPECT_NE(before, after);
    QFile copy(SystemFolder() + u'/' + after.front());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "second");
    EXPECT_EQ(TSystemSettings::RememberedWallpaper(), second);
}

TEST_F(SystemSettings, WallpaperFailuresAreReported) {
    FEnvironment.Set("XDG_CURRENT_DESKTOP", "KDE");
    FCommands.Add(QStringLiteral("plasma-apply-wallpaperimage"), QStringLiteral("exit 1"));
    EXPECT_FALSE(TSystemSettings::SetDesktopWallpaper(FHome.Write(QStringLiteral("a.bmp"), "x")));
    // A missing picture is remembered but cannot be applied.
    EXPECT_FALSE(TSystemSettings::SetDesktopWallpaper(FHome.File(QStringLiteral("none.bmp"))));
    EXPECT_EQ(TSystemSettings::RememberedWallpaper(), FHome.File(QStringLiteral("none.bmp")));
}

TEST(DesktopWallpaper, GVariantStringsEscapeQuotesAndBackslashes) {
    EXPECT_EQ(TDesktopWallpaper::GVariantString(QStringLiteral("/a b/c")), "'/a b/c'");
    // Each quote and backslash gets a backslash before it: it's\x becomes it\'s\\x between the
    // outer quotes.
    EXPECT_EQ(TDesktopWallpaper::GVariantString(QStringLiteral("/it's\\x")), "'/it\\'s\\\\x'");
}

TEST_F(SystemSettings, ScreensaverEntryInSystemIni) {
    const QString program = QStringLiteral("/opt/Tolvar software/velmorax");
    TSystemSettings::SetSystemScreensaver(program);
    QFile ini(SystemFolder() + "/System.Ini");
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // With no earlier file, the section and its entry are both created. The path contains a blank
    // and is stored without quotes.
    EXPECT_EQ(ini.readAll(), "[boot]\nSCRNSAVE.EXE=/opt/Tolvar software/velmorax\n");
    // No xscreensaver installed and no settings of its own: nothing is made for it.
    EXPECT_FALSE(QFile::exists(FHome.File(QStringLiteral(".xscreensaver"))));
}

TEST_F(SystemSettings, ScreensaverEntryKeepsAnExistingSystemIni) {
    // File name, section and entry are spelled in another case than the one used for a new file.
    // They must be found all the same and keep their spelling, with just the value replaced.
    const QString existing = FHome.Write(QStringLiteral(".config/tolvar/system.ini"),
                                         "[drivers]\nwave=x.drv\n[Boot]\nscrnsave.exe=old\n");
    TSystemSettings::SetSystemScreensaver(QStringLiteral("/new/velmorax"));
    QFile ini(existing);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), "[drivers]\nwave=x.drv\n[Boot]\nscrnsave.exe=/new/velmorax\n");
    EXPECT_EQ(TSystemSettings::SystemIniPath(), existing);
}

TEST_F(SystemSettings, ScreensaverJoinsXScreensaver) {
    const QString program = QStringLiteral("/opt/Tolvar software/velmorax");
    // Having the command on the PATH is what makes the difference to the test without it, where no
    // .xscreensaver file appears.
    FCommands.Add(QStringLiteral("xscreensaver"));
    TSystemSettings::SetSystemScreensaver(program);
    QFile made(FHome.File(QStringLiteral(".xscreensaver")));
    ASSERT_TRUE(made.open(QIODevice::ReadOnly));
    // The program's path contains a blank, so it must be quoted to stay one word of the command
    // line.
    EXPECT_TRUE(made.readAll().contains("'/opt/Tolvar software/velmorax' --root"));

    // An existing file keeps its other lines, also through a link.
    const QString real = FHome.Write(QStringLiteral("dotfiles/xscreensaver"),
                                     "timeout: 0:10:00\nprograms:\t\\\n\t\tmaze -root \\n\\\n\n");
    // The file made by the first call has to go before a link can take its name.
    QFile::remove(made.fileName());
    ASSERT_TRUE(QFile::link(real, made.fileName()));
    TSystemSettings::SetSystemScreensaver(program);
    QFile edited(real);
    ASSERT_TRUE(edited.open(QIODevice::ReadOnly));
    // The new program goes to the end of the list, before the blank line that closes it.
    // "selected" counts from zero: maze is 0 and the added entry is 1.
    EXPECT_EQ(edited.readAll(), "timeout: 0:10:00\nprograms:\t\\\n\t\tmaze -root \\n\\\n"
                                "\t\t\t\t'/opt/Tolvar software/velmorax' --root \\n\\\n\n"
                                "mode:\t\tone\nselected:\t\t1\n");
    // Writing a new file over the link's name would leave an ordinary file here and the linked one
    // unchanged.
    EXPECT_TRUE(QFileInfo(made.fileName()).isSymLink());
}

TEST_F(SystemSettings, XScreensaverFileKeptWhenItCannotBeRewritten) {
    // The text is 12 + 4060 + 10 = 4082 bytes long. It fits below the limit of 4096 with 14 bytes
    // to spare, too few for the line that the screensaver would add.
    const QByteArray old = "programs:\t\\\n" + QByteArray(4060, ' ') + "maze \\n\\\n\n";
    const QString path = FHome.Write(QStringLiteral(".xscreensaver"), old);
    {
        // The block ends the limit before the results are read. System.Ini is far smaller than
        // 4096 bytes, so it can still be written while the limit holds.
        TFileSizeLimit limit(4096);
        TSystemSettings::SetSystemScreensaver(QStringLiteral("/opt/velmorax"));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The old content must survive whole: a file cut off at the limit or emptied before writing
    // would fail here.
    EXPECT_EQ(file.readAll(), old);
    // The entry of System.Ini is written all the same.
    EXPECT_TRUE(QFile::exists(SystemFolder() + "/System.Ini"));
}

} // namespace
