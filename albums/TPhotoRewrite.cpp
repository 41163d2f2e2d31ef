/*
 * Loads the whole picture into memory, changes its pixels there and saves it through TImageFile.
 * Rotate keeps the file name; Resize asks ResizeTarget for the name and, where a bitmap became a
 * JPEG, deletes the bitmap last. Nothing is kept between calls.
 */
#include "TPhotoRewrite.h"

#include "codecs/EImageError.h"
#include "codecs/TImageFile.h"
#include "codecs/TJpegEncoder.h"
#include "common/BitmapRoutines.h"
#include "common/PathRoutines.h"
#include "platform/TCaseInsensitivePath.h"

#include <QFile>
#include <QFileInfo>

namespace {

void RefuseOtherKinds(const QString& photo) {
    const TImageFile::TKind kind = TImageFile::KindOf(photo);
    if (kind != TImageFile::TKind::Jpeg && kind != TImageFile::TKind::Bmp)
        throw EImageError(
            QStringLiteral("%1: only JPEG and bitmap photos can be changed").arg(photo));
}

void Turn(QImage& picture, int code) {
    switch (code) {
    case TPhotoRewrite::Mirror:
        MirrorBitmap(picture);
        break;
    case TPhotoRewrite::Flip:
        FlipBitmap(picture);
        break;
    case TPhotoRewrite::Turn90:
        RotateGraphic90(picture);
        break;
    case TPhotoRewrite::Turn180:
        RotateBitmap180(picture);
        break;
    case TPhotoRewrite::Turn270:
        RotateBitmap270(picture);
        break;
    // An unknown code leaves the pixels as loaded, yet Rotate still saves the file.
    default:
        break;
    }
}

} // namespace

void TPhotoRewrite::Rotate(const QString& photo, int code) {
    RefuseOtherKinds(photo);
    // Loaded upright (an EXIF orientation applied), so the file written needs no tag.
    QImage picture = TImageFile::Load(photo);
    Turn(picture, code);
    TImageFile::Save(picture, photo, TJpegEncoder::DefaultQuality);
}

QString TPhotoRewrite::ResizeTarget(const QString& photo) {
    if (TImageFile::KindOf(photo) != TImageFile::TKind::Bmp)
        return photo;
    // For a.bmp this gives a.jpg while that name is free and a.bmp itself once it is taken, so the
    // answer depends on the folder at the time of the call.
    const QString jpeg =
        TCaseInsensitivePath::Resolve(ChangeFileExt(photo, QStringLiteral(".jpg")));
    // Never over another photo of the album.
    return QFileInfo::exists(jpeg) ? photo : jpeg;
}

QString TPhotoRewrite::Resize(const QString& photo, QSize size) {
    RefuseOtherKinds(photo);
    const QImage resized = TImageFile::Load(photo)
                               .convertToFormat(QImage::Format_RGB32)
                               .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QString target = ResizeTarget(photo);
    TImageFile::Save(resized, target, TJpegEncoder::DefaultQuality);
    // Equal names mean the photo was just rewritten in place, and removing it would delete the
    // result. When the removal fails, the finished JPEG and the bitmap are both on disk.
    if (target != photo && !QFile::remove(photo))
        throw EImageError(QStringLiteral("%1: resized as %2, but cannot be removed")
                              .arg(photo, QFileInfo(target).fileName()));
    return target;
}
