#pragma once

#include <QString>
#include <QStringList>

// Starting other programs. Never through a shell command line: arguments are passed as a
// list, so no name can change what runs.
class TShell {
public:
    // Opens a document, folder or web address with the desktop's opener (xdg-open).
    static bool OpenDocument(const QString& target);
    // Starts a program detached with its own arguments and working folder.
    static bool StartProgram(const QString& program, const QStringList& arguments,
                             const QString& workingFolder = QString());
    // Runs a program and waits for it (at most timeoutMs); true when it exited with 0.
    static bool RunAndWait(const QString& program, const QStringList& arguments,
                           int timeoutMs = 30000);
};
