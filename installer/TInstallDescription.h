#pragma once

#include <QString>
#include <QStringList>

// "Install.ini" of the installation medium: the product, its logo and up to seven pairs of
// source folder (relative to the medium) and destination entry. Positions carry
// meaning: 0 receives the main program, 4 is the player's folder, 5 holds the product's
// uninstaller. Lists longer than seven are cut; shorter ones are filled with empty entries.
class TInstallDescription {
public:
    static constexpr int Positions = 7;
    static constexpr int ProgramPosition = 0;
    static constexpr int PlayerPosition = 4;
    static constexpr int UninstallPosition = 5;
    static constexpr const char* FileName = "Install.ini";

    // Reads the file in startFolder (its name matched without case); a missing file gives an
    // empty description.
    static TInstallDescription Read(const QString& startFolder);

    QString InstallName;
    QString LogoFile; // relative to the medium; may be empty
    QString Company;  // read, not used
    QStringList SourceFolders;
    QStringList DestinationFolders;
};
