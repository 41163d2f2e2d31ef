/*
 * Turns typed text into a full file name and decides whether it may be saved, needs a question or
 * is refused. Check fills in the name first and then returns the first verdict that applies, so a
 * forbidden path is refused before the disk is touched.
 */
#include "TSaveNameRules.h"

#include "PathRoutines.h"

#include <QFileInfo>

QString TSaveNameRules::ForceExtension(const QString& name, const QString& extension) {
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Dots in folder names don't count: "a.b/photo" has its slash at 3 and its dot at 1, so ".JPG"
    // is appended, while "a.b.png" becomes "a.b.JPG".
    if (dot > slash)
        return name.left(dot) + extension;
    return name + extension;
}

bool TSaveNameRules::HasPathSeparator(const QString& text) {
    return text.contains(QLatin1Char('/')) || text.contains(QLatin1Char('\\'));
}

QString TSaveNameRules::FullName(const QString& typed) const {
    QString name = typed.trimmed();
    if (!Extension.isEmpty())
        name = ForceExtension(name, Extension);
    if (!name.contains(QLatin1Char('/')))
        name = Folder + name;
    return name;
}

TSaveNameRules::TVerdict TSaveNameRules::Check(const QString& typed, QString& fileName) const {
    fileName = FullName(typed);
    if (HasPathSeparator(typed) && !AllowPath)
        return svPathRefused;
    // CanCreateFile also refuses an existing folder of that name.
    if (CheckWritable && !CanCreateFile(fileName))
        return svNotWritable;
    if (ConfirmOverwrite) {
        const QString bareName = QFileInfo(fileName).completeBaseName();
        // The proposed name is replaced without a question, in any letter case: "Beach" matches
        // "beach.jpg".
        if (StartName.toUpper() != bareName.toUpper() && QFileInfo::exists(fileName))
            return svAskOverwrite;
    }
    return svAccept;
}
