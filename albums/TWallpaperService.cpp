/*
 * Reads the upload account from a section of the settings file, tells whether it is complete
 * enough to use, and builds the address of the page where an uploaded picture is delivered.
 */
#include "TWallpaperService.h"

#include "common/IniRoutines.h"

#include <QUrl>
#include <QUrlQuery>

TWallpaperService TWallpaperService::Read(const QString& settingsFile) {
    const QString section = QString::fromLatin1(Section);
    TWallpaperService service;
    service.Host = IniReadString(settingsFile, section, QStringLiteral("Host")).trimmed();
    // User and password are taken as they are read, without trimming, since a blank can be part of
    // them.
    service.User = IniReadString(settingsFile, section, QStringLiteral("User"));
    service.Password = IniReadString(settingsFile, section, QStringLiteral("Password"));
    service.PageHost = IniReadString(settingsFile, section, QStringLiteral("PageHost")).trimmed();
    service.CaFile = IniReadString(settingsFile, section, QStringLiteral("CaFile")).trimmed();
    return service;
}

// PageHost and CaFile are left out of the test because both have a default.
bool TWallpaperService::Configured() const {
    return !Host.isEmpty() && !User.isEmpty() && !Password.isEmpty();
}

QString TWallpaperService::DeliveryPage(const QString& uploadName) const {
    QString host = PageHost;
    if (host.isEmpty()) {
        // The FTP host without scheme and port.
        host = Host;
        if (host.startsWith(QLatin1String("ftp://"), Qt::CaseInsensitive))
            host = host.mid(6);
        host = host.section(u'/', 0, 0).section(u':', 0, 0);
    }
    QUrl page;
    page.setScheme(QStringLiteral("http"));
    page.setHost(host);
    page.setPath(QStringLiteral("/buy/"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("prodID"), QStringLiteral("29484"));
    query.addQueryItem(QStringLiteral("pushproduct"), QStringLiteral("1"));
    query.addQueryItem(QStringLiteral("picName"), uploadName);
    page.setQuery(query);
    return page.toString(QUrl::FullyEncoded);
}
