// The uninstaller without its window: the checks before anything is deleted, the deletion
// itself (links, mounts, albums) and whole uninstalls of an installation made by the
// installer in a home folder of the test's own.
#include "installer/TInstallObserver.h"
#include "installer/TInstallation.h"
#include "installer/TProductRegistry.h"
#include "platform/TRegistry.h"
#include "uninstaller/TInstallationCheck.h"
#include "uninstaller/TTreeRemover.h"
#include "uninstaller/TUninstallObserver.h"
#include "uninstaller/TUninstallStart.h"
#include "uninstaller/TUninstallation.h"

#include "../installer/TTestInstallHome.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class TSilentInstall : public TInstallObserver {
public:
    void ShowText(const QString&) override {}
    void SetGauge(int, int) override {}
    void HideGauge() override {}
    void ShowError(const QString& text) override { Errors.append(text); }
    QStringList Errors;
};

// Keeps the texts in the order they arrive, so a test can compare whole lists: an unexpected extra
// message fails it just as a missing one does.
class TRecordingUninstall : public TUninstallObserver {
public:
    void SetCaption(const QString& caption) override { Captions.append(caption); }
    void SetGauge(int position, int maximum) override {
        Position = position;
        Maximum = maximum;
    }
    void StepGauge() override { ++Position; }
    void ShowError(const QString& text) override { Errors.append(text); }
    void ShowInformation(const QString& text) override { Messages.append(text); }
    QStringList Captions, Errors, Messages;
    int Position = 0;
    int Maximum = 0;
};

// Every file and link below a folder, relative to it, sorted.
QStringList Listing(const QString& folder) {
    QStringList names;
    // Hidden brings in dot names such as .album.tqz.lock, and System brings in links whose target
    // is gone. FollowSymlinks is not set, so a link is listed but the folder behind it is not
    // entered.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        names.append(QDir(folder).relativeFilePath(it.next()));
    // The iterator promises no order. Sorting goes by character code, which puts ".album.tqz.lock"
    // before "Album.tqz", and that before "Albums".
    names.sort();
    return names;
}

// Every test starts from a full installation of both products, kwinto in Folder() and the player
// in PlayerFolder(), with some files of the user's beside them.
class Uninstalling : public testing::Test {
protected:
    TTestInstallHome FHome;

    QString Folder() const { return FHome.InstallRoot() + QStringLiteral("/Kwinto"); }
    QString PlayerFolder() const { return FHome.InstallRoot() + QStringLiteral("/Slydra"); }

    void SetUp() override {
        // These files must outlive every uninstall. The first is the target of the links and of
        // the bind mount in later tests. The second also makes the Pictures folder exist, which
        // the user_folder guard copies into.
        TTestInstallHome::WriteFile(FHome.Outside() + QStringLiteral("/photo.jpg"), "mine");
        TTestInstallHome::WriteFile(FHome.Home() + QStringLiteral("/Pictures/p.jpg"), "mine too");
        TInstallation installation(FHome.Medium(), TInstallDescription::Read(FHome.Medium()));
        TSilentInstall observer;
        ASSERT_TRUE(installation.Run(Folder(), true, observer));
    }

    // Replaces the Path value alone and leaves the rest of the registration as the installer wrote
    // it, so a refusal can be put down to the path or to what lies there.
    void SetRegisteredPath(const QString& path) const {
        TRegistry(TRegistry::TRoot::LocalMachine)
            .WriteString(QStringLiteral("SOFTWARE\\Tolvar Software\\Kwinto"),
                         QStringLiteral("Path"), path);
    }
};

