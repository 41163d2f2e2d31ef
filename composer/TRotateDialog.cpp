/*
 * Offers a swap direction or a rotation angle and turns the checked buttons into one number. The
 * radio buttons themselves hold the choice: ApplyChoiceRule derives the enabled states from them,
 * and ResultCode reads them when asked. SetSwapAllowed may be called before Execute to leave only
 * the rotation.
 */
#include "TRotateDialog.h"

#include "common/CommonForms.h"
#include "common/ModalRunner.h"
#include "common/TFormPosition.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
QRadioButton* Choice(const QString& caption, const char* name, QWidget* parent) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}
} // namespace

TRotateDialog::TRotateDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Swap and rotate"));
    auto* group = new QGroupBox(QStringLiteral("Swap or rotate"), this);
    rbSwap = Choice(QStringLiteral("Swap"), "rbSwap", group);
    rbRotate = Choice(QStringLiteral("Rotate degree"), "rbRotate", group);
    rbHorizontal = Choice(QStringLiteral("Horizontal"), "rbHorizontal", group);
    rbVertical = Choice(QStringLiteral("Vertical"), "rbVertical", group);
    rb90 = Choice(QStringLiteral("90 "), "rb90", group);
    rb180 = Choice(QStringLiteral("180"), "rb180", group);
    rb270 = Choice(QStringLiteral("270"), "rb270", group);
    // Three independent choices: main, swap direction, angle.
    auto* main = new QButtonGroup(this);
    // All seven buttons share one parent, in which Qt would let only one be checked at a time; the
    // button groups split them into separate exclusive sets.
    main->addButton(rbSwap);
    main->addButton(rbRotate);
    auto* swap = new QButtonGroup(this);
    swap->addButton(rbHorizontal);
    swap->addButton(rbVertical);
    auto* angle = new QButtonGroup(this);
    angle->addButton(rb90);
    angle->addButton(rb180);
    angle->addButton(rb270);
    // One button of each set starts checked, so ResultCode has an answer from the start: 1.
    rbSwap->setChecked(true);
    rbHorizontal->setChecked(true);
    rb90->setChecked(true);

    auto* grid = new QGridLayout(group);
    grid->setColumnMinimumWidth(0, 20);
    grid->addWidget(rbSwap, 0, 0, 1, 2);
    grid->addWidget(rbHorizontal, 1, 1);
    grid->addWidget(rbVertical, 2, 1);
    grid->addWidget(rbRotate, 3, 0, 1, 2);
    grid->addWidget(rb90, 4, 1);
    grid->addWidget(rb180, 5, 1);
    grid->addWidget(rb270, 6, 1);

    // Has to come before the connects below, as nothing else here sets btnOK and btnCancel.
    auto* buttons = OkCancelRow(this, btnOK, btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);

    // Changing the main choice toggles both buttons, so the rule runs twice; it works from the
    // current state alone, so the repeat changes nothing.
    connect(rbSwap, &QRadioButton::toggled, this, &TRotateDialog::ApplyChoiceRule);
    connect(rbRotate, &QRadioButton::toggled, this, &TRotateDialog::ApplyChoiceRule);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    NormaliseFormFonts(this);
    ApplyChoiceRule();
}

// Allowing the swap again enables it but leaves the rotation checked. The closing call is needed
// because rbRotate sends no signal when it was already checked.
void TRotateDialog::SetSwapAllowed(bool allowed) {
    FSwapAllowed = allowed;
    if (!allowed)
        rbRotate->setChecked(true);
    ApplyChoiceRule();
}

void TRotateDialog::ApplyChoiceRule() {
    rbSwap->setEnabled(FSwapAllowed);
    const bool swap = rbSwap->isChecked();
    rbHorizontal->setEnabled(swap);
    rbVertical->setEnabled(swap);
    rb90->setEnabled(!swap);
    rb180->setEnabled(!swap);
    rb270->setEnabled(!swap);
}

bool TRotateDialog::Execute() {
    ApplyChoiceRule();
    // The size is settled first, since the centred position depends on it.
    adjustSize();
    TFormPosition::CentreOnScreen(*this);
    return RunModal(*this) == QDialog::Accepted;
}

// The main choice is tested first because the disabled sub-choices keep their check marks: with
// Swap, Horizontal and 270 checked the answer is 1, not 5. The answer does not tell whether the
// dialog was accepted.
int TRotateDialog::ResultCode() const {
    if (rbSwap->isChecked())
        return rbVertical->isChecked() ? 2 : 1;
    if (rb180->isChecked())
        return 4;
    if (rb270->isChecked())
        return 5;
    return 3;
}
