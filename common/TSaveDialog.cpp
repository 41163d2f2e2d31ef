/*
 * Runs a modal prompt for a file name. Execute() loads the stored name into the field and waits.
 * Each edit is copied back to FFileName and switches OK on or off. OK hands the text to FRules,
 * which builds the full path and returns a verdict; a refused name brings a message and leaves the
 * dialog open. Options such as folder and extension belong before Execute(), as the rules read
 * them when OK is pressed.
 */
#include "TSaveDialog.h"

#include "CommonForms.h"
#include "ModalRunner.h"
#include "PathRoutines.h"
#include "ProgramValues.h"
#include "TFormPosition.h"
#include "TMessageDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TSaveDialog::TSaveDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(QStringLiteral("Save"));
    setFixedSize(329, 140);
    lblPrompt = new QLabel(QStringLiteral("Please enter a filename:"), this);
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    lblPrompt->setWordWrap(true);
    lblPrompt->setGeometry(16, 10, 297, 40);
    edtFileName = new QLineEdit(this);
    edtFileName->setObjectName(QStringLiteral("edtFileName"));
    edtFileName->setGeometry(16, 56, 297, 24);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(152, 100, 75, 25);
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(238, 100, 75, 25);
    connect(edtFileName, &QLineEdit::textChanged, this, &TSaveDialog::edtFileNameChange);
    connect(btnOK, &QPushButton::clicked, this, &TSaveDialog::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    SetFolder(ProgramFolder());
    NormaliseFormFonts(this);
}

void TSaveDialog::SetFolder(const QString& folder) {
    // FRules joins folder and name without adding a separator, so "photos" has to become "photos/"
    // here.
    FRules.Folder = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

bool TSaveDialog::Execute() {
    if (!FPrompt.isEmpty())
        lblPrompt->setText(FPrompt);
    // Cleared on each run, so that Cancel or closing the window returns false even after an
    // earlier run that succeeded.
    FResult = false;
    edtFileName->setText(FFileName);
    // setText sends textChanged only when the text differs, so the slot is called directly to set
    // the OK button, for instance when an empty name meets an already empty field.
    edtFileNameChange(edtFileName->text());
    edtFileName->setFocus();
    // Taken before the modal loop, because FFileName follows the typing from then on. The rules
    // need the original proposal to let it be saved over without a question.
    FRules.StartName = FFileName;
    RunModal(*this);
    return FResult;
}

void TSaveDialog::edtFileNameChange(const QString& text) {
    btnOK->setEnabled(!text.trimmed().isEmpty());
    // After a cancel FileName() therefore holds the raw typed text; it is the full path only when
    // Execute() returned true.
    FFileName = text;
}

void TSaveDialog::btnOKClick() {
    const QString typed = edtFileName->text();
    QString fileName;
    switch (FRules.Check(typed, fileName)) {
    case TSaveNameRules::svPathRefused:
        TMessageDialog::ShowError(QStringLiteral("You can only enter a filename. The location of "
                                                 "saved files can not be altered."));
        break;
    case TSaveNameRules::svNotWritable:
        TMessageDialog::ShowError(fileName + QStringLiteral(" can not be processed."));
        break;
    case TSaveNameRules::svAskOverwrite:
        if (TMessageDialog::AskYesNo(
                QStringLiteral("Photo %1 already exists. Overwrite?").arg(PathName(fileName)),
                TMessageDialog::mkAttention, TMessageDialog::dbNo)) {
            FFileName = fileName;
            FResult = true;
            accept();
            return;
        }
        break;
    case TSaveNameRules::svAccept:
        FFileName = fileName;
        FResult = true;
        accept();
        return;
    }
    // Staying open: the field shows what was typed.
    FFileName = typed;
}

void TSaveDialog::showEvent(QShowEvent* event) {
    TFormPosition::CentreOnScreen(*this);
    QDialog::showEvent(event);
}
