/*
 * Keeps a list of folders, most recent first, without empty entries.
 */
#include "TLocationHistory.h"

TLocationHistory::TLocationHistory(QStringList entries)
    : FEntries(std::move(entries)) {
    FEntries.removeAll(QString());
}

void TLocationHistory::PutFirst(const QString& folder) {
    FEntries.removeAll(folder);
    // With 21 entries the 20th goes, the oldest becomes 20th, and the new head makes 21 again.
    while (FEntries.size() > DropPosition)
        FEntries.removeAt(DropPosition - 1);
    FEntries.prepend(folder);
}

QStringList TLocationHistory::Saved() const {
    return FEntries.mid(0, MaxSaved);
}
