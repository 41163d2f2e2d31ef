/*
 * Shows the chosen folder once more and asks whether the player is to be installed too. The caller
 * passes the folder through SetInstallDir, runs the dialog and then reads InstallPlayer, which
 * takes its answer straight from the check box. The folder is only displayed; nothing here hands
 * it back.
 */
#include "TFProductInfo.h"

#include "common/TFormPosition.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFProductInfo::TFProductInfo(const QString& installName, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Installation"));
    auto* folderLabel = new QLabel(QStringLiteral("The installation directory is:"), this);
    edtFolder = new QLineEdit(this);
    // To change the folder the user has to go back, so the text cannot be edited here.
    edtFolder->setReadOnly(true);
    edtFolder->setMinimumWidth(360);
    auto* offer = new QLabel(QStringLiteral("This install includes free Slydra slideshow "
                                            "software. You will be able to view, create and "
                                            "send slideshows with %1.")
                                 .arg(installName),
                             this);
    offer->setWordWrap(true);
    cbSlydra = new QCheckBox(QStringLiteral("Install Slydra"), this);
    // Set only here, so a choice made by the user survives if the same window is run again.
    cbSlydra->setChecked(true);
    btnInstall = new QPushButton(QStringLiteral("Install"), this);
    btnBack = new QPushButton(QStringLiteral("<< Back"), this);
    btnInstall->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnBack);
    buttons->addWidget(btnInstall);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(folderLabel);
    layout->addWidget(edtFolder);
    layout->addSpacing(8);
    layout->addWidget(offer);
    layout->addWidget(cbSlydra);
    layout->addSpacing(12);
    layout->addLayout(buttons);

    connect(btnInstall, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnBack, &QPushButton::clicked, this, &QDialog::reject);
    adjustSize();
    TFormPosition::CentreOnScreen(*this);
}

void TFProductInfo::SetInstallDir(const QString& folder) {
    edtFolder->setText(folder);
    // With the focus on Install, Enter confirms even if Back was the last button used.
    btnInstall->setFocus();
}

bool TFProductInfo::InstallPlayer() const {
    return cbSlydra->isChecked();
}
