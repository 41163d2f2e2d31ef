#pragma once

#include "TScopedEnvironment.h"
#include "support/TTempFolder.h"

#include <QList>
#include <QString>
#include <QStringList>

// Stand-in programs in a folder that becomes the whole PATH: each records its name and
// arguments (one call per line) and then runs an optional piece of shell of its own (to print
// something or to fail). The real desktop tools are never reached.
class TCommandRecorder {
public:
    explicit TCommandRecorder(TScopedEnvironment& environment);
    void Add(const QString& name, const QString& script = QString());
    QString BinFolder() const { return FFolder.Path(); }
    // Calls so far, each as name followed by its arguments.
    QList<QStringList> Calls() const;
    // Waits (bounded) until at least count calls are complete; for detached starts.
    QList<QStringList> WaitForCalls(int count) const;
    // Waits (bounded) until the file exists and ends with a line end; its content.
    static QByteArray WaitForFile(const QString& path);

private:
    TTempFolder FFolder;
    QString FRecord;
};