TEST_F(Uninstalling, RemovesEverythingWithTheAlbumsShortcutsAndEntries) {
    TRecordingUninstall observer;
    // The second argument says whether albums are kept; false deletes them with the rest.
    TUninstallation uninstall(QStringLiteral("kwinto"), false);
    ASSERT_EQ(uninstall.Run(observer), TUninstallation::TResult::Removed);
    EXPECT_FALSE(QFileInfo::exists(Folder()));
    EXPECT_TRUE(QFileInfo::exists(PlayerFolder())); // the player has its own uninstaller
    EXPECT_FALSE(QFileInfo::exists(FHome.Desktop() + QStringLiteral("/kwinto.desktop")));
    EXPECT_TRUE(QFileInfo::exists(FHome.Desktop() + QStringLiteral("/slydra.desktop")));
    EXPECT_FALSE(
        QFileInfo::exists(FHome.Applications() + QStringLiteral("/Tolvar software/kwinto")));
    const TRegistry machine(TRegistry::TRoot::LocalMachine);
    EXPECT_FALSE(machine.KeyExists(QStringLiteral("SOFTWARE\\Tolvar Software\\Kwinto")));
    EXPECT_FALSE(machine.KeyExists(
        QStringLiteral("software\\microsoft\\windows\\currentversion\\uninstall\\kwinto")));
    EXPECT_TRUE(machine.KeyExists(QStringLiteral("SOFTWARE\\Tolvar Software\\Slydra")));
    EXPECT_EQ(observer.Captions, (QStringList{QStringLiteral("Preparing uninstall"),
                                              QStringLiteral("Uninstall kwinto")}));
    EXPECT_EQ(observer.Messages, QStringList{QStringLiteral("Kwinto is removed.")});
    // With the albums going too, every counted file is also deleted, so the two numbers meet. When
    // albums are kept, the first stays below the second.
    EXPECT_EQ(uninstall.DeletedFiles(), uninstall.CountedFiles());

    // Then the player: the last product takes the emptied "Tolvar software" folders along.
    TUninstallation player(QStringLiteral("slydra"), false);
    ASSERT_EQ(player.Run(observer), TUninstallation::TResult::Removed);
    // The shared root could not go with the first uninstall, since the player still lived in it.
    EXPECT_FALSE(QFileInfo::exists(FHome.InstallRoot()));
    EXPECT_FALSE(QFileInfo::exists(FHome.Applications() + QStringLiteral("/Tolvar software")));
    EXPECT_FALSE(QFileInfo::exists(FHome.Desktop() + QStringLiteral("/slydra.desktop")));
    // The observer is the one from the first uninstall and still holds the kwinto message, so only
    // the last entry belongs to the player.
    EXPECT_EQ(observer.Messages.last(), QStringLiteral("Slydra is removed."));
}

TEST_F(Uninstalling, KeptAlbumsStayWithTheIndexAndTheFolder) {
    // A photo in an album folder the installer did not make: keeping must cover the user's own
    // albums, not just the delivered ones.
    TTestInstallHome::WriteFile(Folder() + QStringLiteral("/Albums/Album3/Mine.jpg"), "photo");
    // An index outside Albums and with its extension in capitals, so the keeping rule may depend
    // neither on the folder nor on the case of the name.
    TTestInstallHome::WriteFile(Folder() + QStringLiteral("/Backup/Old.TQZ"), "old index");
    TRecordingUninstall observer;
    TUninstallation uninstall(QStringLiteral("kwinto"), true);
    ASSERT_EQ(uninstall.Run(observer), TUninstallation::TResult::Removed);
    // Comparing the complete listing checks both directions at once: the albums and index files
    // are still there, and the program, its description and everything else are gone.
    EXPECT_EQ(
        Listing(Folder()),
        (QStringList{QStringLiteral(".album.tqz.lock"), QStringLiteral("Album.tqz"),
                     QStringLiteral("Albums"), QStringLiteral("Albums/Album1"),
                     QStringLiteral("Albums/Album1/Sunset.jpg"), QStringLiteral("Albums/Album2"),
                     QStringLiteral("Albums/Album2/Night.jpg"), QStringLiteral("Albums/Album3"),
                     QStringLiteral("Albums/Album3/Mine.jpg"), QStringLiteral("Backup"),
                     QStringLiteral("Backup/Old.TQZ")}));
    // Album files are counted but not deleted: the gauge stops short.
    EXPECT_LT(uninstall.DeletedFiles(), uninstall.CountedFiles());
    EXPECT_FALSE(TRegistry(TRegistry::TRoot::LocalMachine)
                     .KeyExists(QStringLiteral("SOFTWARE\\Tolvar Software\\Kwinto")));
}

