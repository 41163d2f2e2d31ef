#pragma once

#include <QString>

class TUninstallObserver;

// Removes an installed product: the files of its folder (sparing the albums when asked),
// the emptied "Tolvar software" folder above it, its shortcuts, its uninstall entry and its
// product key. The folder comes from the registry store and is deleted only when it passes
// TInstallationCheck.
class TUninstallation {
public:
    enum class TResult { Removed, NotInstalled };

    // programName: as given to the second stage ("kwinto"); a product registered only under
    // its name followed by "!" is found too.
    TUninstallation(const QString& programName, bool keepAlbums);

    TResult Run(TUninstallObserver& observer);

    // The name as used at the end ("kwinto!" when found under that name).
    const QString& ProgramName() const { return FProgramName; }
    const QString& Folder() const { return FFolder; }
    int DeletedFiles() const { return FDeletedFiles; }
    int CountedFiles() const { return FCountedFiles; }

    // "kwinto!" gives "Kwinto!".
    static QString CapitalisedName(const QString& name);
    static QString NotInstalledText(const QString& programName);

private:
    QString FProgramName;
    bool FKeepAlbums;
    QString FFolder;
    int FDeletedFiles = 0;
    int FCountedFiles = 0;
};
