#include "TFScaleImage.h"

#include "albums/PhotoListText.h"
#include "codecs/EImageError.h"
#include "codecs/TImageFile.h"
#include "codecs/TJpegEncoder.h"
#include "common/PathRoutines.h"
#include "common/TMessageDialog.h"
#include "platform/TCaseInsensitivePath.h"

#include <QFile>

TFScaleImage::TFScaleImage(QWidget* parent)
    : TFResizePhoto(parent) {}

bool TFScaleImage::Execute(const QString& photoList) {
    FPhotos = SplitPhotoList(photoList);
    if (FPhotos.isEmpty())
        return false;
    QSize size;
    try {
        size = TImageFile::ReadSize(FPhotos.first());
    } catch (const EImageError& error) {
        TMessageDialog::ShowError(error.Message());
        return false;
    }
    return TFResizePhoto::Execute(size.width(), size.height());
}

bool TFScaleImage::Accepted() {
    if (!TFResizePhoto::Accepted())
        return false;
    const QSize size(ResultWidth(), ResultHeight());
    for (const QString& photo : FPhotos) {
        try {
            // Straight from memory to the JPEG: the same pixels as through a bitmap file.
            const QImage resized =
                TImageFile::Load(photo)
                    .convertToFormat(QImage::Format_RGB32)
                    .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const QString target =
                TCaseInsensitivePath::Resolve(ChangeFileExt(photo, QStringLiteral(".jpg")));
            TJpegEncoder::EncodeToFile(resized, target, TJpegEncoder::DefaultQuality);
            if (TImageFile::KindOf(photo) == TImageFile::TKind::Bmp && target != photo)
                QFile::remove(photo);
        } catch (const EImageError& error) {
            // Photos already rewritten stay so; the others are left as they were.
            TMessageDialog::ShowError(error.Message());
            return false;
        }
    }
    return true;
}
