/*
 * Asks what to do when an imported photo's name is already taken, and hands the choice back to the
 * import. Each button goes through Answer, which stores the choice and ends the modal run. Execute
 * then returns the stored choice and reports the tick box. The same dialog object can ask again
 * for another name.
 */
#include "TfrmImportDialog.h"

#include "common/ModalRunner.h"
#include "common/TFormPosition.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmImportDialog::TfrmImportDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmImportDialog"));
    setWindowTitle(QStringLiteral("Warning"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    lblFile = new QLabel(this);
    lblFile->setTextFormat(Qt::PlainText); // a file name is never markup
    lblQuestion = new QLabel(QStringLiteral("What would you like to do?"), this);
    layout->addWidget(lblFile);
    layout->addWidget(lblQuestion);
    layout->addSpacing(8);
    auto* buttons = new QHBoxLayout;
    btnRename = new QPushButton(QStringLiteral("Rename automatically"), this);
    btnOverwrite = new QPushButton(QStringLiteral("Overwrite"), this);
    btnSkip = new QPushButton(QStringLiteral("Skip"), this);
    for (QPushButton* button : {btnRename, btnOverwrite, btnSkip})
        buttons->addWidget(button);
    // The row was made without a parent; adding it here gives it to the dialog's layout, which
    // then owns it.
    layout->addLayout(buttons);
    cbAllCases = new QCheckBox(QStringLiteral("in all cases"), this);
    layout->addWidget(cbAllCases);
    setMinimumWidth(380);

    connect(btnRename, &QPushButton::clicked, this, [this] { Answer(TImportAnswer::Rename); });
    connect(btnOverwrite, &QPushButton::clicked, this,
            [this] { Answer(TImportAnswer::Overwrite); });
    connect(btnSkip, &QPushButton::clicked, this, [this] { Answer(TImportAnswer::Skip); });
}

TImportAnswer TfrmImportDialog::Execute(const QString& name, bool& allCases) {
    lblFile->setText(QStringLiteral("Filename ") + name + QStringLiteral(" already exists."));
    // Reset on each call: Esc or the title bar's close button ends the dialog without passing
    // through Answer, and an earlier choice must not be returned then.
    FAnswer = TImportAnswer::Skip;
    // The size follows the new text and must be settled before centring.
    adjustSize();
    TFormPosition::CentreOnScreen(*this);
    RunModal(*this);
    // Read however the dialog was left, so closing the window with the box ticked gives Skip for
    // all cases.
    allCases = cbAllCases->isChecked();
    return FAnswer;
}

void TfrmImportDialog::Answer(TImportAnswer answer) {
    FAnswer = answer;
    accept();
}