TEST_F(Uninstalling, AProductRegisteredWithAnExclamationMarkIsFoundAndNamedSo) {
    const TRegistry machine(TRegistry::TRoot::LocalMachine);
    // Swaps the installer's registration for one under "kwinto!" that points to the same folder.
    // The uninstall is then asked for plain "kwinto" and has to find the marked name itself.
    machine.DeleteKey(QStringLiteral("SOFTWARE\\Tolvar Software\\Kwinto"));
    TProductRegistry::RegisterProduct(QStringLiteral("kwinto!"), Folder() + u'/');
    TRecordingUninstall observer;
    TUninstallation uninstall(QStringLiteral("kwinto"), false);
    ASSERT_EQ(uninstall.Run(observer), TUninstallation::TResult::Removed);
    EXPECT_EQ(uninstall.ProgramName(), QStringLiteral("kwinto!"));
    // The message starts with a capital whatever the registered name looks like: "kwinto!" becomes
    // "Kwinto!".
    EXPECT_EQ(observer.Messages, QStringList{QStringLiteral("Kwinto! is removed.")});
    EXPECT_FALSE(QFileInfo::exists(Folder()));
    EXPECT_FALSE(machine.KeyExists(QStringLiteral("SOFTWARE\\Tolvar Software\\kwinto!")));
    // The product key carries the exclamation mark, but the entry in the system's uninstall list
    // is looked for without it.
    EXPECT_FALSE(machine.KeyExists(
        QStringLiteral("software\\microsoft\\windows\\currentversion\\uninstall\\kwinto")));
    EXPECT_FALSE(QFileInfo::exists(FHome.Desktop() + QStringLiteral("/kwinto.desktop")));
}

TEST_F(Uninstalling, AnUnregisteredProductIsReportedAndNothingIsTouched) {
    TRecordingUninstall observer;
    TUninstallation uninstall(QStringLiteral("velmorax"), false);
    EXPECT_EQ(uninstall.Run(observer), TUninstallation::TResult::NotInstalled);
    // For a name that is not registered at all the message carries the exclamation mark. The
    // guards below, where kwinto is registered but refused, expect the name without it.
    EXPECT_EQ(observer.Errors,
              QStringList{QStringLiteral(
                  "velmorax! is removed or replaced. Uninstall can't be executed.")});
    EXPECT_TRUE(QFileInfo::exists(Folder() + QStringLiteral("/kwinto")));
}

// The deletion guards. Each registered path must be refused with the "removed or replaced"
// message and leave everything as it was: the installation, the home folder and what lies
// outside both. (The root itself is checked below without running an uninstall.)
struct TGuardCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores, as gtest demands.
    const char* Name;
    // Answers the path to register and may first change files on disk to set up its case, so it
    // has to be called exactly once, before the state is recorded.
    std::function<QString(const TTestInstallHome&, const QString& installation)> Path;
};

class DeletionGuards : public Uninstalling, public testing::WithParamInterface<TGuardCase> {};

TEST_P(DeletionGuards, RefuseAndDeleteNothing) {
    // The parent of the home folder, so that the listing also covers what lies next to the home
    // and not just what is in it.
    const QString root = QFileInfo(FHome.Home()).absolutePath();
    // Must come before the first listing. Some cases copy or remove files here, and taken the
    // other way round those changes would look like damage done by the uninstall.
    const QString path = GetParam().Path(FHome, Folder());
    const QStringList before = Listing(root);
    SetRegisteredPath(path);
    TRecordingUninstall observer;
    TUninstallation uninstall(QStringLiteral("kwinto"), false);
    EXPECT_EQ(uninstall.Run(observer), TUninstallation::TResult::NotInstalled);
    EXPECT_EQ(observer.Errors, QStringList{QStringLiteral(
                                   "kwinto is removed or replaced. Uninstall can't be executed.")});
    EXPECT_EQ(Listing(root), before);
}

