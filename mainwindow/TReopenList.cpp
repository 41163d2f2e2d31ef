/*
 * Keeps a short list in which Add() guards every rule on content: no quotes around a path, no
 * empty paths, no duplicates, bounded length. Load() goes through it too, so stored entries obey
 * the same rules.
 */
#include "TReopenList.h"

#include "TTabRules.h"
#include "common/TSettings.h"

bool TReopenList::Add(const QString& path) {
    QString plain = path;
    if (plain.startsWith(QLatin1Char('"')))
        plain.remove(0, 1);
    if (plain.endsWith(QLatin1Char('"')))
        plain.chop(1);
    // A path already listed keeps its place and does not move to the front. A lone quote is empty
    // by now and is refused.
    if (plain.isEmpty() || FEntries.contains(plain, Qt::CaseSensitive))
        return false;
    FEntries.prepend(plain);
    while (FEntries.size() > MaxEntries)
        FEntries.removeLast();
    return true;
}

bool TReopenList::Remove(const QString& path) {
    return FEntries.removeOne(path);
}

void TReopenList::Load(const TSettings& settings) {
    FEntries.clear();
    const QStringList stored = settings.ReopenFiles();
    // Each Add() prepends, so stored A, B, C are added as C, B, A and end up as A, B, C again.
    for (auto it = stored.crbegin(); it != stored.crend(); ++it)
        Add(*it);
}

void TReopenList::Save(const TSettings& settings) const {
    settings.SetReopenFiles(FEntries);
}

QString TReopenList::MenuCaption(const QString& path, const QString& albumName) {
    return TTabRules::TabCaption(path) + QStringLiteral("  -  [Album: ") + albumName +
           QStringLiteral("]");
}

QString TReopenList::MissingPhotoText(const QString& path) {
    return QStringLiteral("Photo ") + TTabRules::TabCaption(path) +
           QStringLiteral(" not found. Photo has been deleted or removed");
}
