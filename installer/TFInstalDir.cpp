/*
 * Lets the user type or browse for a folder and keeps the text in FInstallDir. Changes of the edit
 * field pass through edtFolderChange, whether they come from typing, browsing or code. A caller
 * sets the folder, runs the dialog and reads InstallDir if it was accepted. The path is taken as
 * typed; no folder is checked or created here.
 */
#include "TFInstalDir.h"

#include "TFExitInstallDialog.h"
#include "common/ModalRunner.h"
#include "common/TFSelectDirDialog.h"
#include "common/TFormPosition.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFInstalDir::TFInstalDir(QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Installation"));
    auto* prompt = new QLabel(QStringLiteral("Please select directory to install to"), this);
    auto* destination = new QLabel(QStringLiteral("Destination:"), this);
    edtFolder = new QLineEdit(this);
    edtFolder->setMinimumWidth(360);
    btnBrowse = new QPushButton(QStringLiteral("Browse..."), this);
    btnNext = new QPushButton(QStringLiteral("Next >>"), this);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnNext->setDefault(true);
    destination->setBuddy(edtFolder);

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(edtFolder, 1);
    folderRow->addWidget(btnBrowse);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnNext);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addSpacing(8);
    layout->addWidget(destination);
    layout->addLayout(folderRow);
    layout->addSpacing(12);
    layout->addLayout(buttons);

    connect(edtFolder, &QLineEdit::textChanged, this, &TFInstalDir::edtFolderChange);
    connect(btnBrowse, &QPushButton::clicked, this, &TFInstalDir::btnBrowseClick);
    connect(btnNext, &QPushButton::clicked, this, &TFInstalDir::btnNextClick);
    connect(btnCancel, &QPushButton::clicked, this, &TFInstalDir::btnCancelClick);
    adjustSize();
    TFormPosition::CentreOnScreen(*this);
}

void TFInstalDir::SetInstallDir(const QString& folder) {
    edtFolder->setText(folder);
    // setText sends no signal if the text is the same as before, so the field is also set
    // directly.
    FInstallDir = folder;
    // Push buttons in a dialog take over the default when focused, so Next gets both back after
    // another button was used.
    btnNext->setDefault(true);
    btnNext->setFocus();
}

void TFInstalDir::edtFolderChange(const QString& text) {
    FInstallDir = text;
}

void TFInstalDir::btnBrowseClick() {
    TFSelectDirDialog chooser(TFSelectDirDialog::spInstall, this);
    chooser.SetFileMode(false);
    chooser.SetPrompt(QStringLiteral("Please select directory to install to"));
    if (!chooser.Execute(edtFolder->text()))
        return;
    QString folder = chooser.SelectedFolder();
    // A chosen "/opt/app" becomes "/opt/app/", while the root "/" is not doubled. The setText
    // below then updates FInstallDir through the signal.
    if (!folder.endsWith(u'/'))
        folder += u'/';
    edtFolder->setText(folder);
}

void TFInstalDir::btnNextClick() {
    accept();
}

void TFInstalDir::btnCancelClick() {
    TFExitInstallDialog question(this);
    // On No the window stays open with its folder unchanged.
    if (RunModal(question) == QDialog::Accepted)
        reject();
}