// The cases fall into three groups: folders refused whatever they hold, folders whose content does
// not match the program, and paths of a wrong form, a link or a relative one. Each runs as a test
// of its own, such as RegisteredPaths/DeletionGuards.RefuseAndDeleteNothing/home.
INSTANTIATE_TEST_SUITE_P(
    RegisteredPaths, DeletionGuards,
    testing::Values(
        TGuardCase{"root",
                   [](const TTestInstallHome&, const QString&) { return QStringLiteral("/"); }},
        TGuardCase{"home", [](const TTestInstallHome& h, const QString&) { return h.Home(); }},
        TGuardCase{"home_with_program",
                   [](const TTestInstallHome& h, const QString& i) {
                       // Even holding a program and a description of that name.
                       QFile::copy(i + QStringLiteral("/kwinto"),
                                   h.Home() + QStringLiteral("/kwinto"));
                       // With the program and its description both in place, the checks on content
                       // have nothing to object to, so only the rule about the folder can refuse.
                       QFile::copy(i + QStringLiteral("/Uninstall.ini"),
                                   h.Home() + QStringLiteral("/Uninstall.ini"));
                       // The slash at the end makes sure that this spelling of the home folder is
                       // recognised as well; the case before gives it without one.
                       return h.Home() + u'/';
                   }},
        TGuardCase{"parent_of_home",
                   [](const TTestInstallHome& h, const QString&) {
                       return QFileInfo(h.Home()).absolutePath();
                   }},
        TGuardCase{"user_folder",
                   [](const TTestInstallHome& h, const QString& i) {
                       // The same for a folder of the user's below the home: it looks like an
                       // installation, and only its being Pictures speaks against it.
                       QFile::copy(i + QStringLiteral("/kwinto"),
                                   h.Home() + QStringLiteral("/Pictures/kwinto"));
                       QFile::copy(i + QStringLiteral("/Uninstall.ini"),
                                   h.Home() + QStringLiteral("/Pictures/Uninstall.ini"));
                       return h.Home() + QStringLiteral("/Pictures");
                   }},
        TGuardCase{"install_root",
                   [](const TTestInstallHome& h, const QString&) { return h.InstallRoot(); }},
        TGuardCase{"folder_without_program",
                   [](const TTestInstallHome& h, const QString& i) {
                       // From here on the folder is the real installation, which the folder rule
                       // allows. The description is still there, so the missing program alone must
                       // lead to the refusal.
                       QFile::remove(i + QStringLiteral("/kwinto"));
                       (void)h;
                       return i;
                   }},
        TGuardCase{"description_naming_another_program",
                   [](const TTestInstallHome&, const QString& i) {
                       // The program file stays, but the description now names velmorax while
                       // kwinto is being uninstalled. The two names have to agree.
                       TTestInstallHome::WriteFile(i + QStringLiteral("/Uninstall.ini"),
                                                   "[Uninstall]\nProgram=velmorax\n");
                       return i;
                   }},
        TGuardCase{"folder_without_description",
                   [](const TTestInstallHome&, const QString& i) {
                       // The opposite of the missing program: the program is there, but nothing
                       // describes it.
                       QFile::remove(i + QStringLiteral("/Uninstall.ini"));
                       return i;
                   }},
        TGuardCase{"link_to_the_installation",
                   [](const TTestInstallHome& h, const QString& i) {
                       // The target is a complete installation, so a check that simply followed
                       // the link would find everything in order. The link itself has to be
                       // noticed.
                       const QString link = h.Outside() + QStringLiteral("/linked");
                       QFile::link(i, link);
                       return link;
                   }},
        TGuardCase{"relative_path",
                   [](const TTestInstallHome&, const QString&) {
                       // A relative path would mean a different folder depending on the directory
                       // the process was started in, so it is refused outright.
                       return QStringLiteral("Tolvar software/Kwinto");
                   }}),
    [](const testing::TestParamInfo<TGuardCase>& guard) { return std::string(guard.param.Name); });

