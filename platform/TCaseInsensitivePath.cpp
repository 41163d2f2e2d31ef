/*
 * Finds files on a case-sensitive file system under names whose case may differ. Resolve walks a
 * path part by part and swaps each missing part for an existing name that differs only in case;
 * MatchingFiles resolves its folder that way and then filters one listing by the masks.
 */
#include "TCaseInsensitivePath.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <vector>

QString TCaseInsensitivePath::Resolve(const QString& path) {
    if (path.isEmpty() || QFileInfo::exists(path))
        return path; // the common case costs one look-up
    const QStringList parts = path.split(u'/');
    QString resolved;
    // A leading "/" gives an empty first part; relative paths start from the working folder.
    QString folder = path.startsWith(u'/') ? QStringLiteral("/") : QStringLiteral(".");
    // Two strings grow together: resolved keeps the caller's form for the result, folder is the
    // place to look. With /data/Album1 on disk, "/Data/album1" goes from "" to "/data" to
    // "/data/Album1".
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QString part = parts[i];
        // Empty parts and dots pass unchanged; the listing leaves dots out and could not match
        // them.
        if (!part.isEmpty() && part != QLatin1String(".") && part != QLatin1String("..")) {
            const QString exact = folder + u'/' + part;
            if (!QFileInfo::exists(exact)) {
                const QStringList names = QDir(folder).entryList(
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDir::Name);
                qsizetype match = -1;
                // If several names differ only in case, the first in the sorted listing wins.
                for (qsizetype n = 0; n < names.size() && match < 0; ++n)
                    if (names[n].compare(part, Qt::CaseInsensitive) == 0)
                        match = n;
                if (match < 0) {
                    // Nothing by that name: the caller's spelling stays for the rest.
                    QStringList rest = parts.mid(i);
                    return (i == 0 ? QString() : resolved + u'/') + rest.join(u'/');
                }
                part = names[match];
            }
        }
        resolved = i == 0 ? part : resolved + u'/' + part;
        folder = i == 0 && part.isEmpty() ? QStringLiteral("/") : folder + u'/' + part;
    }
    return resolved;
}

QStringList TCaseInsensitivePath::MatchingFiles(const QString& folder, const QString& mask) {
    return MatchingFiles(folder, QStringList{mask});
}

QStringList TCaseInsensitivePath::MatchingFiles(const QString& folder, const QStringList& masks) {
    if (masks.isEmpty())
        return {};
    std::vector<QRegularExpression> patterns;
    for (const QString& mask : masks) {
        // "*.*" means every file on Windows, also names without a full stop.
        const QString pattern = mask == QLatin1String("*.*") ? QStringLiteral("*") : mask;
        // The resulting expression is anchored, so a mask must fit the whole name.
        patterns.emplace_back(QRegularExpression::wildcardToRegularExpression(pattern),
                              QRegularExpression::CaseInsensitiveOption);
    }
    QStringList files;
    const QStringList names =
        QDir(Resolve(folder)).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names)
        for (const QRegularExpression& pattern : patterns)
            if (pattern.match(name).hasMatch()) {
                files.append(name);
                // Stops at the first fitting mask, so a file that fits two is listed once.
                break;
            }
    return files;
}
