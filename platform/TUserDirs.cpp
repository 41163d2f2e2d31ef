/*
 * Finds a user's named folder by reading user-dirs.dirs as plain text. Folder locates and reads
 * the file and passes its text to Parse, which touches no file itself. An empty result from Parse,
 * or a file that cannot be read, makes Folder use the fallback under the home folder.
 */
#include "TUserDirs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// Folder reads no further than this, so entries beyond the first 64 KiB are not seen.
constexpr qint64 MaxFileSize = 64 * 1024;

QString ConfigFolder() {
    const QString value = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return value;
    return QDir::homePath() + QStringLiteral("/.config");
}

} // namespace

QString TUserDirs::Parse(const QString& text, const QString& name, const QString& home) {
    const QString prefix = QStringLiteral("XDG_") + name + QStringLiteral("_DIR=");
    QString found;
    for (const QString& raw : text.split(u'\n')) {
        const QString line = raw.trimmed();
        if (!line.startsWith(prefix))
            continue;
        const QString quoted = line.mid(prefix.size());
        // The size test matters for a lone quote, which would pass as both the opening and the
        // closing one.
        if (quoted.size() < 2 || !quoted.startsWith(u'"') || !quoted.endsWith(u'"'))
            continue;
        QString value;
        const QString inner = quoted.mid(1, quoted.size() - 2);
        for (qsizetype i = 0; i < inner.size(); ++i) {
            // A backslash is dropped and the character after it kept, so a\"b gives a"b; a single
            // one at the very end stays.
            if (inner[i] == u'\\' && i + 1 < inner.size())
                ++i;
            value.append(inner[i]);
        }
        // With home "/home/u", "$HOME/My Pics" loses its first 5 characters and becomes
        // "/home/u/My Pics". A relative value matches no branch and leaves an earlier find in
        // place.
        if (value == QLatin1String("$HOME"))
            found = home;
        else if (value.startsWith(QLatin1String("$HOME/")))
            found = home + value.mid(5);
        else if (value.startsWith(u'/'))
            found = value;
        // Later lines win, as when the shell reads the file.
    }
    return found.isEmpty() ? QString() : QDir::cleanPath(found);
}

QString TUserDirs::Folder(const QString& name, const QString& fallback) {
    const QString path = ConfigFolder() + QStringLiteral("/user-dirs.dirs");
    QFile file(path);
    QString folder;
    if (QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly))
        folder = Parse(QString::fromUtf8(file.read(MaxFileSize)), name, QDir::homePath());
    return folder.isEmpty() ? QDir::homePath() + u'/' + fallback : folder;
}
