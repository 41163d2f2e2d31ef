#include "TAtomicFile.h"

#include "TRegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

bool TAtomicFile::Write(const QString& path, const QByteArray& bytes) {
    QString target = path;
    for (int depth = 0; QFileInfo(target).isSymLink(); ++depth) {
        if (depth == 40) // a loop of links
            return false;
        target = QFileInfo(target).symLinkTarget();
    }
    QSaveFile file(target);
    // Unbuffered: Qt 6.4's commit() reports success after a short write (file-size limit,
    // full disk) and would replace the file with the cut copy; the write count shows it.
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
           file.write(bytes) == bytes.size() && file.commit();
}

TAtomicFile::TNew TAtomicFile::WriteNew(const QString& path, const QByteArray& bytes,
                                        QString& reason) {
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink())
        return TNew::Existed;
    QTemporaryFile temporary(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                             QStringLiteral(".XXXXXX"));
    if (!temporary.open()) {
        reason = temporary.errorString();
        return TNew::Failed;
    }
    if (!TRegularFile::WriteAll(temporary.handle(), bytes.constData(), bytes.size(), reason))
        return TNew::Failed;
    temporary.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                             QFile::ReadOther);
    const QByteArray from = QFile::encodeName(temporary.fileName());
    const QByteArray to = QFile::encodeName(path);
    // The rename fails instead of replacing; a file system without that flag gets a hard
    // link, which fails the same way.
    int result =
        ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
    if (result != 0 && errno != EEXIST) {
        result = ::link(from.constData(), to.constData());
        if (result != 0 && errno == EEXIST)
            return TNew::Existed;
        if (result != 0) {
            reason = TRegularFile::ErrorText(errno);
            return TNew::Failed;
        }
        return TNew::Written; // the temporary name goes with the QTemporaryFile
    }
    if (result != 0)
        return TNew::Existed;
    temporary.setAutoRemove(false);
    return TNew::Written;
}
