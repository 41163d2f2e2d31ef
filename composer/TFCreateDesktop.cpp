#include "TFCreateDesktop.h"

#include "balloons/TClientTextBalloon.h"
#include "imagecard/TImageCard.h"

TFCreateDesktop::TFCreateDesktop(QWidget* parent)
    : TFPhotoWindow(parent) {}

void TFCreateDesktop::NewPhoto(int width, int height) {
    ImageCardResize();
    SetCaptionFromFile(QStringLiteral("noname"));
    FImageCard->NewCanvas(width, height);
    SelectObject(nullptr);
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

void TFCreateDesktop::ObjectReleased(TClientTextBalloon* object) {
    // Before the selection, so that the frame and the out-of-photo mark see the new place.
    const int maxLeft = FImageCard->width() - 30;
    const int maxTop = FImageCard->height() - 30;
    if (object->x() > maxLeft || object->y() > maxTop)
        object->move(std::min(object->x(), maxLeft), std::min(object->y(), maxTop));
    SelectObject(object);
}

void TFCreateDesktop::AfterObjectAdded() {
    FWindowModified = true;
}
