/*
 * Installs a product from its medium into a chosen folder. Run creates the folder, has
 * CopyPositions copy the source and destination pairs, and then writes the product entries,
 * shortcuts and uninstall entries. CopyPositions records in FResolved which folder a position
 * ended up in, and the later steps look up the player and uninstall folders there, so copying has
 * to come first. A failed copy step ends Run before anything is registered.
 */
#include "TInstallation.h"

#include "InstallerRoutines.h"
#include "TInstallObserver.h"
#include "TProductRegistry.h"
#include "TProgramShortcuts.h"
#include "albums/TAlbumStore.h"
#include "common/PathRoutines.h"
#include "platform/TAtomicFile.h"
#include "platform/TCaseInsensitivePath.h"
#include "platform/TRegularFile.h"
#include "platform/TSystemPaths.h"
#include "slideshow/SlideshowFileType.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>

namespace {

const QString HelpFile = QStringLiteral("Zeduda Help.html");
const QString PlayerHelpFile = QStringLiteral("DirOrar.html");
const QString PlayerProgram = QStringLiteral("Slydra");

// A leading dot does not start an extension: "kwinto.bin" gives "kwinto", but ".bin" stays ".bin"
// instead of becoming empty.
QString WithoutExtension(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? name.left(dot) : name;
}

// The album index a medium ships is installed only where none exists yet.
bool KeepsExisting(const QString& name) {
    return name.toUpper().endsWith(QLatin1String(".TQZ"));
}

// Copies one file over whatever lies at target: the bytes go to a temporary file beside it,
// which then takes the target's name (a link there is replaced, not written through). The
// copy keeps the source's permissions and becomes writable for its owner.
bool CopyOver(const QString& source, const QString& target) {
    QString reason;
    QFile in;
    if (!TRegularFile::Open(in, source, QIODevice::ReadOnly, reason))
        return false;
    const QFileInfo info(target);
    // The temporary file has to lie in the target's own folder, because a rename cannot move a
    // file from one file system to another.
    QTemporaryFile out(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                       QStringLiteral(".XXXXXX"));
    if (!out.open())
        return false;
    QByteArray block;
    // Reads blocks of at most 1 MiB (1 << 20 bytes), so memory use does not grow with the file. An
    // empty block can mean the end of the file or a read error, which is why in.error() is checked
    // after the loop.
    while (!(block = in.read(1 << 20)).isEmpty())
        if (!TRegularFile::WriteAll(out.handle(), block.constData(), block.size(), reason))
            return false;
    if (in.error() != QFile::NoError)
        return false;
    // QTemporaryFile creates its file for the owner alone, so without this step an installed
    // program would lack its execute permission.
    out.setPermissions(QFileInfo(source).permissions() | QFile::WriteOwner | QFile::ReadOwner);
    if (!out.flush())
        return false;
    // std::rename replaces an existing target in one step; QFile::rename would refuse when the
    // target exists.
    if (std::rename(QFile::encodeName(out.fileName()).constData(),
                    QFile::encodeName(target).constData()) != 0)
        return false;
    // Up to here every early return leaves the partial copy to the QTemporaryFile destructor,
    // which deletes it. From now on the file is the installed one and must stay.
    out.setAutoRemove(false);
    return true;
}

// Installs a file that must not replace one the user already has. The album index goes through
// TAlbumStore and other files through TAtomicFile::WriteNew. Any result except Failed counts as
// success, so CopyFolderFiles then carries on with the next file. Unlike CopyOver, this holds the
// whole file in memory.
bool InstallKeptFile(const QString& source, const QString& target) {
    QByteArray bytes;
    QString reason;
    if (!TRegularFile::ReadAll(source, bytes, reason))
        return false;
    const QFileInfo info(target);
    if (info.fileName().compare(QLatin1String(TAlbumStore::IndexFileName), Qt::CaseInsensitive) ==
        0)
        return TAlbumStore(info.absolutePath()).InstallIndex(bytes).Result !=
               TAlbumChange::TResult::Failed;
    return TAtomicFile::WriteNew(target, bytes, reason) != TAtomicFile::TNew::Failed;
}

} // namespace

