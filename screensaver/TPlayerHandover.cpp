/*
 * Runs the slideshow player as a child process whose life is tied to ours in both directions: its
 * end quits our event loop, and our close or destruction ends it.
 */
#include "TPlayerHandover.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

TPlayerHandover::TPlayerHandover(const QString& program, const QString& slideshow, quint64 window)
    : FPlayer(new QProcess(this)) {
    FPlayer->setProgram(program);
    FPlayer->setArguments(
        {slideshow, QStringLiteral("S"), QStringLiteral("--window-id"), QString::number(window)});
    FPlayer->setWorkingDirectory(QFileInfo(program).absolutePath());
    FPlayer->setProcessChannelMode(QProcess::ForwardedChannels);
    connect(FPlayer, &QProcess::finished, qApp, &QCoreApplication::quit);
}

TPlayerHandover::~TPlayerHandover() {
    EndPlayer();
}

bool TPlayerHandover::Start() {
    FPlayer->start();
    // Blocks for at most five seconds; false means the player did not start.
    return FPlayer->waitForStarted(5000);
}

void TPlayerHandover::EndPlayer() {
    // Makes a second call harmless, as closeEvent and then the destructor both come here.
    if (FPlayer->state() == QProcess::NotRunning)
        return;
    FPlayer->terminate();
    if (!FPlayer->waitForFinished(EndMs)) {
        FPlayer->kill();
        FPlayer->waitForFinished(EndMs);
    }
}

void TPlayerHandover::closeEvent(QCloseEvent* event) {
    EndPlayer();
    event->accept();
    QCoreApplication::quit();
}
