// The installer without its windows: destinations, label shortening, folder making and whole
// installations from a small medium into a home folder of the test's own.
#include "installer/InstallerRoutines.h"
#include "installer/TInstallObserver.h"
#include "installer/TInstallation.h"
#include "installer/TInstalledProgramFolder.h"
#include "installer/TProductRegistry.h"
#include "platform/TRegistry.h"

#include "TTestInstallHome.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Stands in for the progress window: it keeps the texts and errors of a run in the order they
// arrive, so that a test can look at them once Run has returned.
class TRecordingObserver : public TInstallObserver {
public:
    void ShowText(const QString& text) override { Texts.append(text); }
    void SetGauge(int, int maximum) override { Maximum = maximum; }
    void HideGauge() override { GaugeHidden = true; }
    void ShowError(const QString& text) override { Errors.append(text); }
    QStringList Texts;
    QStringList Errors;
    int Maximum = 0;
    bool GaugeHidden = false;
};

// Gives a new object at each call. A value written through one is read back through the next, so
// the data lives outside the object.
TRegistry Machine() {
    return TRegistry(TRegistry::TRoot::LocalMachine);
}
TRegistry Classes() {
    return TRegistry(TRegistry::TRoot::ClassesRoot);
}

struct TDestinationCase {
    const char* Entry;
    const char* Expected;
};

class DestinationResolution : public testing::TestWithParam<TDestinationCase> {};

TEST_P(DestinationResolution, NamesTheFolderOfThePosition) {
    EXPECT_EQ(ResolveDestination(QString::fromUtf8(GetParam().Entry),
                                 QStringLiteral("/p/Tolvar software/Kwinto")),
              QString::fromUtf8(GetParam().Expected));
}

// INSTALLDIR at the start stands for the installation folder. Followed by ".." it climbs from
// there, so "..\Slydra" lands beside Kwinto, while other trailing text, as in "INSTALLDIRextra",
// is dropped. An entry without the word is taken below the installation folder, unless it is
// absolute, which leaves it as it is. Backslashes become slashes, and an empty entry stays empty.
// The plain installation folder is the result that ends in a slash; the others have none.
INSTANTIATE_TEST_SUITE_P(
    Entries, DestinationResolution,
    testing::Values(TDestinationCase{"INSTALLDIR", "/p/Tolvar software/Kwinto/"},
                    TDestinationCase{"INSTALLDIR..\\Slydra", "/p/Tolvar software/Slydra"},
                    TDestinationCase{"INSTALLDIR../Slydra/Help", "/p/Tolvar software/Slydra/Help"},
                    TDestinationCase{"INSTALLDIRextra", "/p/Tolvar software/Kwinto/"},
                    TDestinationCase{"Albums\\Album1", "/p/Tolvar software/Kwinto/Albums/Album1"},
                    TDestinationCase{"/opt/shared", "/opt/shared"}, TDestinationCase{"", ""}));

// The name may stand anywhere in the entry, since it is found after ".." and in the middle of an
// absolute path. One letter short is no match.
TEST(InstallerRoutines, TheUncheckedPlayerSkipsEveryDestinationNamingItInAnyCase) {
    EXPECT_TRUE(DestinationNamesPlayer(QStringLiteral("INSTALLDIR..\\sLyDrA")));
    EXPECT_TRUE(DestinationNamesPlayer(QStringLiteral("/opt/SLYDRA/help")));
    EXPECT_FALSE(DestinationNamesPlayer(QStringLiteral("INSTALLDIR..\\Slydr")));
}

struct TShortenCase {
    const char* Folder;
    const char* Name;
    const char* Expected;
};

class PathShortening : public testing::TestWithParam<TShortenCase> {};

TEST_P(PathShortening, FitsFiftyCharactersByCuttingTheFolder) {
    EXPECT_EQ(ShortenPath(QString::fromUtf8(GetParam().Folder), QString::fromUtf8(GetParam().Name)),
              QString::fromUtf8(GetParam().Expected));
}

