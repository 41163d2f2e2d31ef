#include "TShell.h"

#include <QProcess>

namespace {

bool Run(const QString& program, const QStringList& arguments, QByteArray* output, int timeoutMs) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    if (!output)
        process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(timeoutMs))
        return false;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput().left(TShell::MaxOutput);
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

bool TShell::OpenDocument(const QString& target) {
    if (target.isEmpty())
        return false;
    const QString argument = target.startsWith(u'-') ? QStringLiteral("./") + target : target;
    return QProcess::startDetached(QStringLiteral("xdg-open"), {argument});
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
    output.clear();
    return Run(program, arguments, &output, timeoutMs);
}
