/*
 * Writes small shell scripts that log how they were called, and reads that log back. The
 * constructor makes the script folder the whole PATH, Add places a script in it, and each run
 * appends one line to the shared record file. Calls parses that file, and the waiting methods poll
 * for programs that run detached.
 */
#include "TCommandRecorder.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

TCommandRecorder::TCommandRecorder(TScopedEnvironment& environment)
    : FRecord(FFolder.File(QStringLiteral("calls.record"))) {
    environment.Set("PATH", QFile::encodeName(FFolder.Path()));
}

void TCommandRecorder::Add(const QString& name, const QString& script) {
    // Arguments are separated by the unit separator, calls end with a line end; the shell
    // builtin printf passes every byte through unchanged.
    const QString text = QStringLiteral("#!/bin/sh\n"
                                        "{ printf '%s' '%1'; for a in \"$@\"; do "
                                        "printf '\\037%s' \"$a\"; done; printf '\\n'; } >> '%2'\n")
                             .arg(name, FRecord) +
                         script + u'\n';
    const QString path = FFolder.Write(name, text.toUtf8());
    // Without the execute permission the shell script couldn't be started as a program.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QList<QStringList> TCommandRecorder::Calls() const {
    QFile file(FRecord);
    QList<QStringList> calls;
    if (!file.open(QIODevice::ReadOnly))
        return calls;
    const QByteArray text = file.readAll();
    // Text after the last line end is a call still being written and is left out until it is
    // complete.
    const qsizetype complete = text.lastIndexOf('\n');
    if (complete < 0)
        return calls;
    for (const QByteArray& line : text.left(complete).split('\n'))
        calls.append(QString::fromUtf8(line).split(QChar(0x1f)));
    return calls;
}

QList<QStringList> TCommandRecorder::WaitForCalls(int count) const {
    const QDeadlineTimer deadline(20000);
    QList<QStringList> calls = Calls();
    while (calls.size() < count && !deadline.hasExpired()) {
        QThread::yieldCurrentThread();
        calls = Calls();
    }
    return calls;
}

QByteArray TCommandRecorder::WaitForFile(const QString& path) {
    const QDeadlineTimer deadline(20000);
    QByteArray text;
    while (!deadline.hasExpired()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            text = file.readAll();
            // A file without its final line end may be half written, so polling goes on.
            if (text.endsWith('\n'))
                break;
        }
        QThread::yieldCurrentThread();
    }
    return text;
}
