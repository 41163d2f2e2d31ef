/*
 * Carries the main window's commands to whatever tab is in front. The photo commands ask Window()
 * for the active form and touch no photo when it returns null, while the three Picture commands go
 * to the global options dialog and never look at the tab. Nothing is remembered between calls, so
 * the form is looked up anew each time. Apart from Preview(), a command that runs to its end calls
 * UpdateActions() last.
 */
#include "TPhotoActions.h"

#include "TFMain.h"
#include "TFormTabSheet.h"
#include "composer/TBlackWhiteDialog.h"
#include "composer/TFCreateDesktop.h"
#include "composer/TFImageEditor.h"
#include "composer/TOptionsDialog.h"
#include "composer/TRotateDialog.h"
#include "imagecard/TImageCard.h"

#include <QApplication>

TPhotoActions::TPhotoActions(TFMain& main)
    : FMain(main) {}

// Null for an empty tab or an album. The cast also gives null for a form of another class, so
// callers need only one test.
TFPhotoWindow* TPhotoActions::Window() const {
    const TTabFormKind kind = FMain.ActiveFormKind();
    if (kind != tfkPhoto && kind != tfkNewPhoto)
        return nullptr;
    return qobject_cast<TFPhotoWindow*>(FMain.ActiveForm());
}

void TPhotoActions::Save() {
    TFPhotoWindow* window = Window();
    if (!window)
        return;
    FMain.SetStatusText(1, QStringLiteral("Saving..."));
    const bool saved = window->SavePhoto(false);
    FMain.SetStatusText(2, saved ? QStringLiteral("Save photo completed")
                                 : QStringLiteral("Save photo abort"));
    FMain.UpdateActions();
}

void TPhotoActions::SaveAs() {
    TFPhotoWindow* window = Window();
    if (!window)
        return;
    // The result is not needed: the tab takes its path from FileName() afterwards, and keeps the
    // old one while the photo has no name.
    window->SavePhoto(true);
    // Also after a cancel: the name is then the one it was.
    if (TFormTabSheet* tab = FMain.TabOfForm(window); tab && !window->FileName().isEmpty())
        FMain.SetTabPath(tab, window->FileName());
    FMain.UpdateActions();
}

void TPhotoActions::Rotate() {
    TFPhotoWindow* window = Window();
    if (!window)
        return;
    TRotateDialog dialog(&FMain);
    if (!dialog.Execute())
        return;
    // Set only after the dialog has closed. Override cursors are stacked, so this one needs
    // exactly one restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    window->RotatePhoto(dialog.ResultCode());
    window->ImageCard()->update();
    QApplication::restoreOverrideCursor();
    FMain.UpdateActions();
}

void TPhotoActions::BlackWhite() {
    auto* window = qobject_cast<TFImageEditor*>(Window());
    // Window() also lets tfkNewPhoto through, so the kind is tested again here.
    if (!window || FMain.ActiveFormKind() != tfkPhoto)
        return;
    TImageCard* card = window->ImageCard();
    TBlackWhiteDialog dialog(&FMain);
    // The dialog starts from the card's backup bitmap and present threshold; its answers reach the
    // window only when Execute() returns true.
    dialog.SetPicture(card->BackupBitmap());
    dialog.SetTolerance(card->BlackWhiteThreshold());
    if (!dialog.Execute())
        return;
    window->SetPhotoBlackWhite(dialog.Checked(), dialog.Tolerance());
    FMain.UpdateActions();
}

void TPhotoActions::BackgroundColor() {
    if (FMain.ActiveFormKind() != tfkNewPhoto)
        return;
    if (auto* window = qobject_cast<TFCreateDesktop*>(Window()))
        window->ChooseBackgroundColor();
    FMain.UpdateActions();
}

void TPhotoActions::AddPicture() {
    if (TFPhotoWindow* window = Window())
        window->AddPictureFromFile();
    FMain.UpdateActions();
}

void TPhotoActions::ImportPhotos() {
    if (TFPhotoWindow* window = Window())
        window->InsertPhotos();
    FMain.UpdateActions();
}

void TPhotoActions::Preview() {
    if (TFPhotoWindow* window = Window())
        window->PreviewPhoto();
}

void TPhotoActions::PictureRotate() {
    TOptionsDialog::Global().RotateAndSwap();
    FMain.UpdateActions();
}

void TPhotoActions::PictureScale() {
    TOptionsDialog::Global().Scale();
    FMain.UpdateActions();
}

void TPhotoActions::PictureTransparent() {
    TOptionsDialog::Global().PictureTransparency();
    FMain.UpdateActions();
}
