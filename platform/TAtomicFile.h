#pragma once

#include <QByteArray>
#include <QString>

// Replaces a file's content all at once: the bytes go to a temporary file beside it, which
// takes the file's place only when every byte was written. A symbolic link stays a link and
// the file it points to is replaced. The folder is never created.
class TAtomicFile {
public:
    static bool Write(const QString& path, const QByteArray& bytes);

    enum class TNew { Written, Existed, Failed };
    // Puts a complete file at path only when nothing lies there yet: never a file cut short,
    // never over a file (or link) that another program put there first. reason is set on
    // Failed.
    static TNew WriteNew(const QString& path, const QByteArray& bytes, QString& reason);
};
