/*
 * Holds the tab decisions as pure functions of their arguments, so they need no window.
 */
#include "TTabRules.h"

#include "common/PathRoutines.h"

TTabRules::TAlreadyOpened TTabRules::AlreadyOpenedChoice(int answer) {
    // 2 No, 3 Cancel; Yes and a dialog closed without a button both go on.
    if (answer == 2)
        return aoShowExisting;
    if (answer == 3)
        return aoDiscard;
    return aoOpenAgain;
}

// With the same path open in several tabs, the rightmost one is found. Tabs without a path never
// match.
int TTabRules::FindByPath(const QStringList& tabPaths, const QString& path) {
    if (path.isEmpty())
        return -1;
    return static_cast<int>(tabPaths.lastIndexOf(path));
}

// The next tab moves into the gap: with four left, removing 2 selects 2, and removing 4 selects 3.
int TTabRules::IndexAfterRemoval(int removedIndex, int remainingCount) {
    if (remainingCount <= 0)
        return -1;
    return removedIndex < remainingCount ? removedIndex : remainingCount - 1;
}

QString TTabRules::TabCaption(const QString& path) {
    return ChangeFileExt(PathName(path), QString());
}

QString TTabRules::MainCaption() {
    return QStringLiteral("Zeduda Kwinto 1.7 - freeware");
}

QString TTabRules::MainCaption(const QString& title) {
    return MainCaption() + QStringLiteral(" [") + title + QStringLiteral("]");
}