// The folder rule on its own, for the folders no test may try to delete for real.
TEST(InstallationCheck, TheRootTheHomeAndTheUserFoldersAndTheirParentsAreProtected) {
    // Nothing is installed here: IsProtected is asked about each path directly, and no uninstall
    // runs that could delete one of them.
    TTestInstallHome home;
    const QString data = home.DataHome();
    // The last three rows mark the limit of the rule: a folder of its own below a protected one
    // may be removed. Pictures is protected, for instance, but Pictures/Kwinto is not.
    const struct {
        QString Folder;
        bool Protected;
    } cases[] = {
        {QStringLiteral("/"), true},
        {QFileInfo(home.Home()).absolutePath(), true},
        {home.Home(), true},
        {home.Desktop(), true},
        {home.Home() + QStringLiteral("/Pictures"), true},
        {home.Home() + QStringLiteral("/.config"), true},
        {data, true},
        {home.Applications(), true},
        {home.InstallRoot(), true},
        {QDir::tempPath(), true},
        {home.InstallRoot() + QStringLiteral("/Kwinto"), false},
        {home.Home() + QStringLiteral("/Programs/Kwinto"), false},
        {home.Home() + QStringLiteral("/Pictures/Kwinto"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TInstallationCheck::IsProtected(c.Folder), c.Protected) << c.Folder.toStdString();
}

TEST_F(Uninstalling, ALinkInsideTheInstallationIsRemovedAndItsTargetKept) {
    // One link leads to a folder and one to a file. Walking into the first as if it were a real
    // folder would delete photo.jpg outside the installation.
    ASSERT_TRUE(QFile::link(FHome.Outside(), Folder() + QStringLiteral("/Albums/linked-folder")));
    ASSERT_TRUE(QFile::link(FHome.Outside() + QStringLiteral("/photo.jpg"),
                            Folder() + QStringLiteral("/linked-photo.jpg")));
    TRecordingUninstall observer;
    TUninstallation uninstall(QStringLiteral("kwinto"), false);
    ASSERT_EQ(uninstall.Run(observer), TUninstallation::TResult::Removed);
    EXPECT_FALSE(QFileInfo::exists(Folder()));
    EXPECT_EQ(Listing(FHome.Outside()), QStringList{QStringLiteral("photo.jpg")});
    // The listing shows only that the file is still there; reading it also shows that nothing
    // emptied or overwrote it through the link.
    EXPECT_EQ(TTestInstallHome::ReadFile(FHome.Outside() + QStringLiteral("/photo.jpg")), "mine");
}

// Runs body in a child process that has a mount table of its own, so a mount made there goes
// with the child. Answers the child's status, or 77 when mounts cannot be made here.
int WithPrivateMounts(const std::function<int()>& body) {
    // The mount table is changed in a child because unshare affects the calling process, and the
    // test process must keep its own table.
    const pid_t child = ::fork();
    // The child leaves through _exit on every path, so it runs neither gtest's exit handlers nor
    // the destructors of the fixture it shares a copy of.
    if (child == 0) {
        // A new mount namespace still passes mounts on to the old one where the root is shared.
        // Marking everything below "/" private stops that; this call mounts nothing, hence the
        // null arguments.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            ::_exit(77);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal has no exit status, so it is reported as 99, which differs from 0,
    // 1 and 77 and fails the test.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

TEST_F(Uninstalling, AMountInsideTheInstallationIsPassedOver) {
    // Two kinds of mount are tried because they show differently: a tmpfs has its own device
    // number, while a bind mount can share the number of the folder around it.
    const QString bound = Folder() + QStringLiteral("/Albums/bound");
    const QString memory = Folder() + QStringLiteral("/memory");
    // Both mount points are made before the fork, as mount needs an existing folder and the parent
    // looks for them again afterwards.
    QDir().mkpath(bound);
    QDir().mkpath(memory);
    const QString outside = FHome.Outside();
    // A failed EXPECT inside the child would be lost with it, so the body sums up its findings in
    // the exit status: 0 for good, 1 for a broken rule, 77 for no mounts.
    const int status = WithPrivateMounts([&]() -> int {
        if (::mount(QFile::encodeName(outside).constData(), QFile::encodeName(bound).constData(),
                    nullptr, MS_BIND, nullptr) != 0 ||
            ::mount("tolvar-test", QFile::encodeName(memory).constData(), "tmpfs", 0, nullptr) != 0)
            return 77;
        // Written after the tmpfs is mounted, so the file lives in the mount and not in the folder
        // beneath it.
        TTestInstallHome::WriteFile(memory + QStringLiteral("/in-memory.txt"), "kept");
        TTreeRemover remover(false);
        remover.ResetAttributes(Folder());
        remover.DeleteTree(Folder(), {});
        // These checks have to run in the child, since the tmpfs and its file are gone once the
        // child ends.
        const bool outsideKept =
            TTestInstallHome::ReadFile(outside + QStringLiteral("/photo.jpg")) == "mine";
        const bool memoryKept =
            TTestInstallHome::ReadFile(memory + QStringLiteral("/in-memory.txt")) == "kept";
        const bool restGone = !QFileInfo::exists(Folder() + QStringLiteral("/kwinto"));
        return outsideKept && memoryKept && restGone ? 0 : 1;
    });
    // The 77 can come from the private mount table or from either of the two mounts. Each means
    // the machine does not allow the test, not that the remover failed.
    if (status == 77)
        GTEST_SKIP() << "no mounts can be made here (needs root)";
    EXPECT_EQ(status, 0);
    // The parent never had the mounts, so it sees the real folders: the bind mount's source must
    // still hold its photo, and the bare mount points are empty.
    EXPECT_EQ(Listing(outside), QStringList{QStringLiteral("photo.jpg")});
    // The mount points stay (they were passed over); everything else went.
    EXPECT_EQ(Listing(Folder()),
              (QStringList{QStringLiteral("Albums"), QStringLiteral("Albums/bound"),
                           QStringLiteral("memory")}));
}

TEST(UninstallStart, TheFirstStageCopiesItselfAndItsDescriptionToTheTemporaryFolder) {
    TTestInstallHome home;
    const QString installed = home.Medium() + QStringLiteral("/DATA/UNINSTALL");
    const QString temp = home.Home() + QStringLiteral("/tmp-tolvar");
    QDir().mkpath(temp);
    // The stage is told by the folder the program runs from: the installed folder is the first
    // stage, the temporary folder the second.
    EXPECT_FALSE(TUninstallStart::IsSecondStage(installed, temp));
    EXPECT_EQ(TUninstallStart::ProgramNameIn(installed), QStringLiteral("kwinto"));
    // A link left where the copy goes is replaced, not written through.
    const QString victim = home.Outside() + QStringLiteral("/victim");
    TTestInstallHome::WriteFile(victim, "keep");
    // The link sits exactly where the copy goes. Opening that path for writing would follow it and
    // overwrite the victim file.
    ASSERT_TRUE(QFile::link(victim, temp + QStringLiteral("/Uninstall")));
    const QString copy =
        TUninstallStart::CopyToTemp(installed + QStringLiteral("/Uninstall"), temp);
    EXPECT_EQ(copy, temp + QStringLiteral("/Uninstall"));
    // The copy has to be executable, or the second stage could not be started from it.
    EXPECT_TRUE(QFileInfo(copy).isExecutable());
    EXPECT_FALSE(QFileInfo(copy).isSymLink());
    EXPECT_EQ(TTestInstallHome::ReadFile(victim), "keep");
    // Only the program's path was handed to CopyToTemp, so finding the name here shows that the
    // description beside it was copied as well.
    EXPECT_EQ(TUninstallStart::ProgramNameIn(temp), QStringLiteral("kwinto"));
    // A slash at the end of the folder must not change the answer.
    EXPECT_TRUE(TUninstallStart::IsSecondStage(temp + u'/', temp));
    // The quotes are part of the argument's text here and have to be taken off before the name is
    // used.
    EXPECT_EQ(TUninstallStart::ProgramNameArgument({QStringLiteral("\"kwinto\"")}),
              QStringLiteral("kwinto"));
}

} // namespace
