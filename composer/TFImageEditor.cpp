/*
 * Opens, loads and saves a photo kept as a file, on top of the shared photo window. OpenPhoto
 * notes the path and marks a load as pending; ActivationStep does the load once the window is
 * visible, reached from OpenPhoto itself or from a later show event. A save settles the target
 * name first, writes the composite between BeginRender and EndRender, and takes over the new name
 * and the saved mark after a successful write.
 */
#include "TFImageEditor.h"

#include "THICSelectWindow.h"
#include "TSaveFotoDialog.h"
#include "albums/TFPicturePreview.h"
#include "balloons/TClientTextBalloon.h"
#include "codecs/TImageFile.h"
#include "common/PathRoutines.h"
#include "common/TSettings.h"
#include "imagecard/TImageCard.h"

#include <QFileInfo>

TFImageEditor::TFImageEditor(QWidget* parent)
    : TFPhotoWindow(parent) {
    FImageCard->SetDrawInStackingOrder(true);
}

void TFImageEditor::OpenPhoto(const QString& path) {
    SetCaptionFromFile(path);
    FFileName = path;
    FPendingLoad = true;
    show();
    // When show() has already delivered the show event, this call finds nothing pending. It serves
    // a window that was visible before and so gets no new show event.
    ActivationStep();
}

void TFImageEditor::ActivationStep() {
    // The card loads only while it and its parents are visible.
    if (!FPendingLoad || !isVisible())
        return;
    // Cleared ahead of the load, so that a show event arriving during it cannot start a second
    // one.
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

// The rendering begun here ends in AfterRefusedClose when the close is refused, in SavePhoto when
// the user saves, and otherwise at the end of closeEvent.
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

QString TFImageEditor::SaveExtension() const {
    const QString loaded = FImageCard->Filename().isEmpty() ? FFileName : FImageCard->Filename();
    const QString suffix = QFileInfo(loaded).suffix();
    // No PNG writer: the composition of a PNG photo is kept as a JPEG of the same name.
    if (suffix.isEmpty() || TImageFile::KindOf(loaded) == TImageFile::TKind::Png)
        return QStringLiteral(".jpg");
    // "beach.bmp" gives ".bmp" and "a.b.jpeg" gives ".jpeg"; the letter case stays as the file has
    // it.
    return QLatin1Char('.') + suffix;
}

namespace {
// The overwrite question's "Show photo": the existing file, fitted from the start.
void ShowPhoto(QWidget* parent, const QString& path) {
    TFPicturePreview preview(parent);
    preview.SetFit(true);
    preview.Execute(path);
}
} // namespace

bool TFImageEditor::SavePhoto(bool askName) {
    QString target;
    if (FFileName.isEmpty() || askName) {
        TSaveFotoDialog dialog(this);
        dialog.SetAlbumFolder(TSettings().Album().isEmpty() ? TSettings().DefaultAlbum()
                                                            : TSettings().Album());
        dialog.SetForcedExtension(SaveExtension());
        dialog.SetInitialName(NameWithoutExtension(FFileName));
        dialog.SetPhotoViewer([this](const QString& path) { ShowPhoto(this, path); });
        if (!dialog.Execute()) {
            SetCaptionFromFile(FFileName);
            // A cancelled dialog counts as not saved, so a close that asked for this save is
            // refused as well.
            return false;
        }
        target = dialog.FileName();
    } else {
        target = FFileName;
        target.remove(QLatin1Char('"'));
    }
    BeginRender();
    // Applies to the plain save too: "beach.png" is written as "beach.jpg", and FFileName moves to
    // that name.
    target = ChangeFileExt(target, SaveExtension());
    const bool written = WriteComposite(target);
    EndRender();
    if (written) {
        // After a failed write the old name and the modified marks stay, so the next close asks
        // again.
        FFileName = target;
        SetModified(false);
    }
    FImageCard->update();
    SetCaptionFromFile(FFileName);
    return written;
}
