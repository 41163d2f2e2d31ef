#pragma once

#include <QString>
#include <QStringList>

// The folders of the import browser's location box, most recent first. An import puts its
// folder at the head; the list never grows past 21, and the entry that makes room is always
// the one at position 20, so the oldest entry of all stays last.
class TLocationHistory {
public:
    static constexpr int MaxSaved = 21;
    static constexpr int DropPosition = 20; // counted from 1

    TLocationHistory() = default;
    explicit TLocationHistory(QStringList entries);

    const QStringList& Entries() const { return FEntries; }
    // Removes folder when present, makes room at position 20, inserts folder first.
    void PutFirst(const QString& folder);
    // The first 21 entries, as they are stored.
    QStringList Saved() const;

private:
    QStringList FEntries;
};
