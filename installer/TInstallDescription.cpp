/*
 * Turns the medium's Install.ini into a plain description object. Read passes both
 * semicolon-separated folder lists through SplitPositions, so they leave here with the same fixed
 * length and can be paired by index.
 */
#include "TInstallDescription.h"

#include "platform/TCaseInsensitivePath.h"
#include "platform/TIniFile.h"

namespace {

QStringList SplitPositions(const QString& list) {
    QStringList entries = list.split(u';');
    if (list.isEmpty())
        entries.clear();
    while (entries.size() > TInstallDescription::Positions)
        entries.removeLast();
    // Empty entries between semicolons hold their place, since position carries meaning: "a;;c"
    // gives "a", "", "c" and then four more empty entries to make seven.
    while (entries.size() < TInstallDescription::Positions)
        entries.append(QString());
    for (QString& entry : entries)
        entry = entry.trimmed();
    return entries;
}

} // namespace

TInstallDescription TInstallDescription::Read(const QString& startFolder) {
    const TIniFile ini(TCaseInsensitivePath::Resolve(startFolder + u'/' + QLatin1String(FileName)));
    TInstallDescription description;
    description.LogoFile = ini.ReadString(QStringLiteral("logo"), QStringLiteral("filename"));
    description.Company = ini.ReadString(QStringLiteral("logo"), QStringLiteral("company"));
    description.InstallName = ini.ReadString(QStringLiteral("program"), QStringLiteral("name"));
    description.SourceFolders =
        SplitPositions(ini.ReadString(QStringLiteral("install"), QStringLiteral("source")));
    description.DestinationFolders =
        SplitPositions(ini.ReadString(QStringLiteral("install"), QStringLiteral("destination")));
    return description;
}
