/*
 * Sets the desktop background by running the command-line tool of the desktop in use. Apply passes
 * the desktop text to DesktopOf and picks the command from its answer: gsettings for GNOME, MATE
 * and Cinnamon, a Plasma tool for KDE, xfconf-query for Xfce, and feh for anything else. The
 * result tells whether the command that counts succeeded.
 */
#include "TDesktopWallpaper.h"

#include "TShell.h"

#include <QStringList>
#include <QUrl>

namespace {

// gsettings reads the value as GVariant text, so it is quoted first; a bare path with an
// apostrophe or a space would not parse as a string.
bool GSettingsSet(const QString& schema, const QString& key, const QString& value) {
    return TShell::RunAndWait(
        QStringLiteral("gsettings"),
        {QStringLiteral("set"), schema, key, TDesktopWallpaper::GVariantString(value)});
}

QString FileUri(const QString& path) {
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

// Xfce keeps a picture property per monitor and workspace, so the channel is listed and each
// property ending in "/last-image" gets the path.
bool ApplyXfce(const QString& path) {
    const QString channel = QStringLiteral("xfce4-desktop");
    QByteArray listing;
    if (!TShell::RunAndCapture(QStringLiteral("xfconf-query"),
                               {QStringLiteral("-c"), channel, QStringLiteral("-l")}, listing))
        return false;
    QStringList properties;
    for (const QByteArray& line : listing.split('\n')) {
        const QString property = QString::fromUtf8(line).trimmed();
        if (property.startsWith(u'/') && property.endsWith(QLatin1String("/last-image")))
            properties.append(property);
    }
    if (properties.isEmpty()) {
        // A desktop that never had a picture: create the first monitor's property.
        return TShell::RunAndWait(
            QStringLiteral("xfconf-query"),
            {QStringLiteral("-c"), channel, QStringLiteral("-p"),
             QStringLiteral("/backdrop/screen0/monitor0/workspace0/last-image"),
             QStringLiteral("-n"), QStringLiteral("-t"), QStringLiteral("string"),
             QStringLiteral("-s"), path});
    }
    bool done = true;
    // The command stands before "&& done" so that it runs for every property even after one has
    // failed; the other way round, the first failure would skip the rest. One failure still makes
    // the result false.
    for (const QString& property : properties)
        done = TShell::RunAndWait(QStringLiteral("xfconf-query"),
                                  {QStringLiteral("-c"), channel, QStringLiteral("-p"), property,
                                   QStringLiteral("-s"), path}) &&
               done;
    return done;
}

} // namespace

// The text is a colon-separated list such as "ubuntu:GNOME". Unknown names are passed over and the
// first known one decides, whatever its case, so this example gives Gnome; an empty text gives
// Other.
TDesktopWallpaper::TDesktop TDesktopWallpaper::DesktopOf(const QString& currentDesktop) {
    for (const QString& name : currentDesktop.split(u':', Qt::SkipEmptyParts)) {
        const QString upper = name.trimmed().toUpper();
        if (upper == QLatin1String("GNOME") || upper == QLatin1String("UNITY"))
            return TDesktop::Gnome;
        if (upper == QLatin1String("KDE"))
            return TDesktop::Kde;
        if (upper == QLatin1String("XFCE"))
            return TDesktop::Xfce;
        if (upper == QLatin1String("MATE"))
            return TDesktop::Mate;
        if (upper == QLatin1String("X-CINNAMON") || upper == QLatin1String("CINNAMON"))
            return TDesktop::Cinnamon;
    }
    return TDesktop::Other;
}

// Wraps the text in single quotes and puts a backslash before each quote or backslash inside: it's
// becomes 'it\'s'. Unescaped, the inner quote would end the string early.
QString TDesktopWallpaper::GVariantString(const QString& text) {
    QString quoted = QStringLiteral("'");
    for (const QChar c : text) {
        if (c == u'\\' || c == u'\'')
            quoted += u'\\';
        quoted += c;
    }
    return quoted + u'\'';
}

bool TDesktopWallpaper::Apply(const QString& imagePath, const QString& currentDesktop) {
    switch (DesktopOf(currentDesktop)) {
    case TDesktop::Gnome: {
        const QString schema = QStringLiteral("org.gnome.desktop.background");
        const QString uri = FileUri(imagePath);
        const bool light = GSettingsSet(schema, QStringLiteral("picture-uri"), uri);
        // Older GNOME has no dark variant; the light one is what counts.
        GSettingsSet(schema, QStringLiteral("picture-uri-dark"), uri);
        return light;
    }
    case TDesktop::Kde:
        return TShell::RunAndWait(QStringLiteral("plasma-apply-wallpaperimage"), {imagePath});
    case TDesktop::Xfce:
        return ApplyXfce(imagePath);
    case TDesktop::Mate:
        // MATE's key takes a plain file path, where the GNOME and Cinnamon keys take a URI.
        return GSettingsSet(QStringLiteral("org.mate.background"),
                            QStringLiteral("picture-filename"), imagePath);
    case TDesktop::Cinnamon:
        return GSettingsSet(QStringLiteral("org.cinnamon.desktop.background"),
                            QStringLiteral("picture-uri"), FileUri(imagePath));
    case TDesktop::Other:
        break;
    }
    // Reached only for Other, since the remaining cases return inside the switch.
    return TShell::RunAndWait(QStringLiteral("feh"), {QStringLiteral("--bg-fill"), imagePath});
}
