/*
 * Sends one local file to an FTP server with a blocking libcurl call. Store() opens and measures
 * the file, builds the address with TargetUrl(), sets up a fresh curl handle and maps curl's
 * result to stored, failed or cancelled. During the transfer curl calls TransferInfo(), which
 * passes the byte counts to the caller's progress function and carries its wish to stop back to
 * curl. The error text is the state that Store() leaves for the caller.
 */
#include "TFtpUpload.h"

#include "TRegularFile.h"

#include <QFile>
#include <QUrl>
#include <cstdio>
#include <curl/curl.h>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <unistd.h>

namespace {

// Global set-up belongs to the process, not to one upload; call_once makes a second thread wait
// until the first has finished it.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct TCallbackData {
    const TFtpUpload::TProgress* Progress;
};

// A non-zero return makes curl end with CURLE_ABORTED_BY_CALLBACK, which Store() reports as
// Cancelled. An empty progress function is skipped, since calling it would throw.
int TransferInfo(void* data, curl_off_t /*downTotal*/, curl_off_t /*downNow*/, curl_off_t upTotal,
                 curl_off_t upNow) {
    const auto* callback = static_cast<TCallbackData*>(data);
    if (callback->Progress && *callback->Progress &&
        !(*callback->Progress)(static_cast<qint64>(upNow), static_cast<qint64>(upTotal)))
        return 1; // aborts the transfer
    return 0;
}

struct TCurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct TFileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};

} // namespace

TFtpUpload::TFtpUpload(TEndpoint endpoint, QString remoteFolder)
    : FEndpoint(std::move(endpoint))
    , FRemoteFolder(std::move(remoteFolder)) {}

// Folder "/srv//pics" and name "a b.jpg" give "/%2Fsrv/pics/a%20b.jpg" after the server: empty
// folder parts vanish. A slash inside the file name is encoded, so it cannot act as a separator.
QString TFtpUpload::TargetUrl(const QString& host, const QString& remoteFolder,
                              const QString& remoteName) {
    QString server = host.trimmed();
    if (server.startsWith(QLatin1String("ftp://"), Qt::CaseInsensitive))
        server = server.mid(6);
    while (server.endsWith(u'/'))
        server.chop(1);
    // "%2F" makes the first folder absolute; each part is encoded so no name can add a
    // command or a folder of its own.
    QString url = QStringLiteral("ftp://") + server + QStringLiteral("/%2F");
    for (const QString& part : remoteFolder.split(u'/', Qt::SkipEmptyParts))
        url += QString::fromLatin1(QUrl::toPercentEncoding(part)) + u'/';
    return url + QString::fromLatin1(QUrl::toPercentEncoding(remoteName));
}

TFtpUpload::TResult TFtpUpload::Store(const QString& localFile, const QString& remoteName,
                                      const TProgress& progress) {
    FErrorText.clear();
    QString reason;
    const int descriptor = TRegularFile::OpenDescriptor(localFile, O_RDONLY, reason);
    if (descriptor < 0) {
        FErrorText = reason;
        return TResult::Failed;
    }
    // From here the stream owns the descriptor and closes it. When fdopen fails, ownership has not
    // passed on, which is why the branch below closes it by hand.
    std::unique_ptr<FILE, TFileCloser> file(fdopen(descriptor, "rb"));
    if (!file) {
        ::close(descriptor);
        FErrorText = QStringLiteral("Cannot read %1").arg(localFile);
        return TResult::Failed;
    }
    // The size is found by seeking to the end; without the rewind curl would start reading there
    // and find no data.
    std::fseek(file.get(), 0, SEEK_END);
    const long size = std::ftell(file.get());
    std::rewind(file.get());

    InitCurlOnce();
    std::unique_ptr<CURL, TCurlDeleter> curl(curl_easy_init());
    if (!curl) {
        FErrorText = QStringLiteral("The transfer library could not start");
        return TResult::Failed;
    }
    const QByteArray url = TargetUrl(FEndpoint.Host, FRemoteFolder, remoteName).toUtf8();
    const QByteArray user = FEndpoint.User.toUtf8();
    const QByteArray password = FEndpoint.Password.toUtf8();
    const QByteArray caFile = QFile::encodeName(FEndpoint.CaFile);
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // Curl keeps plain pointers to this struct, the error buffer and the stream, so they have to
    // live until the transfer has returned.
    TCallbackData callbackData{&progress};
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(handle, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(handle, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(handle, CURLOPT_READDATA, file.get());
    curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
    curl_easy_setopt(handle, CURLOPT_FTP_USE_EPSV, 1L);
    // One change of folder with the whole path, instead of one for each level.
    curl_easy_setopt(handle, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
    // A missing remote folder makes the upload fail rather than being created.
    curl_easy_setopt(handle, CURLOPT_FTP_CREATE_MISSING_DIRS, 0L);
    // Explicit TLS when the server offers it; a plain server is still served.
    curl_easy_setopt(handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    curl_easy_setopt(handle, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate matches the host name; the option above checks only
    // the chain of authorities.
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
    // Less than 1 byte a second for StallSeconds ends the transfer. There is no limit on the total
    // time, so a large file on a slow line can still finish.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, StallSeconds);
    // Progress is off by default in curl; without this line TransferInfo() would not be called and
    // cancelling would have no effect.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &TransferInfo);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &callbackData);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
    // Keeps curl from using signals for its timeouts, which does not go well with several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_VERBOSE, 0L);

    const CURLcode code = curl_easy_perform(handle);
    if (code == CURLE_OK)
        return TResult::Stored;
    if (code == CURLE_ABORTED_BY_CALLBACK) {
        FErrorText = QStringLiteral("Cancelled");
        return TResult::Cancelled;
    }
    // Curl may leave the buffer empty; the general text for the code is used then.
    FErrorText = QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(code));
    return TResult::Failed;
}
