#include "TWindowPresence.h"

#include "TSystemPaths.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace {
constexpr int ConnectTimeoutMs = 500;
} // namespace

QString TWindowPresence::SocketPath(const QString& windowClass) {
    return TSystemPaths::TempFolder() + QStringLiteral("/window-") + windowClass;
}

bool TWindowPresence::Exists(const QString& windowClass) {
    QLocalSocket socket;
    socket.connectToServer(SocketPath(windowClass));
    const bool answered = socket.waitForConnected(ConnectTimeoutMs);
    socket.abort();
    return answered;
}

TWindowPresence::TWindowPresence(const QString& windowClass)
    : FServer(new QLocalServer) {
    const QString path = SocketPath(windowClass);
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!FServer->listen(path) && !Exists(windowClass)) {
        // A socket file left behind by a program that did not end normally.
        QLocalServer::removeServer(path);
        FServer->listen(path);
    }
    // Callers only ask whether we are there; a connection is dropped at once.
    QObject::connect(FServer, &QLocalServer::newConnection, FServer, [server = FServer] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            socket->abort();
            socket->deleteLater();
        }
    });
}

TWindowPresence::~TWindowPresence() {
    delete FServer; // closes and removes the socket file
}

bool TWindowPresence::Holding() const {
    return FServer->isListening();
}
