/*
 * Hands one message with attachments to the user's mail client. SendMail copies the prepared
 * fields into a TMailClient message, sends it, calls the handler that fits the result and returns
 * that same result.
 */
#include "TMapiControl.h"

#include "albums/PhotoListText.h"
#include "platform/TMailClient.h"

#include <QFileInfo>
#include <QGuiApplication>

const QString TMapiControl::SlideshowBody = QStringLiteral(
    "Hello,\n\nAttached is a slideshow made with Kwinto. To view it you need the slideshow "
    "player slydra, which comes free with the Kwinto photo suite from Tolvar Software "
    "(https://www.tolvar.example/slydra).\n");

TMapiControl::TMapiControl(QObject* owner)
    : QObject(owner) {}

// completeBaseName cuts only the last extension: "/tmp/Summer.2004.exe" gives "Slideshow
// Summer.2004".
QString TMapiControl::SlideshowSubject(const QString& slideshowFile) {
    return QStringLiteral("Slideshow") + u' ' + QFileInfo(slideshowFile).completeBaseName();
}

QStringList TMapiControl::PhotoAttachments(const QString& photoListText) {
    return SplitPhotoList(photoListText);
}

int TMapiControl::SendMail() {
    // Rebuilt at each send, so the names match the current attachments and do not pile up.
    FDisplayFileName.clear();
    for (const QString& file : FAttachedFiles)
        FDisplayFileName << QFileInfo(file).fileName();
    TMailClient::TMessage message;
    message.Subject = FSubject;
    message.Body = FBody;
    message.Recipients = FRecipients;
    message.CopyTo = FCopyTo;
    message.BlindCopyTo = FBlindCopyTo;
    message.Attachments = FAttachedFiles;
    // Callers show the busy cursor while preparing; the compose window wants the normal one.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
        QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    const int result = TMailClient::Send(message);
    if (result == TMailClient::mrHandedOver) {
        // Handlers are optional, and calling an empty std::function would throw, so each one is
        // tested first.
        if (FOnSuccess)
            FOnSuccess(*this);
    } else if (result == TMailClient::mrNoClient) {
        if (FOnUserAbort)
            FOnUserAbort(*this);
    } else if (FOnMapiError) {
        // Any result other than the two above arrives here, and the handler gets the same code
        // that the caller receives.
        FOnMapiError(*this, result);
    }
    return result;
}
