#include "TAtomicFile.h"

#include <QFileInfo>
#include <QSaveFile>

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
