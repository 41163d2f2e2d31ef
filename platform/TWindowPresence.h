#pragma once

#include <QString>

class QLocalServer;

// "Is there a top-level window of this class?" across programs: a window that others may look
// for holds a local socket named after its class in the user's private temporary folder for
// as long as it exists. A socket left by a program that crashed answers no one and counts as
// absent.
class TWindowPresence {
public:
    explicit TWindowPresence(const QString& windowClass);
    ~TWindowPresence();
    TWindowPresence(const TWindowPresence&) = delete;
    TWindowPresence& operator=(const TWindowPresence&) = delete;

    bool Holding() const;
    static bool Exists(const QString& windowClass);
    static QString SocketPath(const QString& windowClass);

private:
    QLocalServer* FServer;
};
