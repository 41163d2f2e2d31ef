#pragma once

#include "imagecard/TCardGridLayout.h"

#include <QString>
#include <functional>

// The import browser's decisions that need no screen: the folder it can show after the
// Abort/Retry loops, its grid's layout, when "Import" is enabled and what an import does to
// the window.
class TExploreRules {
public:
    static constexpr int CellSize = 100;
    static constexpr int Pitch = 105;
    static constexpr int GridMargin = 10;
    static constexpr int ScrollStep = 100;
    static constexpr TCardGridLayout GridLayout{CellSize, Pitch, GridMargin, ScrollStep};
    // Where an abandoned folder or drive leads: the root, which always exists.
    static constexpr const char* Root = "/";

    static constexpr const char* DirectoryNotFoundText =
        "Could not find the directory. Check if the directory is typed correctly";
    static constexpr const char* DriveInaccessibleText = "Selected drive inaccessible.";
    static QString PathNotAvailableText(const QString& folder);

    using TExists = std::function<bool(const QString& folder)>;
    // Asked while the folder is missing: true for Retry, false for Abort.
    using TRetry = std::function<bool()>;
    // folder while it exists (after as many retries as the user asks for); the root after
    // Abort.
    static QString Reachable(const QString& folder, const TExists& exists, const TRetry& retry);

    // The folder with one trailing "/" (the current folder's form).
    static QString WithSeparator(const QString& folder);
    // The folder without a trailing "/" (the root stays "/"): the form of the folder tree,
    // the location history and the settings.
    static QString WithoutSeparator(const QString& folder);

    // After a selection change: the clicked card's picture loaded and something is selected.
    static bool ImportEnabled(bool clickedLoaded, int selectedCount);

    enum class TAfterImport { Stay, ClearSelection, Close };
    static TAfterImport AfterImport(bool closeAfterImport, bool hookAgreed, bool anySelected);
};