// The limit counts folder and name together. In the first case 41 + 9 = 50 fits. In the second 42
// + 9 = 51 does not, so the folder keeps 50 - 3 - 9 = 38 characters, which drops "/Kwi" and gives
// a label of exactly 50. In the third the name alone has 58, so the label ends up over the limit.
INSTANTIATE_TEST_SUITE_P(
    Labels, PathShortening,
    testing::Values(
        // 50 characters exactly stay whole.
        TShortenCase{"/home/ann/.local/share/Tolvar software/Kw", "/inst.exe",
                     "/home/ann/.local/share/Tolvar software/Kw/inst.exe"},
        // One over: the folder loses characters until folder + "..." + name fits.
        TShortenCase{"/home/ann/.local/share/Tolvar software/Kwi", "/inst.exe",
                     "/home/ann/.local/share/Tolvar software.../inst.exe"},
        // A name too long alone is shown whole after the folder is gone.
        TShortenCase{"/a", "/a-name-that-is-longer-than-fifty-characters-all-alone.jpg",
                     ".../a-name-that-is-longer-than-fifty-characters-all-alone.jpg"}));

// The switch must be a whole argument but may stand at any place in the list. "-Sx", "/S" and a
// bare "S" are different arguments and leave the button shown.
TEST(InstallerRoutines, DashSInAnyCaseHidesStartProgram) {
    const struct {
        QStringList Arguments;
        bool Shown;
    } cases[] = {
        {{}, true},
        {{QStringLiteral("-S")}, false},
        {{QStringLiteral("-s")}, false},
        {{QStringLiteral("x"), QStringLiteral("-s")}, false},
        {{QStringLiteral("-Sx"), QStringLiteral("/S"), QStringLiteral("S")}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShowStartButton(c.Arguments), c.Shown) << c.Arguments.join(u' ').toStdString();
}

// The cut is at the first underscore, so "kwinto_setup_2" also gives "kwinto". A name without one
// comes back whole.
TEST(InstallerRoutines, TheMediumsProgramIsInstalledUnderItsNameUpToTheUnderscore) {
    EXPECT_EQ(ProgramFileNameOf(QStringLiteral("kwinto_setup")), QStringLiteral("kwinto"));
    EXPECT_EQ(ProgramFileNameOf(QStringLiteral("kwinto_setup_2")), QStringLiteral("kwinto"));
    EXPECT_EQ(ProgramFileNameOf(QStringLiteral("kwinto")), QStringLiteral("kwinto"));
    EXPECT_EQ(ProgramFileNameOf(QString()), QString());
}

TEST(InstallerRoutines, TheFirstProgramIsTheFirstExecutableByName) {
    TTestInstallHome home;
    const QString folder = home.Medium() + QStringLiteral("/DATA/SLYDRA");
    EXPECT_EQ(FirstProgramFile(folder), QStringLiteral("slydra"));
    // Aa.txt comes first by name but is not a program, so it must be passed over. Player then wins
    // over slydra, as P comes before S whether or not case counts.
    TTestInstallHome::WriteFile(folder + QStringLiteral("/Aa.txt"), "not a program");
    TTestInstallHome::WriteFile(folder + QStringLiteral("/Player"), "#!/bin/sh\n", true);
    EXPECT_EQ(FirstProgramFile(folder), QStringLiteral("Player"));
}

TEST(InstallerRoutines, FoldersAreFoundWithoutCaseAndNewOnesGetACapital) {
    TTestInstallHome home;
    QDir().mkpath(home.Home() + QStringLiteral("/Apps"));
    // CreateFolderPath changes this string in place. "apps" takes the spelling of the folder on
    // disk, while the two new parts get a capital first letter and small letters after it, so
    // "tolvar SOFTWARE" becomes "Tolvar software".
    QString path = home.Home() + QStringLiteral("/apps/tolvar SOFTWARE/kwinto");
    QString failed;
    ASSERT_TRUE(CreateFolderPath(path, failed));
    EXPECT_EQ(path, home.Home() + QStringLiteral("/Apps/Tolvar software/Kwinto"));
    EXPECT_TRUE(QFileInfo(path).isDir());
    // Using the existing folder must not leave a second one beside it that differs just in case.
    EXPECT_FALSE(QFileInfo::exists(home.Home() + QStringLiteral("/apps")));

    // A plain file where a folder must go stops it and names the folder.
    TTestInstallHome::WriteFile(home.Home() + QStringLiteral("/Blocked"), "file");
    path = home.Home() + QStringLiteral("/Blocked/Kwinto");
    EXPECT_FALSE(CreateFolderPath(path, failed));
    // The part that stopped the work is reported, not the whole path that was asked for.
    EXPECT_EQ(failed, home.Home() + QStringLiteral("/Blocked"));
}

// Runs whole installations inside a test home. FObserver belongs to the fixture, so a test that
// installs twice finds the reports of both runs in it.
class InstallationRun : public testing::Test {
protected:
    TTestInstallHome FHome;
    TRecordingObserver FObserver;

    QString Folder() const { return FHome.InstallRoot() + QStringLiteral("/Kwinto"); }
    QString PlayerFolder() const { return FHome.InstallRoot() + QStringLiteral("/Slydra"); }

    // The description is read and the installation built anew at each call, so a later run knows
    // of an earlier one just through what that left on disk and in the registry.
    bool Install(bool player) {
        TInstallation installation(FHome.Medium(), TInstallDescription::Read(FHome.Medium()));
        return installation.Run(Folder() + u'/', player, FObserver);
    }
};

TEST_F(InstallationRun, CopiesRenamesRegistersAndMakesShortcuts) {
    ASSERT_TRUE(Install(true));
    EXPECT_TRUE(FObserver.Errors.isEmpty());
    const QFileInfo program(Folder() + QStringLiteral("/kwinto"));
    EXPECT_TRUE(program.isFile() && program.isExecutable());
    // The medium's kwinto_setup must arrive under its shortened name, with no copy left under the
    // old one.
    EXPECT_FALSE(QFileInfo::exists(Folder() + QStringLiteral("/kwinto_setup")));
    for (const char* file : {"velmorax", "Album.tqz", "startup.ini", "Uninstall", "Uninstall.ini",
                             "Albums/Album1/Sunset.jpg", "Albums/Album2/Night.jpg"})
        EXPECT_TRUE(QFileInfo::exists(Folder() + u'/' + QLatin1String(file))) << file;
    EXPECT_TRUE(QFileInfo(PlayerFolder() + QStringLiteral("/slydra")).isExecutable());

    EXPECT_EQ(Machine().ReadString(QStringLiteral("SOFTWARE\\Tolvar Software\\Kwinto"),
                                   QStringLiteral("Path")),
              Folder() + u'/');
    EXPECT_EQ(Machine().ReadString(QStringLiteral("SOFTWARE\\Tolvar Software\\Kwinto"),
                                   QStringLiteral("Version")),
              QStringLiteral("1.6"));
    EXPECT_EQ(Machine().ReadString(QStringLiteral("SOFTWARE\\Tolvar Software\\Slydra"),
                                   QStringLiteral("Path")),
              PlayerFolder() + u'/');
    // The key path is in small letters here, while the last part keeps each program's own
    // spelling: "kwinto" but "Slydra".
    const QString uninstall =
        QStringLiteral("software\\microsoft\\windows\\currentversion\\uninstall\\");
    // The command is the Uninstall program in the product's folder, followed by the product's name
    // as its argument.
    EXPECT_EQ(Machine().ReadString(uninstall + QStringLiteral("kwinto"),
                                   QStringLiteral("UninstallString")),
              Folder() + QStringLiteral("/Uninstall kwinto"));
    EXPECT_EQ(Machine().ReadString(uninstall + QStringLiteral("Slydra"),
                                   QStringLiteral("UninstallString")),
              PlayerFolder() + QStringLiteral("/Uninstall Slydra"));

    const QString group = FHome.Applications() + QStringLiteral("/Tolvar software/");
    for (const QString& entry : {FHome.Desktop() + QStringLiteral("/kwinto.desktop"),
                                 FHome.Desktop() + QStringLiteral("/slydra.desktop"),
                                 group + QStringLiteral("kwinto/kwinto.desktop"),
                                 group + QStringLiteral("kwinto/Zeduda Help.desktop"),
                                 group + QStringLiteral("kwinto/Uninstall.desktop"),
                                 group + QStringLiteral("Slydra/slydra.desktop"),
                                 group + QStringLiteral("Slydra/Uninstall.desktop"),
                                 group + QStringLiteral("Slydra/DirOrar.desktop")})
        EXPECT_TRUE(QFileInfo(entry).isFile()) << entry.toStdString();
    const QByteArray shortcut =
        TTestInstallHome::ReadFile(FHome.Desktop() + QStringLiteral("/kwinto.desktop"));
    // Install passes the folder with a closing slash. The line break straight after the folder
    // proves that the slash is gone from the shortcut's working directory.
    EXPECT_TRUE(shortcut.contains("Path=" + Folder().toUtf8() + "\n")) << shortcut.toStdString();
    EXPECT_TRUE(shortcut.contains("Icon=" + Folder().toUtf8() + "/kwinto.svg\n"));
    // Both the program and the "%1" placeholder are in quotes, so a path with spaces stays one
    // argument.
    EXPECT_EQ(
        Classes().ReadString(QStringLiteral("QXV_auto_file\\Shell\\Open\\Command"), QString()),
        u'"' + PlayerFolder() + QStringLiteral("/slydra\" \"%1\""));
    EXPECT_TRUE(FObserver.Texts.contains(QStringLiteral("Updating registry")));
    EXPECT_TRUE(FObserver.GaugeHidden);
}

// Leaving the player out has to hold in each place the full installation writes to: its folder,
// its product and uninstall keys, the file type, the desktop, the menu group and the type's own
// desktop entry.
TEST_F(InstallationRun, WithoutThePlayerNothingOfThePlayerIsMade) {
    ASSERT_TRUE(Install(false));
    EXPECT_TRUE(QFileInfo::exists(Folder() + QStringLiteral("/kwinto")));
    EXPECT_FALSE(QFileInfo::exists(PlayerFolder()));
    EXPECT_FALSE(Machine().KeyExists(QStringLiteral("SOFTWARE\\Tolvar Software\\Slydra")));
    EXPECT_FALSE(Machine().KeyExists(
        QStringLiteral("software\\microsoft\\windows\\currentversion\\uninstall\\Slydra")));
    EXPECT_FALSE(Classes().KeyExists(QStringLiteral(".QXV")));
    EXPECT_FALSE(QFileInfo::exists(FHome.Desktop() + QStringLiteral("/slydra.desktop")));
    EXPECT_FALSE(
        QFileInfo::exists(FHome.Applications() + QStringLiteral("/Tolvar software/Slydra")));
    EXPECT_FALSE(
        QFileInfo::exists(FHome.Applications() + QStringLiteral("/tolvar-slydra.desktop")));
    // The main program's shortcut must still be there, so the checks above do not pass merely
    // because no shortcuts were made.
    EXPECT_TRUE(QFileInfo::exists(FHome.Desktop() + QStringLiteral("/kwinto.desktop")));
}

TEST_F(InstallationRun, InstallingAgainRewritesTheProductKeyAndKeepsTheAlbumIndex) {
    ASSERT_TRUE(Install(true));
    const QString key = QStringLiteral("SOFTWARE\\Tolvar Software\\Kwinto");
    // A value the installer does not write shows whether the product key is cleared first. Merging
    // new values into the old key would leave "Old" behind.
    Machine().WriteString(key, QStringLiteral("Old"), QStringLiteral("left over"));
    Machine().WriteString(key, QStringLiteral("Version"), QStringLiteral("0.9"));
    // The user's albums and edited settings since the first installation.
    TTestInstallHome::WriteFile(Folder() + QStringLiteral("/Album.tqz"), QByteArray(204, 'u'));
    TTestInstallHome::WriteFile(Folder() + QStringLiteral("/startup.ini"), "edited");

    TInstallation again(FHome.Medium(), TInstallDescription::Read(FHome.Medium()));
    EXPECT_TRUE(again.AlreadyInstalled());
    // The folder is given without a closing slash this time, unlike in Install, and the run must
    // still succeed.
    ASSERT_TRUE(again.Run(Folder(), true, FObserver));
    EXPECT_FALSE(Machine().ValueExists(key, QStringLiteral("Old")));
    EXPECT_EQ(Machine().ReadString(key, QStringLiteral("Version")), QStringLiteral("1.6"));
    // The user's album index survives a second installation, but startup.ini does not: the edited
    // text is replaced by the medium's copy.
    EXPECT_EQ(TTestInstallHome::ReadFile(Folder() + QStringLiteral("/Album.tqz")),
              QByteArray(204, 'u'));
    EXPECT_EQ(TTestInstallHome::ReadFile(Folder() + QStringLiteral("/startup.ini")),
              QByteArray("[Startup]\nshipped=1\n"));
}

TEST_F(InstallationRun, AFolderThatCannotBeMadeStopsWithItsName) {
    TTestInstallHome::WriteFile(FHome.InstallRoot(), "a file where the folder goes");
    EXPECT_FALSE(Install(true));
    // This stops the test if the list is empty, since the next line reads its first element.
    ASSERT_EQ(FObserver.Errors.size(), 1);
    // The message names the install root, the part that is blocked by the file, and not the Kwinto
    // folder that was asked for.
    EXPECT_EQ(FObserver.Errors[0], QStringLiteral("Can't create directory ") + FHome.InstallRoot());
    EXPECT_FALSE(Machine().KeyExists(QStringLiteral("SOFTWARE\\Tolvar Software\\Kwinto")));
}

TEST_F(InstallationRun, AFileThatCannotBeCopiedStopsTheInstallation) {
    // A folder where the medium's file must go cannot be replaced.
    QDir().mkpath(Folder() + QStringLiteral("/startup.ini"));
    EXPECT_FALSE(Install(true));
    // The product is registered after its files are copied, so a failed copy must leave no key
    // that claims an installation.
    EXPECT_FALSE(Machine().KeyExists(QStringLiteral("SOFTWARE\\Tolvar Software\\Kwinto")));
    // Unlike a folder that cannot be made, a failed copy is not reported through ShowError. The
    // caller learns of it from the false result.
    EXPECT_TRUE(FObserver.Errors.isEmpty());
}

TEST_F(InstallationRun, ALinkWhereAFileGoesIsReplacedNotWrittenThrough) {
    const QString victim = FHome.Outside() + QStringLiteral("/victim.txt");
    TTestInstallHome::WriteFile(victim, "keep me");
    // The folder has to exist before a link can be placed in it.
    QDir().mkpath(Folder());
    ASSERT_TRUE(QFile::link(victim, Folder() + QStringLiteral("/startup.ini")));
    ASSERT_TRUE(Install(true));
    // Opening the link for writing would have put the shipped settings into this file outside the
    // installation.
    EXPECT_EQ(TTestInstallHome::ReadFile(victim), QByteArray("keep me"));
    EXPECT_FALSE(QFileInfo(Folder() + QStringLiteral("/startup.ini")).isSymLink());
}

// Runs a tool and gives back what it printed, standard output first and errors after it. The text
// is trimmed because command line tools end with a line break, which would spoil an exact
// comparison.
QString Output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // False both when the tool cannot be started and when it takes more than 20 seconds. The text
    // returned then shows up in the failed comparison.
    if (!process.waitForFinished(20000))
        return QStringLiteral("<no answer>");
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())
        .trimmed();
}