TInstallation::TInstallation(const QString& startFolder, const TInstallDescription& description)
    : FStartFolder(startFolder)
    , FDescription(description) {
    FSourceProgramName = FirstProgramFile(
        TCaseInsensitivePath::Resolve(FStartFolder + QStringLiteral("/DATA/BIN/PROGRAM")));
    FProgramFileName = ProgramFileNameOf(FSourceProgramName);
    // One empty entry per position, so that FResolved can be indexed by position even where no
    // folder was ever resolved.
    for (int i = 0; i < TInstallDescription::Positions; ++i)
        FResolved.append(QString());
}

QString TInstallation::RegisteredFolder() const {
    return TProductRegistry::ProductPath(FDescription.InstallName);
}

bool TInstallation::AlreadyInstalled() const {
    if (!TProductRegistry::ProductExists(FDescription.InstallName) || FProgramFileName.isEmpty())
        return false;
    const QString folder = RegisteredFolder();
    return !folder.isEmpty() && QFileInfo(JoinPath(folder, FProgramFileName)).isFile();
}

QString TInstallation::InstalledProgram() const {
    return FInstallDir + u'/' + FProgramFileName;
}

// Copies in name order and stops at the first file that fails; files copied before it stay. A
// missing or empty source folder counts as success and leaves the gauge untouched. CopyPositions
// creates the target folder before it calls this.
bool TInstallation::CopyFolderFiles(const QString& source, const QString& target,
                                    TInstallObserver& observer) {
    const QStringList names = QDir(source).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    if (names.isEmpty())
        return true;
    observer.SetGauge(0, int(names.size()));
    bool ok = true;
    int position = 0;
    for (const QString& name : names) {
        observer.ShowText(ShortenPath(target, u'/' + name));
        observer.SetGauge(++position, int(names.size()));
        const QString from = source + u'/' + name;
        // Folders are counted but not copied: each folder of a medium has a pair of its own.
        if (QFileInfo(from).isDir())
            continue;
        // Looks for an existing file whose name differs only in case, so "README.TXT" replaces
        // "Readme.txt" instead of landing beside it on a case-sensitive file system.
        const QString existing = TCaseInsensitivePath::Resolve(target + u'/' + name);
        const bool copied =
            KeepsExisting(name) ? InstallKeptFile(from, existing) : CopyOver(from, existing);
        if (!copied) {
            ok = false;
            break;
        }
    }
    // Reached after a failure as well, so the gauge and the text are reset either way.
    observer.SetGauge(0, int(names.size()));
    observer.ShowText(QString());
    return ok;
}

bool TInstallation::CopyPositions(bool installPlayer, TInstallObserver& observer) {
    for (int i = 0; i < TInstallDescription::Positions; ++i) {
        const QString destination = FDescription.DestinationFolders.value(i);
        // The destination entry itself tells whether it belongs to the player, so this is not tied
        // to PlayerPosition. A skipped position keeps its empty entry in FResolved.
        if (!installPlayer && DestinationNamesPlayer(destination))
            continue;
        QString folder = ResolveDestination(destination, FInstallDir);
        if (folder.isEmpty())
            continue;
        QString failed;
        if (!CreateFolderPath(folder, failed)) {
            observer.ShowError(QStringLiteral("Can't create directory ") + failed);
            return false;
        }
        // Recorded before the source is looked at: a position without a source still gets its
        // folder created and known to the later steps, and only the copying is left out.
        FResolved[i] = folder;
        const QString source = FDescription.SourceFolders.value(i);
        if (source.isEmpty())
            continue;
        // Install.ini may write its sources with backslashes: "DATA\BIN" becomes "DATA/BIN" before
        // the lookup. The temporary QString is needed because replace changes the string in place
        // and source is const.
        const QString from = TCaseInsensitivePath::Resolve(FStartFolder + u'/' +
                                                           QString(source).replace(u'\\', u'/'));
        if (!CopyFolderFiles(from, folder, observer))
            return false;
        if (i == TInstallDescription::ProgramPosition && !FSourceProgramName.isEmpty() &&
            FSourceProgramName != FProgramFileName) {
            // The program was copied under the medium's name and takes its installed name here,
            // "kwinto_setup" becoming "kwinto". Installing over an earlier copy works because
            // std::rename replaces the old program.
            const QByteArray copy = QFile::encodeName(folder + u'/' + FSourceProgramName);
            const QByteArray program = QFile::encodeName(folder + u'/' + FProgramFileName);
            if (std::rename(copy.constData(), program.constData()) != 0)
                return false;
        }
    }
    return true;
}

