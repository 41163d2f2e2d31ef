#pragma once

#include <QString>
#include <QStringList>

// Hands a message with attachments to the user's mail client, which shows its compose
// window: the desktop's default for mailto; Thunderbird through its -compose command line,
// any other through xdg-email. The attachments go as copies in a private folder of the
// suite's temporary folder, left there for the client to read whenever it sends (folders
// older than two days are removed by a later send).
class TMailClient {
public:
    struct TMessage {
        QString Subject;
        QString Body;
        QStringList Recipients;
        QStringList CopyTo;
        QStringList BlindCopyTo;
        QStringList Attachments; // full paths
    };
    enum TResult { mrHandedOver = 0, mrNoClient = 1, mrFailed = 2 };

    // The desktop entry that handles mailto ("thunderbird.desktop"); empty when none.
    static QString DefaultClient();
    static TResult Send(const TMessage& message);

    // Command lines, for the client and attachment paths given.
    static QStringList ThunderbirdArguments(const TMessage& message);
    static QStringList XdgEmailArguments(const TMessage& message);
    static bool IsThunderbird(const QString& desktopEntry);

    // Copies the files into a fresh private folder, keeping their names; false with the
    // reason when a file cannot be copied.
    static bool CopyAttachments(const QStringList& files, QStringList& copies, QString& reason);
    static void RemoveOldAttachmentFolders(qint64 olderThanSeconds = 2 * 24 * 3600);
};
