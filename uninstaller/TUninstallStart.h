#pragma once

#include <QString>

// The uninstaller's two stages. The first, run from the installation folder, copies the
// program and its "Uninstall.ini" into the suite's private temporary folder and starts that
// copy with the product's name; the second, run from there, shows the uninstall window.
class TUninstallStart {
public:
    static constexpr const char* DescriptionFile = "Uninstall.ini";

    // True when programFolder is the temporary folder (the second stage).
    static bool IsSecondStage(const QString& programFolder, const QString& tempFolder);
    // [Uninstall] Program of the folder's "Uninstall.ini", extension dropped.
    static QString ProgramNameIn(const QString& programFolder);
    // Copies program and the description beside it into tempFolder, replacing earlier
    // copies; answers the path of the copied program, empty when the copy failed.
    static QString CopyToTemp(const QString& program, const QString& tempFolder);
    // The first stage: copies and starts the second with the product's name. False when
    // that could not be done.
    static bool StartSecondStage(const QString& program, const QString& tempFolder);
    // The second stage's product name: its first argument without enclosing quotes.
    static QString ProgramNameArgument(const QStringList& arguments);
};
