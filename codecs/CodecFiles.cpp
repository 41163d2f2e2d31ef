#include "CodecFiles.h"

#include "EImageError.h"
#include "platform/TRegularFile.h"

#include <QFile>
#include <QSaveFile>

namespace CodecFiles {

QByteArray ReadAll(const QString& path) {
    // Only a regular file: a pipe named like a photo would hang the reader.
    QFile file;
    QString reason;
    if (!TRegularFile::Open(file, path, QIODevice::ReadOnly, reason))
        throw EImageError(QStringLiteral("%1: cannot open the file (%2)").arg(path, reason));
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EImageError(
            QStringLiteral("%1: cannot read the file (%2)").arg(path, file.errorString()));
    return data;
}

void WriteSafely(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered on purpose: with Qt 6.4's write buffer, a flush that fails part-way (disk
    // full, file-size limit) still lets commit() succeed and rename the cut file over the
    // target. Unbuffered, write() itself reports the short count.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw EImageError(
            QStringLiteral("%1: cannot create the file (%2)").arg(path, file.errorString()));
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting(); // the temporary file goes, the target stays as it was
        throw EImageError(QStringLiteral("%1: cannot write the file (%2)").arg(path, reason));
    }
    if (!file.commit())
        throw EImageError(
            QStringLiteral("%1: cannot write the file (%2)").arg(path, file.errorString()));
}

} // namespace CodecFiles
