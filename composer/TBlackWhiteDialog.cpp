/*
 * Supplies the preview for a black and white effect, computed from the reduced picture and the
 * tolerance of the base dialog.
 */
#include "TBlackWhiteDialog.h"

#include "TFittedPicture.h"
#include "common/BitmapRoutines.h"

TBlackWhiteDialog::TBlackWhiteDialog(QWidget* parent)
    : TPictureEffectDialog(QStringLiteral("Black and white options"),
                           QStringLiteral("Display photo in black and white"), QStringLiteral("05"),
                           parent) {}

void TBlackWhiteDialog::UpdatePreview() {
    // A null picture is passed straight on as well, so the conversion below has an image to work
    // on.
    if (!Checked() || Reduced().isNull()) {
        imPreview->SetPicture(Reduced());
        return;
    }
    QImage converted;
    MakeBlackWhite(Reduced(), TColorParams{0, 0, Tolerance()}, converted);
    imPreview->SetPicture(converted);
}
