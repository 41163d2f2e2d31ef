#include "TFCreateDesktop.h"

#include "imagecard/TImageCard.h"

TFCreateDesktop::TFCreateDesktop(QWidget* parent)
    : TFPhotoWindow(parent) {}

void TFCreateDesktop::NewPhoto(int width, int height) {
    ImageCardResize();
    SetCaptionFromFile(QStringLiteral("noname"));
    FImageCard->NewCanvas(width, height);
    SetModified(false);
    FImageCard->SetDoubleBuffer(true);
}

void TFCreateDesktop::showEvent(QShowEvent* event) {
    TFPhotoWindow::showEvent(event);
    if (size() != LastSize())
        ImageCardResize();
}

void TFCreateDesktop::BeforeCloseQuestion() {
    if (IsModified())
        FImageCard->update();
}