// Needs desktop-file-validate and xdg-mime on the machine. If the first cannot be started the test
// stops, and if the second cannot, its comparisons fail.
TEST_F(InstallationRun, ShortcutsAreValidDesktopEntriesAndSlideshowsOpenInThePlayer) {
    ASSERT_TRUE(Install(true));
    QStringList entries;
    for (const QString& folder : {FHome.Desktop(), FHome.Applications()}) {
        QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            entries.append(it.next());
    }
    // Checked before the loop, because a search that finds nothing would let the loop pass without
    // validating a single entry.
    ASSERT_EQ(entries.size(), 9); // 2 on the desktop, 6 in the groups, the player's type
    for (const QString& entry : entries) {
        QProcess validate;
        validate.start(QStringLiteral("desktop-file-validate"), {entry});
        ASSERT_TRUE(validate.waitForFinished(20000));
        EXPECT_EQ(validate.exitCode(), 0)
            << entry.toStdString() << ": " << validate.readAllStandardOutput().toStdString();
    }
    const QString show = FHome.Home() + QStringLiteral("/Holiday.qxv");
    TTestInstallHome::WriteFile(show, "QXV");
    // The type has to be found for the small-letter ending .qxv, although the registry key is
    // written as .QXV.
    EXPECT_EQ(Output(QStringLiteral("xdg-mime"),
                     {QStringLiteral("query"), QStringLiteral("filetype"), show}),
              QStringLiteral("application/x-tolvar-slideshow"));
    // The second half of the chain: the type found above must lead to the player's own desktop
    // entry, whose command is checked next.
    EXPECT_EQ(
        Output(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                            QStringLiteral("application/x-tolvar-slideshow")}),
        QStringLiteral("tolvar-slydra.desktop"));
    const QByteArray player =
        TTestInstallHome::ReadFile(FHome.Applications() + QStringLiteral("/tolvar-slydra.desktop"));
    // The program is quoted because its path may hold spaces. The %f stays outside the quotes,
    // since desktop entries do not allow a field code inside a quoted argument.
    EXPECT_TRUE(player.contains(("Exec=\"" + PlayerFolder() + "/slydra\" %f").toUtf8()))
        << player.toStdString();
}

