/*
 * Asks the session bus to hold off the screensaver and gives the hold back on Release or
 * destruction. The cookie from the Inhibit reply is what UnInhibit sends, and FHeld tells whether
 * there is one to give back.
 */
#include "TScreenSaverInhibitor.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace {

QDBusMessage Call(const QString& method, const QVariantList& arguments) {
    QDBusMessage message =
        QDBusMessage::createMethodCall(QString::fromLatin1(TScreenSaverInhibitor::Service),
                                       QString::fromLatin1(TScreenSaverInhibitor::Path),
                                       QString::fromLatin1(TScreenSaverInhibitor::Service), method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().call(message, QDBus::Block,
                                              TScreenSaverInhibitor::CallTimeoutMs);
}

} // namespace

TScreenSaverInhibitor::TScreenSaverInhibitor(QString applicationName)
    : FApplicationName(std::move(applicationName)) {}

TScreenSaverInhibitor::~TScreenSaverInhibitor() {
    Release();
}

void TScreenSaverInhibitor::Inhibit(const QString& reason) {
    if (FHeld || !QDBusConnection::sessionBus().isConnected())
        return;
    const QDBusMessage reply = Call(QStringLiteral("Inhibit"), {FApplicationName, reason});
    // Errors and timeouts also arrive as a message, so the type has to be checked before the
    // cookie is read.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1)
        return;
    bool ok = false;
    FCookie = reply.arguments().constFirst().toUInt(&ok);
    FHeld = ok;
}

void TScreenSaverInhibitor::Release() {
    if (!FHeld)
        return;
    // Cleared before the call and whatever its outcome, so the destructor does not send the same
    // cookie again.
    FHeld = false;
    Call(QStringLiteral("UnInhibit"), {FCookie});
}
