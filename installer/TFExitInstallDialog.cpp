/*
 * Builds a small question window and maps its two buttons to the dialog result. The caller runs it
 * and acts on the result; nothing is stopped here.
 */
#include "TFExitInstallDialog.h"

#include "common/CommonForms.h"
#include "common/TButtonPanel.h"
#include "common/TFormPosition.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TFExitInstallDialog::TFExitInstallDialog(QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Installation"));
    auto* text = new QLabel(QStringLiteral("Would you like to abort installation?"), this);
    text->setAlignment(Qt::AlignCenter);
    btnYes = new TButtonPanel(this);
    btnYes->setObjectName(QStringLiteral("btnYes"));
    btnYes->SetCaption(QStringLiteral("Yes"));
    btnNo = new TButtonPanel(this);
    btnNo->setObjectName(QStringLiteral("btnNo"));
    btnNo->SetCaption(QStringLiteral("No"));
    for (TButtonPanel* button : {btnYes, btnNo}) {
        button->setFixedSize(80, 25);
        button->SetTabStop(true);
    }
    // No, the answer that changes nothing, gets the default. Escape ends in reject as well, so it
    // also counts as No.
    btnNo->SetDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnYes);
    buttons->addSpacing(16);
    buttons->addWidget(btnNo);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(buttons);
    connect(btnYes, &TButtonPanel::Clicked, this, &QDialog::accept);
    connect(btnNo, &TButtonPanel::Clicked, this, &QDialog::reject);
    NormaliseFormFonts(this);
    // The size is set first because centring depends on it.
    resize(300, 110);
    TFormPosition::CentreOnScreen(*this);
}
