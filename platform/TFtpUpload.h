#pragma once

#include <QString>
#include <functional>

// Stores one file on an FTP server through libcurl: passive mode, log-in, change to an
// absolute folder, store (replacing), disconnect. Explicit TLS is used when the server offers
// it, and the server's certificate and name are then verified: a server the client does not
// trust is refused, never used without TLS. Runs on the calling thread; meant for a worker thread.
// The user name and password never appear in the URL, in ErrorText or anywhere else that could be
// shown or logged.
class TFtpUpload {
public:
    enum class TResult { Stored, Failed, Cancelled };

    struct TEndpoint {
        QString Host; // "host" or "host:port"; an "ftp://" in front is accepted
        QString User;
        QString Password;
        // Certificate authorities (PEM) the server's TLS certificate must chain to; empty:
        // the system's. The peer is always verified.
        QString CaFile;
    };

    // sent and total in bytes; returning false cancels the transfer.
    using TProgress = std::function<bool(qint64 sent, qint64 total)>;

    TFtpUpload(TEndpoint endpoint, QString remoteFolder);

    TResult Store(const QString& localFile, const QString& remoteName, const TProgress& progress);
    // Why the last Store failed (libcurl's reason, without credentials).
    const QString& ErrorText() const { return FErrorText; }

    // The URL Store uses: the folder is taken from the server's root, not the login folder.
    static QString TargetUrl(const QString& host, const QString& remoteFolder,
                             const QString& remoteName);

    static constexpr long ConnectTimeoutSeconds = 30;
    // A transfer that moves less than a byte a second for this long counts as broken.
    static constexpr long StallSeconds = 60;

private:
    TEndpoint FEndpoint;
    QString FRemoteFolder;
    QString FErrorText;
};
