#pragma once

#include <QString>
#include <QStringList>

class TSettings;

// Recently closed photos, newest first. Holds at most nine entries although ten keys are
// written: the tenth key stays empty.
class TReopenList {
public:
    static constexpr int MaxEntries = 9;

    // Drops one leading and one trailing double quote; ignores empty paths and paths already
    // listed (exact comparison); inserts at the front. True when the list changed.
    bool Add(const QString& path);
    bool Remove(const QString& path);
    const QStringList& Entries() const { return FEntries; }
    bool IsEmpty() const { return FEntries.isEmpty(); }

    // [Reopen] Filename9 down to Filename0 through Add, so Filename0 ends up first.
    void Load(const TSettings& settings);
    // All ten keys; keys without an entry are written empty.
    void Save(const TSettings& settings) const;

    // "<name without extension>  -  [Album: <album>]".
    static QString MenuCaption(const QString& path, const QString& albumName);
    static QString MissingPhotoText(const QString& path);

private:
    QStringList FEntries;
};
