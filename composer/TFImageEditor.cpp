#include "TFImageEditor.h"

#include "THICSelectWindow.h"
#include "balloons/TClientTextBalloon.h"
#include "common/PathRoutines.h"
#include "imagecard/TImageCard.h"

TFImageEditor::TFImageEditor(QWidget* parent)
    : TFPhotoWindow(parent) {}

void TFImageEditor::OpenPhoto(const QString& path) {
    SetCaptionFromFile(path);
    FFileName = path;
    FPendingLoad = true;
    show();
    ActivationStep();
}

void TFImageEditor::ActivationStep() {
    // The card loads only while it and its parents are visible.
    if (!FPendingLoad || !isVisible())
        return;
    FPendingLoad = false;
    FImageCard->SetDoubleBuffer(true);
    FImageCard->SetFilename(FFileName);
    FPhotoFolder = PathFolder(FImageCard->Filename());
}

void TFImageEditor::showEvent(QShowEvent* event) {
    TFPhotoWindow::showEvent(event);
    ActivationStep();
}

QString TFImageEditor::QuestionName() const {
    const QString name = TFPhotoWindow::QuestionName();
    return name.isEmpty() ? QStringLiteral("Unknown") : name;
}

void TFImageEditor::BeforeCloseQuestion() {
    BeginRender();
}

void TFImageEditor::AfterRefusedClose() {
    EndRender();
}

void TFImageEditor::SelectAfterDelete() {
    if (SelectFrame())
        SelectFrame()->HideHandles();
    if (ObjectCount() > 0)
        SelectObject(dynamic_cast<TClientTextBalloon*>(Object(ObjectCount() - 1)));
}
