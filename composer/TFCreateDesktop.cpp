/*
 * Builds a new picture on a blank canvas, on top of the general photo window. NewPhoto sets up the
 * card; inserting photos, adding objects or choosing a background then marks the window as
 * modified. SavePhoto settles the target name, writes the composite and clears the mark only when
 * writing worked. Until a save succeeds the photo goes by "noname".
 */
#include "TFCreateDesktop.h"

#include "TPictureInsertion.h"
#include "TSaveFotoDialog.h"
#include "balloons/TClientTextBalloon.h"
#include "balloons/TImageBaloon.h"
#include "common/ModalRunner.h"
#include "common/PathRoutines.h"
#include "common/TFormPosition.h"
#include "common/TMessageDialog.h"
#include "common/TSettings.h"
#include "imagecard/TImageCard.h"
#include "platform/EIniFileException.h"

#include <QColorDialog>

TFCreateDesktop::TFCreateDesktop(QWidget* parent)
    : TFPhotoWindow(parent) {}

void TFCreateDesktop::NewPhoto(int width, int height) {
    ImageCardResize();
    SetCaptionFromFile(QStringLiteral("noname"));
    FImageCard->NewCanvas(width, height);
    SelectObject(nullptr);
    // Comes after the canvas and selection are set up, so that the new photo starts out
    // unmodified.
    SetModified(false);
    FImageCard->SetDoubleBuffer(true);
    FImageCard->SetDrawInStackingOrder(true);
}

void TFCreateDesktop::InsertPhotoFilling(const QString& path) {
    AddPictures(TPictureInsertion::InsertPictures(path, FImageCard, false, true));
}

void TFCreateDesktop::ChooseBackgroundColor() {
    // Without a valid background colour the dialog starts at white.
    QColorDialog dialog(FImageCard->BackgroundColor().isValid() ? FImageCard->BackgroundColor()
                                                                : QColor(Qt::white),
                        this);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.adjustSize();
    TFormPosition::CentreOnScreen(dialog);
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    FillBackground(dialog.selectedColor());
    FWindowModified = true;
}

void TFCreateDesktop::InsertPhotos() {
    // The base method returns nothing, so the object count shows whether anything was inserted; a
    // cancelled import leaves the modified mark alone.
    const int before = ObjectCount();
    TFPhotoWindow::InsertPhotos();
    if (ObjectCount() != before)
        FWindowModified = true;
}

QString TFCreateDesktop::ImportTitleName() const {
    const QString name = TFPhotoWindow::ImportTitleName();
    return name.isEmpty() ? QStringLiteral("noname") : name;
}

bool TFCreateDesktop::SavePhoto(bool askName) {
    QString target = FFileName;
    if (FFileName.isEmpty() || askName) {
        QString album;
        try {
            // An unset album makes this write the default to the settings file. If that fails, the
            // save is given up before a name is asked for.
            album = TSettings().CurrentAlbumWithDefault();
        } catch (const EIniFileException& error) {
            TMessageDialog::ShowError(error.Message());
            return false;
        }
        TSaveFotoDialog dialog(this);
        dialog.SetPrompt(QStringLiteral("Please enter a filename"));
        dialog.SetAlbumFolder(album);
        dialog.SetForcedExtension(QStringLiteral(".JPG"));
        dialog.SetInitialName(NameWithoutExtension(FFileName));
        dialog.SetAskOverwrite(true);
        // Cancelling counts as not saved, and the current name and modified mark stay as they
        // were.
        if (!dialog.Execute())
            return false;
        target = dialog.FileName();
    }
    // The extension is set even when no name was asked for, so the target ends in ".jpg" on both
    // ways here.
    target = ChangeFileExt(target, QStringLiteral(".jpg"));
    FImageCard->SetDrawInStackingOrder(true);
    const bool written = WriteComposite(target);
    if (written) {
        // The new name is taken over only after a successful write; a failed "save as" keeps the
        // old name and the modified mark.
        FFileName = target;
        SetModified(false);
    }
    SetCaptionFromFile(FFileName.isEmpty() ? QStringLiteral("noname") : FFileName);
    return written;
}

void TFCreateDesktop::showEvent(QShowEvent* event) {
    TFPhotoWindow::showEvent(event);
    // The card is laid out again only if the window's size differs from the one last recorded.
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
    // On a card 240 pixels wide maxLeft is 210, so an object dropped at x = 230 moves back to 210
    // and keeps a 30 pixel strip in reach. std::min leaves a coordinate within its limit
    // unchanged.
    if (object->x() > maxLeft || object->y() > maxTop)
        object->move(std::min(object->x(), maxLeft), std::min(object->y(), maxTop));
    SelectObject(object);
    CommitObject(object, QStringLiteral("Move"));
}

void TFCreateDesktop::AfterObjectAdded() {
    FWindowModified = true;
}
