/*
 * Shows one picture, from a file or from memory, in a TPreviewArea below a bar of buttons. Open
 * and OpenPicture only hand the picture to the area; the Execute variants do the same and then run
 * the window maximized and modal. The area answers through signals, which update the full screen
 * button, report a failed load and switch the cursor.
 */
#include "TFPicturePreview.h"

#include "PreviewTopBar.h"
#include "TPreviewArea.h"
#include "common/CommonForms.h"
#include "common/ModalRunner.h"
#include "common/PathRoutines.h"
#include "common/TMessageDialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFPicturePreview::TFPicturePreview(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint) {
    setObjectName(QStringLiteral("FPicturePreview"));
    setWindowTitle(QStringLiteral("Preview in original size"));
    BuildForm();
    resize(800, 600);
}

void TFPicturePreview::BuildForm() {
    QVBoxLayout* layout = nullptr;
    // AddPreviewTopBar fills in layout, which is null until then and receives the preview area
    // below.
    QHBoxLayout* buttons = AddPreviewTopBar(this, layout);
    QWidget* bar = buttons->parentWidget();
    btnBack = new QPushButton(QStringLiteral("<< Back"), bar);
    btnBack->setObjectName(QStringLiteral("btnBack"));
    btnFullScreen = new QPushButton(QStringLiteral("Full screen preview"), bar);
    btnFullScreen->setObjectName(QStringLiteral("btnFullScreen"));
    // Stays off until a layout or a SetFit call lets UpdateFullScreenButton decide.
    btnFullScreen->setEnabled(false);
    btnHelp = new QPushButton(QStringLiteral("Help"), bar);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    for (QPushButton* button : {btnBack, btnFullScreen, btnHelp})
        button->setAutoDefault(false);
    buttons->addWidget(btnBack);
    buttons->addWidget(btnFullScreen);
    buttons->addStretch(1);
    buttons->addWidget(btnHelp);
    FArea = new TPreviewArea(TPreviewLayout::TKind::Picture, this);
    layout->addWidget(FArea, 1);

    connect(btnBack, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnFullScreen, &QPushButton::clicked, this, [this] { SetFit(true); });
    connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelp(QStringLiteral("06")); });
    connect(FArea, &TPreviewArea::LaidOut, this, &TFPicturePreview::UpdateFullScreenButton);
    connect(FArea, &TPreviewArea::LoadFailed, this, &TFPicturePreview::ShowLoadError);
    connect(FArea, &TPreviewArea::BusyChanged, this,
            [this](bool busy) { busy ? setCursor(Qt::BusyCursor) : unsetCursor(); });
    NormaliseFormFonts(this);
}

bool TFPicturePreview::Fit() const {
    return FArea->Fit();
}

// The button is updated here directly, so it is right even if the area sends no LaidOut for the
// change.
void TFPicturePreview::SetFit(bool fit) {
    FArea->SetFit(fit);
    UpdateFullScreenButton();
}

// The answer depends on the picture size, the area size and the fit state, so this has to run
// again after a change to any of them.
void TFPicturePreview::UpdateFullScreenButton() {
    btnFullScreen->setEnabled(
        TPreviewLayout::FullScreenEnabled(FArea->PictureSize(), FArea->size(), FArea->Fit()));
}

void TFPicturePreview::ShowLoadError(const QString& message) {
    TMessageDialog::ShowError(message);
}

void TFPicturePreview::Open(const QString& path) {
    FArea->SetFile(path);
}

void TFPicturePreview::OpenPicture(const QImage& picture) {
    FArea->SetPicture(picture);
}

void TFPicturePreview::RunMaximized() {
    // Adds the maximized bit and keeps the other window state bits.
    setWindowState(windowState() | Qt::WindowMaximized);
    RunModal(*this);
}

void TFPicturePreview::Execute(const QString& path) {
    // The picture is handed over first, because RunMaximized returns only when the window is
    // closed.
    Open(path);
    RunMaximized();
}

void TFPicturePreview::ExecutePicture(const QImage& picture) {
    OpenPicture(picture);
    RunMaximized();
}
