#pragma once

#include <QString>
#include <QStringList>

// Bookkeeping of the main window's tabs that needs no screen.
class TTabRules {
public:
    static constexpr const char* AlreadyOpenedText =
        "Photo already opened. Open this photo again in a new window?";

    // What the already-opened question's answer means.
    enum TAlreadyOpened { aoOpenAgain, aoShowExisting, aoDiscard };
    static TAlreadyOpened AlreadyOpenedChoice(int answer);

    // Index of the tab whose path equals path exactly (case matters); the last one wins;
    // -1 when none or when path is empty.
    static int FindByPath(const QStringList& tabPaths, const QString& path);
    // The tab to activate after removing the tab at removedIndex: the one that slid into its
    // place, or the new last one; -1 when no tab is left.
    static int IndexAfterRemoval(int removedIndex, int remainingCount);
    // A tab's caption: the path's file name without folder and extension.
    static QString TabCaption(const QString& path);
    static QString MainCaption();
    // Main caption with the active tab's title: "... - freeware [title]".
    static QString MainCaption(const QString& title);
};
