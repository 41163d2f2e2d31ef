#include "TFPhotoWindow.h"

#include "TResizePass.h"
#include "common/CommonForms.h"
#include "common/PathRoutines.h"
#include "common/ProgramValues.h"
#include "common/TMessageDialog.h"
#include "imagecard/TImageCard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QVBoxLayout>

TFPhotoWindow::TFPhotoWindow(QWidget* parent)
    : QWidget(parent)
    , FImageCard(new TImageCard(this)) {
    setWindowFlag(Qt::FramelessWindowHint);
    setWindowTitle(ProductName());
    FImageCard->setObjectName(QStringLiteral("ImageCard"));
    FImageCard->SetBorderSize(0);
    FImageCard->SetTransparant(false);
    FImageCard->SetHighQuality(true);
    FImageCard->SetShowFit(false);
    FImageCard->SetShowTitle(false);
    // The photo was named by the user: a missing one shows the error card, not an empty tab.
    FImageCard->SetMissingFileIsError(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FImageCard);
    connect(FImageCard, &TClientImageCard::Resized, this, &TFPhotoWindow::ResizePass);
    NormaliseFormFonts(this);
}

TFPhotoWindow::~TFPhotoWindow() {
    // Objects sit on the card; free them before the card goes with the children.
    FObjects.clear();
    if (FRendering)
        QApplication::restoreOverrideCursor();
}

QString TFPhotoWindow::AlbumFolderName() const {
    if (FFileName.isEmpty())
        return QString();
    return LastFolderName(PathFolder(FFileName));
}

void TFPhotoWindow::SetCaptionFromFile(const QString& name) {
    QString caption = NameWithoutExtension(name);
    caption.remove(QLatin1Char('"'));
    setWindowTitle(caption);
    if (FOnCaptionChange)
        FOnCaptionChange(this);
}

bool TFPhotoWindow::IsModified() const {
    if (FWindowModified)
        return true;
    for (const auto& object : FObjects)
        if (object->Modified())
            return true;
    return false;
}

void TFPhotoWindow::SetModified(bool modified) {
    FWindowModified = modified;
    if (!modified)
        for (const auto& object : FObjects)
            object->SetModified(false);
}

void TFPhotoWindow::AddObject(std::unique_ptr<TPhotoObject> object) {
    FObjects.push_back(std::move(object));
}

void TFPhotoWindow::ImageCardResize() {
    ResizePass(FImageCard->DisplayRect());
}

void TFPhotoWindow::ResizePass(const QRect& oldPhoto) {
    // Refitting may resize the card, which would call us again.
    if (FInResizePass)
        return;
    FInResizePass = true;
    FImageCard->Refit();
    const QRect newPhoto = FImageCard->DisplayRect();
    for (const auto& object : FObjects) {
        QWidget* control = object->Control();
        control->setGeometry(
            TResizePass::ScaleObject(control->geometry(), oldPhoto, newPhoto, LastSize(), size()));
    }
    FLastWidth = width();
    FLastHeight = height();
    FInResizePass = false;
}

void TFPhotoWindow::BeginRender() {
    if (!FRendering)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    FRendering = true;
    for (const auto& object : FObjects)
        object->SetPrinting(true);
}

void TFPhotoWindow::EndRender() {
    for (const auto& object : FObjects)
        object->SetPrinting(false);
    if (FRendering)
        QApplication::restoreOverrideCursor();
    FRendering = false;
}

bool TFPhotoWindow::SavePhoto(bool /*askName*/) {
    // The composite save of the card is not in this build yet: nothing is written, and a
    // save that wrote nothing must never count as success.
    return false;
}

bool TFPhotoWindow::RequestClose() {
    close();
    return FClosed;
}

QString TFPhotoWindow::NameWithoutExtension(const QString& path) {
    // Only the last extension goes: "a.b.jpg" is "a.b".
    return ChangeFileExt(PathName(path), QString());
}

QString TFPhotoWindow::QuestionName() const {
    return NameWithoutExtension(FFileName);
}

bool TFPhotoWindow::AskSaveChanges() {
    if (!IsModified())
        return true;
    const QString text =
        QStringLiteral("You have changed the photo %1. Save changes?").arg(QuestionName());
    switch (TMessageDialog::AskYesNoCancel(text)) {
    case TMessageDialog::mrYes:
        return SavePhoto(false);
    case TMessageDialog::mrNo:
        return true;
    default:
        return false;
    }
}

void TFPhotoWindow::closeEvent(QCloseEvent* event) {
    BeforeCloseQuestion();
    const bool closing = AskSaveChanges();
    if (closing) {
        FClosed = true;
        event->accept();
    } else {
        AfterRefusedClose();
        event->ignore();
    }
    if (FRendering)
        EndRender();
}

void TFPhotoWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ImageCardResize();
}