// Where kwinto keeps its data: a package's program under /usr uses the user's own folder,
// never the folder the shell was in; an installation made by the installer uses itself; a
// build uses the folder it was started from.
TEST(InstalledProgramFolder, DependsOnWhereTheProgramLies) {
    TTestInstallHome home;
    const QString shell = home.Home() + QStringLiteral("/photos");
    const QString installed = home.InstallRoot() + QStringLiteral("/Kwinto");
    // Gives the folder the Uninstall.ini that a finished installation has. The build folder in the
    // last case gets none.
    TTestInstallHome::WriteFile(installed + QStringLiteral("/Uninstall.ini"),
                                "[Uninstall]\nProgram=kwinto\n");
    const QString own = home.InstallRoot() + QStringLiteral("/Kwinto");
    // A closing slash on /usr/bin makes no difference, and a program under /opt is treated like
    // one under /usr. The last case is neither a package nor an installation, so the shell's
    // folder is used.
    const struct {
        QString Executable;
        QString Expected;
    } cases[] = {
        {QStringLiteral("/usr/bin"), own},
        {QStringLiteral("/usr/bin/"), own},
        {QStringLiteral("/opt/tolvar/bin"), own},
        {installed, installed},
        {home.Home() + QStringLiteral("/build/bin"), shell},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TInstalledProgramFolder::For(shell, c.Executable), c.Expected)
            << c.Executable.toStdString();
    // The example data is found relative to the program: from /usr/bin up to /usr and down into
    // share.
    EXPECT_EQ(TInstalledProgramFolder::ExampleFolderOf(QStringLiteral("/usr/bin")),
              QStringLiteral("/usr/share/tolvar/example"));
}

