/*
 * Uninstalls one product from start to finish and reports progress, errors and the result through
 * the observer. Run looks up the folder in the product registry and stops before changing anything
 * if the folder fails the check. It then works from the files outward: folder tree, shared parent
 * folder, shortcuts, uninstall entry, and last the product key that the lookup relied on.
 */
#include "TUninstallation.h"

#include "TInstallationCheck.h"
#include "TTreeRemover.h"
#include "TUninstallObserver.h"
#include "installer/TProductRegistry.h"
#include "installer/TProgramShortcuts.h"

#include <QDir>
#include <QFile>

namespace {

QString WithoutExtension(const QString& name) {
    // A dot in first place does not count as an extension, so the result is empty only for an
    // empty name.
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? name.left(dot) : name;
}

} // namespace

TUninstallation::TUninstallation(const QString& programName, bool keepAlbums)
    : FProgramName(programName)
    , FKeepAlbums(keepAlbums) {}

QString TUninstallation::CapitalisedName(const QString& name) {
    QString text = name.toLower();
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString TUninstallation::NotInstalledText(const QString& programName) {
    return QStringLiteral("%1 is removed or replaced. Uninstall can't be executed.")
        .arg(programName);
}

TUninstallation::TResult TUninstallation::Run(TUninstallObserver& observer) {
    FFolder = TProductRegistry::ProductPath(FProgramName);
    if (FFolder.isEmpty()) {
        // The longer name stays in the member, so the check, the messages and the final key
        // deletion all use it.
        FProgramName += u'!';
        FFolder = TProductRegistry::ProductPath(FProgramName);
    }
    // The registered folder is deleted only when it is an installation of this product.
    if (FFolder.isEmpty() || !TInstallationCheck::IsInstallationOf(FFolder, FProgramName)) {
        observer.ShowError(NotInstalledText(FProgramName));
        return TResult::NotInstalled;
    }
    observer.SetCaption(QStringLiteral("Preparing uninstall"));
    TTreeRemover remover(FKeepAlbums);
    remover.ResetAttributes(FFolder);
    // Counted before deletion because the total sets the gauge's upper end.
    FCountedFiles = remover.CountFiles(FFolder);
    observer.SetCaption(QStringLiteral("Uninstall %1").arg(FProgramName));
    observer.SetGauge(1, FCountedFiles);
    remover.DeleteTree(FFolder, [&observer] { observer.StepGauge(); });
    FDeletedFiles = remover.DeletedFiles();

    // For "C:/Games/Tolvar software/Kwinto" the match is at 9, so the first 24 characters are
    // kept. rmdir removes only an empty directory, so a folder still holding other products or
    // spared albums stays.
    const qsizetype suite = FFolder.toUpper().indexOf(QLatin1String("TOLVAR SOFTWARE"));
    if (suite >= 0)
        QDir().rmdir(FFolder.left(suite + qsizetype(qstrlen("TOLVAR SOFTWARE"))));

    QString name = FProgramName;
    // Shortcuts are looked up without the trailing "!", while FProgramName keeps it for
    // DeleteProduct.
    while (name.endsWith(u'!'))
        name.chop(1);
    TProgramShortcuts::Remove(name, TProgramShortcuts::TPlace::Desktop);
    TProgramShortcuts::Remove(name, TProgramShortcuts::TPlace::ProgramsGroup);
    // "kwinto.exe!" gives "kwinto". A name of only "!" leaves nothing, and the entry deletion is
    // skipped.
    const QString entry = WithoutExtension(FProgramName).remove(u'!');
    if (!entry.isEmpty())
        TProductRegistry::DeleteUninstallEntry(entry);
    TProductRegistry::DeleteProduct(FProgramName);
    observer.ShowInformation(QStringLiteral("%1 is removed.").arg(CapitalisedName(FProgramName)));
    return TResult::Removed;
}
