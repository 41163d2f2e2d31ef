#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Starting other programs. Never through a shell command line: arguments are passed as a
// list, so no name can change what runs.
class TShell {
public:
    // Opens a document, folder or web address with the desktop's opener (xdg-open). A relative
    // name starting with "-" is passed as "./name" so the opener cannot take it for an option.
    static bool OpenDocument(const QString& target);
    // As OpenDocument, and onFailure runs later on this thread when the opener is missing or
    // reports that it could not open the target (no browser, no program for the type).
    static void OpenDocument(const QString& target, std::function<void()> onFailure);
    // Starts a program detached with its own arguments and working folder.
    static bool StartProgram(const QString& program, const QStringList& arguments,
                             const QString& workingFolder = QString());
    // Runs a program and waits for it (at most timeoutMs); true when it exited with 0.
    static bool RunAndWait(const QString& program, const QStringList& arguments,
                           int timeoutMs = 30000);
    // As RunAndWait, and hands back what the program wrote to its standard output (at most
    // MaxOutput bytes are kept).
    static bool RunAndCapture(const QString& program, const QStringList& arguments,
                              QByteArray& output, int timeoutMs = 30000);
    static constexpr qint64 MaxOutput = 1024 * 1024;
};