// Needs FInstallDir and the folders CopyPositions left in FResolved. The results of Create are
// ignored, so a user without a desktop folder still gets a successful installation.
void TInstallation::MakeShortcuts(bool installPlayer) {
    using TPlace = TProgramShortcuts::TPlace;
    const QString group = WithoutExtension(FProgramFileName);
    TProgramShortcuts::Create(InstalledProgram(), TPlace::Desktop);
    TProgramShortcuts::Create(InstalledProgram(), TPlace::ProgramsGroup, group);
    // Both files are optional on a medium; a shortcut is made only when the file really lies in
    // the installation folder.
    for (const QString& name :
         {HelpFile, QString(QLatin1String(TProductRegistry::UninstallProgram))}) {
        const QString target = TCaseInsensitivePath::Resolve(FInstallDir + u'/' + name);
        if (QFileInfo(target).isFile())
            TProgramShortcuts::Create(target, TPlace::ProgramsGroup, group);
    }
    const QString player = FResolved[TInstallDescription::PlayerPosition];
    if (!installPlayer || player.isEmpty())
        return;
    const QString playerProgram = TCaseInsensitivePath::Resolve(player + u'/' + PlayerProgram);
    TProgramShortcuts::Create(playerProgram, TPlace::ProgramsGroup, PlayerProgram);
    TProgramShortcuts::Create(playerProgram, TPlace::Desktop);
    for (const QString& name :
         {QString(QLatin1String(TProductRegistry::UninstallProgram)), PlayerHelpFile}) {
        const QString target = TCaseInsensitivePath::Resolve(player + u'/' + name);
        if (QFileInfo(target).isFile())
            TProgramShortcuts::Create(target, TPlace::ProgramsGroup, PlayerProgram);
    }
    // Without a program file in the player's folder the slideshow type stays unregistered, but the
    // uninstall entry below is still written.
    const QString program = FirstProgramFile(player);
    if (!program.isEmpty())
        RegisterSlideshowFileType(player, program);
    TProductRegistry::RegisterUninstall(player, PlayerProgram);
}

bool TInstallation::Run(const QString& installDir, bool installPlayer, TInstallObserver& observer) {
    // Drops the folders of an earlier Run on the same object. CopyPositions does not write skipped
    // positions, so they would otherwise keep their old folder. The entries are emptied, not
    // removed, which keeps the list at seven.
    for (QString& folder : FResolved)
        folder.clear();
    // A relative choice is taken from the medium's folder and an absolute one is only cleaned:
    // with the start folder "/media/cd", "out/" gives "/media/cd/out" and "/opt/kwinto/" gives
    // "/opt/kwinto". Later steps can therefore append "/" and a name.
    FInstallDir = QDir::cleanPath(QDir(FStartFolder).absoluteFilePath(installDir));
    // The user's data folder keeps its own spelling ("share", not "Share") when this
    // installation is the first thing put there.
    const QString dataHome = QFileInfo(TSystemPaths::ProgramFilesFolder()).path();
    // The added slash limits the match to folders really inside: with "/home/u/.local/share" as
    // the data folder, "/home/u/.local/shared/x" does not match.
    if (FInstallDir.startsWith(dataHome + u'/'))
        QDir().mkpath(dataHome);
    QString failed;
    if (!CreateFolderPath(FInstallDir, failed)) {
        observer.ShowError(QStringLiteral("Can't create directory ") + failed);
        return false;
    }
    if (!CopyPositions(installPlayer, observer))
        return false;
    observer.HideGauge();
    observer.ShowText(QStringLiteral("Updating registry"));
    TProductRegistry::RegisterProduct(FDescription.InstallName, FInstallDir + u'/');
    const QString player = FResolved[TInstallDescription::PlayerPosition];
    if (!player.isEmpty())
        TProductRegistry::RegisterProduct(PlayerProgram, player + u'/');
    observer.ShowText(QStringLiteral("Creating icons startmenu and desktop"));
    MakeShortcuts(installPlayer);
    TProductRegistry::RegisterUninstall(FResolved[TInstallDescription::UninstallPosition],
                                        FProgramFileName);
    return true;
}
