/*
 * Builds the container under a temporary name and moves it into place as the last step. Both
 * temporary folders are locals, so they are removed on every way out, exceptions included,
 * together with a half-written container.
 */
#include "TSlideshowWriter.h"

#include "SlideShowFormat.h"
#include "platform/TRegularFile.h"
#include "slideshow/EInOutError.h"
#include "slideshow/TPictureList.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>

void TSlideshowWriter::Write(const QString& target, const QStringList& photos,
                             std::optional<QSize> maxSize) {
    QTemporaryDir shrinkFolder; // one per run: parallel runs never share "tmp.JPG"
    if (maxSize && !shrinkFolder.isValid())
        throw EInOutError(QStringLiteral("Cannot create a temporary folder"));
    const QFileInfo info(target);
    if (info.isDir())
        throw EInOutError(QStringLiteral("%1 is a folder").arg(target));
    // Made beside the target to keep both on one file system, because rename() cannot move a file
    // across two.
    QTemporaryDir staging(info.absolutePath() + QStringLiteral("/.kwinto-slideshow-XXXXXX"));
    if (!staging.isValid())
        throw EInOutError(QStringLiteral("Cannot write to folder %1: %2")
                              .arg(info.absolutePath(), staging.errorString()));
    const QString written = staging.filePath(info.fileName());
    TPictureList writer;
    writer.SetFileName(written);
    for (const QString& photo : photos) {
        QString path = photo;
        // May point path at a shrunk copy in shrinkFolder. The comparison below then deletes that
        // copy once it has been added, and never the user's own photo.
        if (maxSize)
            ShrinkPhotoForSlide(path, maxSize->width(), maxSize->height(), shrinkFolder.path());
        writer.AddPicture(path);
        if (path != photo)
            QFile::remove(path);
    }
    // rename() replaces a link lying at the target instead of writing through it.
    if (::rename(QFile::encodeName(written).constData(), QFile::encodeName(target).constData()) !=
        0)
        throw EInOutError(
            QStringLiteral("Cannot write %1: %2").arg(target, TRegularFile::ErrorText(errno)));
}
