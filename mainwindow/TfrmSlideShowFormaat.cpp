/*
 * Asks whether slides keep their size or get a maximum width and height, and holds the answer for
 * the caller to read after Execute. The constructor sets the start values first and connects the
 * signals last, then calls rbChoiceClick once to bring the controls in line with the start choice.
 * While the proportion box is ticked, a change in one number box recalculates the other at 800 to
 * 600, with FUpdating keeping the two handlers from answering each other.
 */
#include "TfrmSlideShowFormaat.h"

#include "common/ModalRunner.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// The proportion is that of the start values, not of the photos.
constexpr int StartWidth = 800;
constexpr int StartHeight = 600;
} // namespace

TfrmSlideShowFormaat::TfrmSlideShowFormaat(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmSlideShowFormaat"));
    setWindowTitle(QStringLiteral("Determine slide size"));
    auto* lblPrompt = new QLabel(QStringLiteral("Please select slide size. Note: the bigger the "
                                                "size, the bigger the file size in kb."),
                                 this);
    lblPrompt->setWordWrap(true);
    rbKeepSize = new QRadioButton(QStringLiteral("Keep original size"), this);
    rbKeepSize->setObjectName(QStringLiteral("rbKeepSize"));
    rbChangeSize = new QRadioButton(QStringLiteral("Change size"), this);
    rbChangeSize->setObjectName(QStringLiteral("rbChangeSize"));
    rbKeepSize->setChecked(true);
    gbMaxSize = new QGroupBox(QStringLiteral("Maximum size"), this);
    edtWidth = new QSpinBox(gbMaxSize);
    edtWidth->setObjectName(QStringLiteral("edtWidth"));
    edtHeight = new QSpinBox(gbMaxSize);
    edtHeight->setObjectName(QStringLiteral("edtHeight"));
    // The range has to come before the values: a QSpinBox stops at 99 by default and would cut 800
    // and 600 down to that.
    for (QSpinBox* box : {edtWidth, edtHeight})
        box->setRange(0, 99999);
    edtWidth->setValue(StartWidth);
    edtHeight->setValue(StartHeight);
    cbKeepScale = new QCheckBox(QStringLiteral("Keep original proportion (w*h)"), gbMaxSize);
    cbKeepScale->setObjectName(QStringLiteral("cbKeepScale"));
    cbKeepScale->setChecked(true);
    auto* sizeLayout = new QFormLayout(gbMaxSize);
    sizeLayout->addRow(QStringLiteral("Width"), edtWidth);
    sizeLayout->addRow(QStringLiteral("Height"), edtHeight);
    sizeLayout->addRow(cbKeepScale);
    lblNote = new QLabel(QStringLiteral("Note: resizing has a negative effect on overall quality."),
                         this);
    QFont bold = lblNote->font();
    bold.setBold(true);
    lblNote->setFont(bold);
    lblNote->setWordWrap(true);
    auto* btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    auto* btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblPrompt);
    layout->addWidget(rbKeepSize);
    layout->addWidget(rbChangeSize);
    layout->addWidget(gbMaxSize);
    layout->addWidget(lblNote);
    layout->addLayout(buttons);
    setFixedWidth(320);

    // One connection covers both radio buttons: they share a parent and exclude each other, so
    // choosing either one toggles rbKeepSize.
    connect(rbKeepSize, &QRadioButton::toggled, this, &TfrmSlideShowFormaat::rbChoiceClick);
    connect(edtWidth, &QSpinBox::valueChanged, this, &TfrmSlideShowFormaat::edtWidthChange);
    connect(edtHeight, &QSpinBox::valueChanged, this, &TfrmSlideShowFormaat::edtHeightChange);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The start choice was made before the connection, so no signal has set the enabled state, the
    // note and the colours yet.
    rbChoiceClick();
}

bool TfrmSlideShowFormaat::Execute() {
    return RunModal(*this) == QDialog::Accepted;
}

// Ask this first: SlideWidth and SlideHeight return the box values even when the original size is
// kept.
bool TfrmSlideShowFormaat::ChangeSize() const {
    return rbChangeSize->isChecked();
}

// May be 0, the lower end of the box's range; the same goes for the height.
int TfrmSlideShowFormaat::SlideWidth() const {
    return edtWidth->value();
}

int TfrmSlideShowFormaat::SlideHeight() const {
    return edtHeight->value();
}

void TfrmSlideShowFormaat::rbChoiceClick() {
    const bool change = rbChangeSize->isChecked();
    gbMaxSize->setEnabled(change);
    lblNote->setVisible(change);
    const QColor background =
        change ? QColor(Qt::white) : palette().color(QPalette::Button); // button-face grey
    // The box colour follows the choice too, so that disabled number boxes look grey and not
    // merely inactive.
    for (QSpinBox* box : {edtWidth, edtHeight}) {
        QPalette boxPalette = box->palette();
        boxPalette.setColor(QPalette::Base, background);
        box->setPalette(boxPalette);
    }
}

// Height becomes 600/800 of the width with the fraction cut off: 1024 gives 768, and 1023 gives
// 767 from 767.25.
void TfrmSlideShowFormaat::edtWidthChange() {
    if (FUpdating || !cbKeepScale->isChecked())
        return;
    // Setting the height fires edtHeightChange at once. Without the flag a typed width of 1023
    // would give height 767, which would send the width back to 1022.
    FUpdating = true;
    edtHeight->setValue(
        static_cast<int>(static_cast<long double>(StartHeight) / StartWidth * edtWidth->value()));
    FUpdating = false;
}

// The reverse calculation, 800/600 of the height: 700 gives 933. The width box stops at 99999, so
// from a height of 75000 upwards the proportion no longer holds.
void TfrmSlideShowFormaat::edtHeightChange() {
    if (FUpdating || !cbKeepScale->isChecked())
        return;
    FUpdating = true;
    edtWidth->setValue(
        static_cast<int>(static_cast<long double>(StartWidth) / StartHeight * edtHeight->value()));
    FUpdating = false;
}
