/*
 * Passes a message to the desktop's mail program by starting it with a command line. Send runs the
 * steps in order: find the mailto handler, clear old attachment folders, copy the attachments,
 * build the arguments for Thunderbird or xdg-email, and start the program. The argument builders
 * get a version of the message whose Attachments already name the copies. Those copies outlive the
 * call, because the started program reads them later.
 */
#include "TMailClient.h"

#include "TShell.h"
#include "TSystemPaths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// The clean-up deletes old folders in the temporary folder by this prefix alone, so nothing else
// there may use it. Folders made under a different prefix would no longer be found.
const QString AttachmentFolderPrefix = QStringLiteral("mail-");

// Thunderbird's -compose values stand in single quotes and a quote cannot be escaped
// there; a typographic apostrophe reads the same.
QString ComposeText(const QString& text) {
    QString value = text;
    value.replace(u'\'', QChar(0x2019));
    return value;
}

// A file address with the compose list's separators encoded as well, so a comma or quote in
// a name cannot split or end the list.
QString ComposeFileUrl(const QString& path) {
    // The encoded address is plain ASCII, so Latin-1 loses nothing. Commas and apostrophes are
    // legal in a URL path and toEncoded leaves them: "a,b.jpg" only becomes "a%2Cb.jpg" through
    // the replacements below.
    QString url = QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded());
    url.replace(u',', QStringLiteral("%2C"));
    url.replace(u'\'', QStringLiteral("%27"));
    return url;
}

} // namespace

QString TMailClient::DefaultClient() {
    QByteArray output;
    if (!TShell::RunAndCapture(QStringLiteral("xdg-mime"),
                               {QStringLiteral("query"), QStringLiteral("default"),
                                QStringLiteral("x-scheme-handler/mailto")},
                               output, 10000))
        return QString();
    return QString::fromUtf8(output).trimmed();
}

bool TMailClient::IsThunderbird(const QString& desktopEntry) {
    // A substring is looked for, not the whole name, so an entry such as
    // "org.mozilla.Thunderbird.desktop" matches too.
    const QString name = desktopEntry.toLower();
    return name.contains(QStringLiteral("thunderbird")) || name.contains(QStringLiteral("icedove"));
}

QStringList TMailClient::ThunderbirdArguments(const TMessage& message) {
    QStringList fields;
    // Both placeholders are filled by one arg call, so a "%1" or "%2" typed in the subject or body
    // stays plain text.
    const auto add = [&](const char* key, const QString& value) {
        if (!value.isEmpty())
            fields << QStringLiteral("%1='%2'").arg(QLatin1String(key), ComposeText(value));
    };
    add("to", message.Recipients.join(u','));
    add("cc", message.CopyTo.join(u','));
    add("bcc", message.BlindCopyTo.join(u','));
    add("subject", message.Subject);
    add("body", message.Body);
    QStringList urls;
    for (const QString& file : message.Attachments)
        urls << ComposeFileUrl(file);
    if (!urls.isEmpty())
        fields << QStringLiteral("attachment='%1'").arg(urls.join(u','));
    // All fields travel as a single argument after -compose, for example subject='Hi',body='See
    // photo'.
    return {QStringLiteral("-compose"), fields.join(u',')};
}

// Each value is an argument of its own, so quotes and commas in it need no treatment here, unlike
// in ThunderbirdArguments.
QStringList TMailClient::XdgEmailArguments(const TMessage& message) {
    QStringList arguments;
    if (!message.Subject.isEmpty())
        arguments << QStringLiteral("--subject") << message.Subject;
    if (!message.Body.isEmpty())
        arguments << QStringLiteral("--body") << message.Body;
    for (const QString& address : message.CopyTo)
        arguments << QStringLiteral("--cc") << address;
    for (const QString& address : message.BlindCopyTo)
        arguments << QStringLiteral("--bcc") << address;
    for (const QString& file : message.Attachments)
        arguments << QStringLiteral("--attach") << file;
    // "--" would be taken for an address; recipients cannot start with "-" anyway.
    for (const QString& address : message.Recipients)
        if (!address.startsWith(u'-'))
            arguments << address;
    return arguments;
}

void TMailClient::RemoveOldAttachmentFolders(qint64 olderThanSeconds) {
    const QDir temp(TSystemPaths::TempFolder());
    const QDateTime limit = QDateTime::currentDateTimeUtc().addSecs(-olderThanSeconds);
    // Links are skipped because removeRecursively would delete the contents of the folder they
    // point to.
    for (const QFileInfo& folder :
         temp.entryInfoList({AttachmentFolderPrefix + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot))
        if (!folder.isSymLink() && folder.lastModified().toUTC() < limit)
            QDir(folder.absoluteFilePath()).removeRecursively();
}

// files and copies must be different lists, since copies is cleared before files is read. An empty
// files succeeds without making a folder; after a failure copies is empty.
bool TMailClient::CopyAttachments(const QStringList& files, QStringList& copies, QString& reason) {
    copies.clear();
    if (files.isEmpty())
        return true;
    QTemporaryDir folder(QDir(TSystemPaths::TempFolder())
                             .filePath(AttachmentFolderPrefix + QStringLiteral("XXXXXX")));
    if (!folder.isValid()) {
        reason = folder.errorString();
        return false;
    }
    // Otherwise the folder would vanish when this function returns, before the mail client has
    // read it. The failure branch below therefore has to remove it itself.
    folder.setAutoRemove(false);
    for (qsizetype i = 0; i < files.size(); ++i) {
        // Each file in its own sub-folder: two photos of the same name keep their names.
        const QString sub = QDir(folder.path()).filePath(QString::number(i + 1));
        const QString copy = QDir(sub).filePath(QFileInfo(files[i]).fileName());
        QFile source(files[i]);
        if (!QDir().mkpath(sub) || !source.copy(copy)) {
            reason = QStringLiteral("%1: %2").arg(files[i], source.errorString());
            QDir(folder.path()).removeRecursively();
            copies.clear();
            return false;
        }
        copies << copy;
    }
    return true;
}

TMailClient::TResult TMailClient::Send(const TMessage& message) {
    const QString client = DefaultClient();
    if (client.isEmpty())
        return mrNoClient;
    // Placed after the client check, so without a mail client no folder is removed or made.
    RemoveOldAttachmentFolders();
    TMessage sent = message;
    QString reason;
    if (!CopyAttachments(message.Attachments, sent.Attachments, reason))
        return mrFailed;
    const bool started =
        IsThunderbird(client)
            ? TShell::StartProgram(QStringLiteral("thunderbird"), ThunderbirdArguments(sent))
            : TShell::StartProgram(QStringLiteral("xdg-email"), XdgEmailArguments(sent));
    // Handed over means that the program was started; whether the user sends the message is not
    // known here. After a failed start the copies stay until a later clean-up.
    return started ? mrHandedOver : mrFailed;
}
