/*
 * Builds a fixed-size dialog once and fills in the tip each time it is shown. The support text is
 * set in the constructor, while the tip box stays empty until ShowRandomTip() puts a text in it
 * and runs the dialog modally.
 */
#include "TShowTipDialog.h"

#include "TStartupTips.h"
#include "common/CommonForms.h"
#include "common/ModalRunner.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>

TShowTipDialog::TShowTipDialog(QWidget* parent)
    : QDialog(parent)
    , lblHeading(new QLabel(QStringLiteral("Tip!"), this))
    , lblTip(new QLabel(this))
    , lblSupport(new QLabel(this))
    , cbDontShow(new QCheckBox(QStringLiteral("Don't show tips at startup again"), this))
    , btnOK(new QPushButton(QStringLiteral("OK"), this)) {
    setWindowTitle(QStringLiteral("Tip!"));
    setFixedSize(360, 356);
    QFont heading = lblHeading->font();
    heading.setBold(true);
    heading.setPointSize(heading.pointSize() + 4);
    lblHeading->setFont(heading);
    lblHeading->setGeometry(16, 10, 328, 28);

    lblTip->setWordWrap(true);
    lblTip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTip->setFrameShape(QFrame::StyledPanel);
    lblTip->setGeometry(16, 44, 328, 96);

    lblSupport->setText(TStartupTips::SupportLines().join(QLatin1Char('\n')));
    lblSupport->setAlignment(Qt::AlignCenter);
    lblSupport->setAutoFillBackground(true);
    lblSupport->setStyleSheet(
        QStringLiteral("QLabel { background-color: navy; color: white; font-weight: bold; }"));
    lblSupport->setGeometry(16, 148, 328, 160);

    // Hidden: the tips always show, so the answer is always "show them".
    cbDontShow->setVisible(false);
    // Shares its area with the OK button, which is harmless only while the box stays hidden.
    cbDontShow->setGeometry(16, 312, 328, 20);

    btnOK->setDefault(true);
    // The support label ends at 307, as bottom() is the last row inside it, so the button starts
    // at 313. The left edge of 142 centres it: (360 - 76) / 2.
    btnOK->setGeometry(142, lblSupport->geometry().bottom() + 1 + 5, 76, 25);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    NormaliseFormFonts(this);
}

// Taking the generator from the caller makes the choice repeatable: the same seed gives the same
// tip.
void TShowTipDialog::ShowRandomTip(QRandomGenerator& random) {
    lblTip->setText(TStartupTips::RandomTip(random));
    RunModal(*this);
}

void TShowTipDialog::ShowRandomTip() {
    QRandomGenerator random(QRandomGenerator::system()->generate());
    ShowRandomTip(random);
}

// True as long as nothing checks the hidden box, which starts unchecked.
bool TShowTipDialog::ShowTipsAtStartup() const {
    return !cbDontShow->isChecked();
}

QString TShowTipDialog::TipText() const {
    return lblTip->text();
}

QString TShowTipDialog::SupportText() const {
    return lblSupport->text();
}
