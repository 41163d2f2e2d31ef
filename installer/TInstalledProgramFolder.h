#pragma once

#include <QString>

// The program folder of kwinto. Started from a build or a program folder it is the working
// folder. Installed by the system (under /usr) it is a folder of the user's own,
// "<XDG data>/Tolvar software/Kwinto", filled from the shipped example folder
// (<prefix>/share/tolvar/example) on first start: missing files are added, nothing the user
// has is replaced. Installed by the installer (an "Uninstall.ini" beside the program) it is
// the installation folder, whatever folder the program was started from.
class TInstalledProgramFolder {
public:
    static constexpr const char* Product = "Kwinto";

    static QString For(const QString& workingFolder, const QString& executableFolder);
    // The shipped example folder of a program installed in executableFolder ("/usr/bin").
    static QString ExampleFolderOf(const QString& executableFolder);
    // Copies what example has and target lacks (folders included, links passed over).
    static void Seed(const QString& example, const QString& target);
};
