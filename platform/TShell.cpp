/*
 * Starts other programs through QProcess in three ways. Run blocks on a local process and judges
 * its exit, the detached starts tell only whether the program could be launched, and OpenDocument
 * with a callback returns while a heap-allocated process reports through the event loop.
 */
#include "TShell.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

// The limit applies to the start and to the finish separately, so with 30000 a call may wait about
// 60 seconds before it gives up.
bool Run(const QString& program, const QStringList& arguments, QByteArray* output, int timeoutMs) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // A child that reads its input gets end of file instead of waiting for someone to type.
    process.setStandardInputFile(QProcess::nullDevice());
    if (!output)
        process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(timeoutMs))
        return false;
    if (!process.waitForFinished(timeoutMs)) {
        // kill only sends the signal; the short wait lets the child end before process goes out of
        // scope.
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput().left(TShell::MaxOutput);
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

namespace {
// "-a.html" becomes "./-a.html", while "/tmp/a.html" and web addresses pass unchanged.
QString OpenerArgument(const QString& target) {
    return target.startsWith(u'-') ? QStringLiteral("./") + target : target;
}
} // namespace

bool TShell::OpenDocument(const QString& target) {
    if (target.isEmpty())
        return false;
    // True means that xdg-open was started, not that it could open the target.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {OpenerArgument(target)});
}

void TShell::OpenDocument(const QString& target, std::function<void()> onFailure) {
    if (target.isEmpty()) {
        onFailure();
        return;
    }
    // Not detached: only the opener's exit status tells whether the desktop could open it.
    // An opener that keeps running (a browser started in the foreground) reports nothing.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(QStringLiteral("xdg-open"));
    process->setArguments({OpenerArgument(target)});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [process, onFailure](int exitCode, QProcess::ExitStatus status) {
                         // Deleted later because this runs inside a signal of the very object
                         // being deleted.
                         process->deleteLater();
                         if (status != QProcess::NormalExit || exitCode != 0)
                             onFailure();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, onFailure](QProcess::ProcessError error) {
                         // A crash raises both errorOccurred and finished, whereas a failed start
                         // raises only errorOccurred. Letting just FailedToStart through here
                         // keeps onFailure from running twice.
                         if (error != QProcess::FailedToStart)
                             return;
                         process->deleteLater();
                         onFailure();
                     });
    process->start();
}

bool TShell::StartProgram(const QString& program, const QStringList& arguments,
                          const QString& workingFolder) {
    return QProcess::startDetached(program, arguments, workingFolder);
}

bool TShell::RunAndWait(const QString& program, const QStringList& arguments, int timeoutMs) {
    return Run(program, arguments, nullptr, timeoutMs);
}

bool TShell::RunAndCapture(const QString& program, const QStringList& arguments, QByteArray& output,
                           int timeoutMs) {
    // Cleared first, so a failed start or a timeout leaves no old content behind.
    output.clear();
    return Run(program, arguments, &output, timeoutMs);
}
