#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Files the suite reads as data are opened only when they are regular files: a named pipe
// would block the reader until some writer came, a device would never end. Anything else is
// refused at once with NotRegularText, before it is opened for reading.
class TRegularFile {
public:
    static constexpr const char* NotRegularText = "Not a regular file";

    // True when path names a regular file (after links); otherwise the reason.
    static bool IsRegular(const QString& path, QString& reason);
    // A descriptor (O_CLOEXEC added to flags, which must not hold O_CREAT) of the regular file
    // at path, or -1 with the reason ("Not a regular file", "No such file or directory").
    static int OpenDescriptor(const QString& path, int flags, QString& reason);
    // Opens the regular file at path into file, ReadOnly or ReadWrite, never creating it.
    // The file's fileName() stays empty: callers name the path themselves.
    static bool Open(QFile& file, const QString& path, QIODevice::OpenMode mode, QString& reason);
    // The whole file; false with the reason when it cannot be read.
    static bool ReadAll(const QString& path, QByteArray& bytes, QString& reason);
    // Writes all bytes to a descriptor, retrying short writes; false with the system's
    // reason ("File too large", "No space left on device").
    static bool WriteAll(int fd, const char* data, qint64 size, QString& reason);
    // The system's text for an errno value ("No space left on device").
    static QString ErrorText(int error);
};
