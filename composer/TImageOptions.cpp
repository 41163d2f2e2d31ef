/*
 * Builds the modal box that asks how a picture object gets its size, and hands the answers back
 * through plain getters. A caller sets the starting size, runs Execute and, only after it returned
 * true, asks ChangeSize which group of answers counts: the typed width and height or the two tick
 * boxes. The radio buttons drive ModeChange, which keeps the unused group disabled. Nothing here
 * touches the picture itself.
 */
#include "TImageOptions.h"

#include "TSizeBoxes.h"
#include "common/CommonForms.h"
#include "common/ModalRunner.h"
#include "common/TFormPosition.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The radio buttons share this dialog as parent, so Qt makes them exclusive. One connection on
// rbChangeSize is therefore enough: it toggles whichever of the two is clicked.
TImageOptions::TImageOptions(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Scale"));
    rbChangeSize = new QRadioButton(QStringLiteral("Change size"), this);
    rbChangeSize->setObjectName(QStringLiteral("rbChangeSize"));
    rbScalePhoto = new QRadioButton(QStringLiteral("Scale photo"), this);
    rbScalePhoto->setObjectName(QStringLiteral("rbScalePhoto"));
    Size = new TSizeBoxes(this);
    auto* scale = new QGroupBox(QStringLiteral("Scale"), this);
    cbScale = new QCheckBox(QStringLiteral("Scale"), scale);
    cbScale->setObjectName(QStringLiteral("cbScale"));
    cbScale->setToolTip(QStringLiteral("Scale photo to original proportion"));
    cbOriginalSize = new QCheckBox(QStringLiteral("Original size"), scale);
    cbOriginalSize->setObjectName(QStringLiteral("cbOriginalSize"));
    cbOriginalSize->setToolTip(QStringLiteral("Resize photo to original size"));
    auto* scaleLayout = new QVBoxLayout(scale);
    scaleLayout->addWidget(cbScale);
    scaleLayout->addWidget(cbOriginalSize);
    auto* buttons = OkCancelRow(this, btnOK, btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rbChangeSize);
    layout->addWidget(Size);
    layout->addWidget(rbScalePhoto);
    layout->addWidget(scale);
    layout->addLayout(buttons);
    connect(rbChangeSize, &QRadioButton::toggled, this, &TImageOptions::ModeChange);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    NormaliseFormFonts(this);
}

void TImageOptions::SetSize(int width, int height) {
    Size->SetStart(width, height);
}

void TImageOptions::ModeChange() {
    const bool change = rbChangeSize->isChecked();
    Size->SetBoxesEnabled(change);
    cbScale->setEnabled(!change);
    cbOriginalSize->setEnabled(!change);
    // Boxes out of use take the dialog's face colour.
    for (QLineEdit* box : {Size->edtWidth, Size->edtHeight}) {
        QPalette colours = box->palette();
        colours.setColor(QPalette::Base,
                         QApplication::palette().color(change ? QPalette::Base : QPalette::Button));
        box->setPalette(colours);
    }
}

// setChecked emits toggled only when the state changes, so on a second run with "Change size"
// still chosen ModeChange would not fire by itself; hence the direct call. The size is settled
// before centring, which depends on it.
bool TImageOptions::Execute() {
    rbChangeSize->setChecked(true);
    ModeChange();
    adjustSize();
    TFormPosition::CentreOnScreen(*this);
    return RunModal(*this) == QDialog::Accepted;
}

bool TImageOptions::ChangeSize() const {
    return rbChangeSize->isChecked();
}

// Reads the box whatever the mode, so ask ChangeSize first.
int TImageOptions::ResultWidth() const {
    return Size->WidthValue();
}

int TImageOptions::ResultHeight() const {
    return Size->HeightValue();
}

bool TImageOptions::ScaleChecked() const {
    return cbScale->isChecked();
}

bool TImageOptions::OriginalSizeChecked() const {
    return cbOriginalSize->isChecked();
}
