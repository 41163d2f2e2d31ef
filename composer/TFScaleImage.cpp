/*
 * Feeds the first listed photo's size to the base dialog, then does the rewriting inside the
 * Accepted check, while the dialog is still open.
 */
#include "TFScaleImage.h"

#include "albums/PhotoListText.h"
#include "albums/TPhotoRewrite.h"
#include "codecs/EImageError.h"
#include "codecs/TImageFile.h"
#include "common/TMessageDialog.h"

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
    // The range check comes first, so no photo is touched with a size out of range.
    if (!TFResizePhoto::Accepted())
        return false;
    // One size for the whole list, whatever proportions the other photos have.
    const QSize size(ResultWidth(), ResultHeight());
    for (const QString& photo : FPhotos) {
        try {
            TPhotoRewrite::Resize(photo, size);
        } catch (const EImageError& error) {
            // Photos already rewritten stay so; this one and the rest are left as they were.
            TMessageDialog::ShowError(error.Message());
            // The dialog stays open; another OK starts again at the first photo.
            return false;
        }
    }
    return true;
}
