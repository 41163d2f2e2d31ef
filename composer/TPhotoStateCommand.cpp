/*
 * Undo and redo each put a whole picture snapshot back on the card, then tell the window that
 * history changed the photo.
 */
#include "TPhotoStateCommand.h"

#include "TFPhotoWindow.h"
#include "imagecard/TImageCard.h"

TPhotoStateCommand::TPhotoStateCommand(TFPhotoWindow* window, const TCardPicture::TSnapshot& before,
                                       const TCardPicture::TSnapshot& after, const QString& text)
    : QUndoCommand(text)
    , FWindow(window)
    , FBefore(before)
    , FAfter(after) {}

namespace {
// Cache keys stand in for a pixel comparison: equal keys mean shared image data, so the check
// stays cheap. Equal pixels in a separately made image count as different and lead to one more
// restore.
bool Same(const TCardPicture::TSnapshot& a, const TCardPicture::TSnapshot& b) {
    return a.Full.cacheKey() == b.Full.cacheKey() && a.Backup.cacheKey() == b.Backup.cacheKey() &&
           a.BlackWhite == b.BlackWhite && a.Threshold == b.Threshold &&
           a.Background == b.Background;
}
} // namespace

void TPhotoStateCommand::undo() {
    FWindow->ImageCard()->RestorePicture(FBefore);
    FWindow->PhotoChangedByHistory();
}

void TPhotoStateCommand::redo() {
    // The first redo finds the card already so.
    if (Same(FWindow->ImageCard()->PictureSnapshot(), FAfter))
        return;
    FWindow->ImageCard()->RestorePicture(FAfter);
    FWindow->PhotoChangedByHistory();
}
