#pragma once

#include "TInstallDescription.h"

#include <QString>
#include <QStringList>

class TInstallObserver;

// One installation from a medium: the folders and files of the description's pairs, the
// main program renamed, the product and uninstall entries, the shortcuts and, with the
// player, its shortcuts, the slideshow file type and its uninstall entry. Nothing is rolled
// back after a failure: what was copied stays.
class TInstallation {
public:
    TInstallation(const QString& startFolder, const TInstallDescription& description);

    const QString& StartFolder() const { return FStartFolder; }
    const TInstallDescription& Description() const { return FDescription; }
    // The medium's main program ("kwinto_setup") and the name it is installed as ("kwinto").
    const QString& SourceProgramName() const { return FSourceProgramName; }
    const QString& ProgramFileName() const { return FProgramFileName; }

    // True when the product is registered and its program lies in the registered folder.
    bool AlreadyInstalled() const;
    QString RegisteredFolder() const;

    // installDir: the folder the user chose (a trailing "/" is dropped). True when every step
    // went through.
    bool Run(const QString& installDir, bool installPlayer, TInstallObserver& observer);

    // After Run: the installation folder as it exists, and each position's folder (empty
    // for positions skipped).
    const QString& InstallDir() const { return FInstallDir; }
    const QStringList& ResolvedDestinations() const { return FResolved; }
    QString InstalledProgram() const;

    // Copies the plain files of source into target (see the .cpp for the rules).
    static bool CopyFolderFiles(const QString& source, const QString& target,
                                TInstallObserver& observer);

private:
    bool CopyPositions(bool installPlayer, TInstallObserver& observer);
    void MakeShortcuts(bool installPlayer);

    QString FStartFolder;
    TInstallDescription FDescription;
    QString FSourceProgramName;
    QString FProgramFileName;
    QString FInstallDir;
    QStringList FResolved;
};
