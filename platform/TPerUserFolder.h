#pragma once

#include <QString>

// Where a program keeps the files the design puts beside it (its settings) when that folder
// cannot take them: a program installed by the system (under /usr or /opt) or in a folder the
// user may not write uses "<XDG data>/Tolvar software/<product>" instead, made on first use.
// A program run from a build or from its own writable folder keeps them beside itself.
class TPerUserFolder {
public:
    // programFolder without trailing "/"; the answer has none either.
    static QString For(const QString& programFolder, const QString& product);
    static bool IsSystemInstallFolder(const QString& folder);
};