TEST(InstalledProgramFolder, FirstStartAddsWhatIsMissingAndReplacesNothing) {
    TTestInstallHome home;
    const QString example = home.Home() + QStringLiteral("/example");
    const QString own = home.InstallRoot() + QStringLiteral("/Kwinto");
    TTestInstallHome::WriteFile(example + QStringLiteral("/startup.ini"), "shipped");
    TTestInstallHome::WriteFile(example + QStringLiteral("/Albums/Album1/Sunset.jpg"), "jpeg");
    TTestInstallHome::WriteFile(example + QStringLiteral("/Album.tqz"), QByteArray(102, 's'));
    const QString victim = home.Outside() + QStringLiteral("/victim.txt");
    TTestInstallHome::WriteFile(victim, "outside");
    // A link among the example files must not be copied, neither as a link nor as the text it
    // points to.
    ASSERT_TRUE(QFile::link(victim, example + QStringLiteral("/linked.txt")));
    // The user's own settings and a link of theirs where a shipped file would go.
    TTestInstallHome::WriteFile(own + QStringLiteral("/STARTUP.INI"), "mine");
    QDir().mkpath(own + QStringLiteral("/Albums"));
    // The shipped Sunset.jpg would go into Albums/Album1. Following this link would write it into
    // the outside folder.
    ASSERT_TRUE(QFile::link(home.Outside(), own + QStringLiteral("/Albums/Album1")));

    TInstalledProgramFolder::Seed(example, own);
    EXPECT_EQ(TTestInstallHome::ReadFile(own + QStringLiteral("/STARTUP.INI")), "mine");
    EXPECT_FALSE(QFileInfo::exists(own + QStringLiteral("/startup.ini")));
    // Shows that Seed did copy what was missing, so the checks for untouched files do not pass on
    // a call that did nothing.
    EXPECT_EQ(TTestInstallHome::ReadFile(own + QStringLiteral("/Album.tqz")), QByteArray(102, 's'));
    EXPECT_FALSE(QFileInfo::exists(own + QStringLiteral("/linked.txt")));
    EXPECT_EQ(TTestInstallHome::ReadFile(victim), "outside");
    EXPECT_TRUE(QFileInfo(own + QStringLiteral("/Albums/Album1")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(home.Outside() + QStringLiteral("/Sunset.jpg")));

    // Removes the link itself, not the folder it points to. With the name free again, a second
    // Seed must make a real Album1 and fill it, so seeding can be repeated on a folder that is
    // partly filled.
    QFile::remove(own + QStringLiteral("/Albums/Album1"));
    TInstalledProgramFolder::Seed(example, own);
    EXPECT_EQ(TTestInstallHome::ReadFile(own + QStringLiteral("/Albums/Album1/Sunset.jpg")),
              "jpeg");
}

} // namespace
