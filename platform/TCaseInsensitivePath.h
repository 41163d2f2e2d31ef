#pragma once

#include <QString>
#include <QStringList>

// Names the suite builds itself ("Album1", "DiaJOLIQ.ini", "Photoinfo.ini") are matched
// against what exists without case, component by component, an exact match first. A
// component that does not exist (and everything after it) is kept as given, so new files get
// the spelling of the caller.
class TCaseInsensitivePath {
public:
    static QString Resolve(const QString& path);
    // Names (without folder) of the files of a folder matching a mask such as "*.QXV" without
    // case, sorted by name; "*.*" matches every file, also names without a full stop.
    static QStringList MatchingFiles(const QString& folder, const QString& mask);
    // Files matching any of the masks; the folder is listed once.
    static QStringList MatchingFiles(const QString& folder, const QStringList& masks);
};
