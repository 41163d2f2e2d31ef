/*
 * Small stateless rules of the import browser, with the disk check and the user's answer passed in
 * as functions.
 */
#include "TExploreRules.h"

#include <QDir>

QString TExploreRules::PathNotAvailableText(const QString& folder) {
    return QStringLiteral("Could not open path ") + folder +
           QStringLiteral(". Check if the path is available.");
}

QString TExploreRules::Reachable(const QString& folder, const TExists& exists,
                                 const TRetry& retry) {
    // The folder is tested again after each Retry; the root is returned untested.
    while (!exists(folder))
        if (!retry())
            return QLatin1String(Root);
    return folder;
}

QString TExploreRules::WithSeparator(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString TExploreRules::WithoutSeparator(const QString& folder) {
    // cleanPath also folds inner parts: "/a//b/../c/" becomes "/a/c".
    return folder.isEmpty() ? folder : QDir::cleanPath(folder);
}

bool TExploreRules::ImportEnabled(bool clickedLoaded, int selectedCount) {
    return clickedLoaded && selectedCount > 0;
}

TExploreRules::TAfterImport TExploreRules::AfterImport(bool closeAfterImport, bool hookAgreed,
                                                       bool anySelected) {
    // A browser that stays open clears its selection even when the hook refused.
    if (!closeAfterImport)
        return TAfterImport::ClearSelection;
    return hookAgreed && anySelected ? TAfterImport::Close : TAfterImport::Stay;
}
