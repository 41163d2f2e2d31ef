/*
 * Builds a dialog around one tolerance value and keeps its number box, slider and preview in step.
 * A change in either control goes through its own handler, which stores the value, updates the
 * other control with signals blocked and calls the derived class's UpdatePreview. SetPicture
 * prepares the source and its reduced copy, so it has to come before Execute for the preview to
 * have a picture. Execute runs the dialog modally and returns only the answer; the settings stay
 * readable afterwards.
 */
#include "TPictureEffectDialog.h"

#include "TFittedPicture.h"
#include "common/CommonForms.h"
#include "common/ModalRunner.h"
#include "common/PathRoutines.h"
#include "common/TFormPosition.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Larger than any preview area the dialog gets.
const QSize ReducedBound(800, 600);
} // namespace

TPictureEffectDialog::TPictureEffectDialog(const QString& caption, const QString& checkCaption,
                                           const QString& helpTopic, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , FHelpTopic(helpTopic) {
    setWindowTitle(caption);
    imPreview = new TFittedPicture(this);
    imPreview->setObjectName(QStringLiteral("imPreview"));
    cbEffect = new QCheckBox(checkCaption, this);
    cbEffect->setObjectName(QStringLiteral("cbEffect"));
    cbEffect->setChecked(true);
    lblTolerance = new QLabel(QStringLiteral("Tolerance"), this);
    lblToleranceSlider = new QLabel(QStringLiteral("Tolerance slider"), this);
    edtTolerance = new QLineEdit(QStringLiteral("0"), this);
    edtTolerance->setObjectName(QStringLiteral("edtTolerance"));
    edtTolerance->setMaxLength(3);
    edtTolerance->setValidator(new QIntValidator(0, 255, edtTolerance));
    edtTolerance->setFixedWidth(48);
    tbTolerance = new QSlider(Qt::Horizontal, this);
    tbTolerance->setObjectName(QStringLiteral("tbTolerance"));
    tbTolerance->setRange(0, 255);
    tbTolerance->setPageStep(4);
    tbTolerance->setTickInterval(10);
    tbTolerance->setTickPosition(QSlider::TicksBelow);
    lblTolerance->setBuddy(edtTolerance);
    lblToleranceSlider->setBuddy(tbTolerance);
    btnHelp = new QPushButton(QStringLiteral("Help"), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto* tolerance = new QGridLayout;
    tolerance->addWidget(lblTolerance, 0, 0);
    tolerance->addWidget(lblToleranceSlider, 0, 1);
    tolerance->addWidget(edtTolerance, 1, 0);
    tolerance->addWidget(tbTolerance, 1, 1);
    tolerance->setColumnStretch(1, 1);
    FExtraRow = new QHBoxLayout;
    FExtraRow->addLayout(tolerance, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(imPreview, 1);
    layout->addWidget(cbEffect);
    layout->addLayout(FExtraRow);
    layout->addLayout(buttons);
    resize(619, 551);

    // Connected only after the initial values are set: checking the box above emits toggled, which
    // would otherwise call the pure virtual UpdatePreview while the derived dialog is not yet
    // constructed.
    connect(edtTolerance, &QLineEdit::textChanged, this, &TPictureEffectDialog::edtToleranceChange);
    connect(tbTolerance, &QSlider::valueChanged, this, &TPictureEffectDialog::tbToleranceChange);
    connect(cbEffect, &QCheckBox::toggled, this, [this] { UpdatePreview(); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelp(FHelpTopic); });
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    NormaliseFormFonts(this);
}

void TPictureEffectDialog::SetPicture(const QImage& picture) {
    // A 32-bit format lets pixel() and setPixel() below exchange plain colours; in an indexed
    // image setPixel() would expect a palette index.
    FSource = picture.convertToFormat(QImage::Format_RGB32);
    if (FSource.width() <= ReducedBound.width() && FSource.height() <= ReducedBound.height()) {
        FReduced = FSource;
    } else {
        // The proportions are kept, so 4000 by 3000 becomes 800 by 600 and 3000 by 4000 becomes
        // 450 by 600. Scaling can pass over the corner pixel, which is therefore copied across
        // afterwards.
        FReduced = FSource.scaled(ReducedBound, Qt::KeepAspectRatio, Qt::FastTransformation);
        if (!FReduced.isNull())
            FReduced.setPixel(0, FReduced.height() - 1, FSource.pixel(0, FSource.height() - 1));
    }
    imPreview->SetPointSize(FSource.size());
    UpdatePreview();
}

void TPictureEffectDialog::SetTolerance(int tolerance) {
    // Goes through the box so that textChanged updates the stored value and the preview; setting
    // the text already there emits nothing.
    edtTolerance->setText(QString::number(std::clamp(tolerance, 0, 255)));
}

bool TPictureEffectDialog::Checked() const {
    return cbEffect->isChecked();
}

const QImage& TPictureEffectDialog::ShownPreview() const {
    return imPreview->Picture();
}

void TPictureEffectDialog::edtToleranceChange(const QString& text) {
    bool number = false;
    const int value = text.toInt(&number);
    // Text set from code bypasses the validator, so 300 is cut to 255 here; an empty box counts as
    // 0.
    FTolerance = number ? std::clamp(value, 0, 255) : 0;
    if (!tbTolerance->hasFocus()) {
        // Without the block, valueChanged would come back through tbToleranceChange and draw the
        // preview twice.
        const QSignalBlocker block(tbTolerance);
        tbTolerance->setValue(FTolerance);
    }
    UpdatePreview();
}

void TPictureEffectDialog::tbToleranceChange(int value) {
    FTolerance = value;
    if (!edtTolerance->hasFocus()) {
        // Blocked for the same reason in the other direction: textChanged would lead into
        // edtToleranceChange.
        const QSignalBlocker block(edtTolerance);
        edtTolerance->setText(QString::number(value));
    }
    UpdatePreview();
}

bool TPictureEffectDialog::Execute() {
    BeforeExecute();
    // Drawn after BeforeExecute, so that whatever a derived dialog sets up there is already in the
    // preview.
    UpdatePreview();
    TFormPosition::CentreOnScreen(*this);
    // Cancel does not roll anything back: Tolerance() and Checked() keep the last settings, so the
    // result decides whether they count.
    const bool ok = RunModal(*this) == QDialog::Accepted;
    return ok;
}
