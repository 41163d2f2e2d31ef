#pragma once

#include <QString>

// An advisory lock (flock) on a lock file beside a file that two running programs share: the
// album index, the settings, the phone list. Held from construction to destruction, so one
// read-change-write of the file cannot interleave with another program's. Readers take it
// shared, writers exclusive. The lock file is created when missing and stays: removing it
// would let a third program lock a new file while the old one is still held.
class TFileLock {
public:
    enum class TMode { Shared, Exclusive };

    // Waits until the lock is granted. Locked() is false when the lock file cannot be opened
    // (a missing or read-only folder); ErrorText() then says why.
    explicit TFileLock(const QString& file, TMode mode = TMode::Exclusive);
    ~TFileLock();
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

    bool Locked() const { return FFd >= 0; }
    const QString& ErrorText() const { return FErrorText; }

    // ".<name in lower case>.lock" in the file's folder: every spelling of a name the suite
    // matches without case shares one lock.
    static QString LockFileOf(const QString& file);

private:
    int FFd = -1;
    QString FErrorText;
};
