/*
 * Fills a button panel with a picture control that is made only when the picture is first read or
 * written. Picture access goes through PictureControl(), which fits the control to the panel;
 * resizeEvent() keeps it fitted afterwards.
 */
#include "TImageButtonPanel.h"

#include "TButtonImage.h"

TImageButtonPanel::TImageButtonPanel(QWidget* parent)
    : TButtonPanel(parent) {}

TButtonImage* TImageButtonPanel::PictureControl() {
    if (!FImage) {
        FImage = new TButtonImage(this);
        FImage->setGeometry(rect());
        FImage->SetStretch(FStretch);
        // Only the highlight: the panel's own enter and leave raise the events.
        FImage->SetOnMouseEntered([this] { MouseEntered(); });
        FImage->SetOnMouseLeft([this] { MouseLeft(); });
        // A child added to a panel already on screen stays hidden until shown.
        FImage->show();
    }
    return FImage;
}

QPixmap TImageButtonPanel::Picture() {
    return PictureControl()->Picture();
}

void TImageButtonPanel::SetPicture(const QPixmap& picture) {
    PictureControl()->SetPicture(picture);
}

void TImageButtonPanel::SetStretch(bool stretch) {
    // Kept even without a control, so PictureControl() can apply it on creation.
    FStretch = stretch;
    if (FImage)
        FImage->SetStretch(stretch);
}

void TImageButtonPanel::resizeEvent(QResizeEvent* event) {
    TButtonPanel::resizeEvent(event);
    if (FImage)
        FImage->setGeometry(rect());
}
