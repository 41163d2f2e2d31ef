// inhibit-standin LOG: stands in for the desktop's screensaver service on the session bus
// (org.freedesktop.ScreenSaver Inhibit/UnInhibit). Each call is appended to LOG as a line:
//   Inhibit COOKIE APPLICATION REASON      UnInhibit COOKIE      Gone COOKIE
// "Gone" when the caller left the bus without releasing (it ended or crashed), which is what
// the real services do as well. Prints "ready" once the name is taken.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusServiceWatcher>
#include <QFile>
#include <QHash>
#include <cstdio>

class TScreenSaverStandIn : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    explicit TScreenSaverStandIn(const QString& log)
        : FLog(log)
        , FWatcher(new QDBusServiceWatcher(this)) {
        FWatcher->setConnection(QDBusConnection::sessionBus());
        FWatcher->setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
        connect(FWatcher, &QDBusServiceWatcher::serviceUnregistered, this,
                [this](const QString& name) {
                    for (const uint cookie : FOwners.keys(name)) {
                        FOwners.remove(cookie);
                        Write(QStringLiteral("Gone %1").arg(cookie));
                    }
                });
    }

public slots:
    uint Inhibit(const QString& application, const QString& reason) {
        const uint cookie = ++FLast;
        FOwners.insert(cookie, message().service());
        FWatcher->addWatchedService(message().service());
        Write(QStringLiteral("Inhibit %1 %2 %3").arg(cookie).arg(application, reason));
        return cookie;
    }
    void UnInhibit(uint cookie) {
        FOwners.remove(cookie);
        Write(QStringLiteral("UnInhibit %1").arg(cookie));
    }

private:
    void Write(const QString& line) {
        QFile file(FLog);
        if (file.open(QIODevice::Append))
            file.write(line.toUtf8() + '\n');
    }
    QString FLog;
    QDBusServiceWatcher* FWatcher;
    QHash<uint, QString> FOwners;
    uint FLast = 0;
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    TScreenSaverStandIn standIn(QString::fromLocal8Bit(argv[1]));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &standIn,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver")))
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

#include "InhibitStandIn.moc"
