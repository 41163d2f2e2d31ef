/*
 * Ends the installation with a choice to start the program or just close. Both ways end in accept,
 * so the dialog result does not tell which was taken. An unwanted start button is still created
 * and only hidden, so btnStart can be used without a null check.
 */
#include "TFStartProgramDialog.h"

#include "common/TFormPosition.h"
#include "platform/TShell.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFStartProgramDialog::TFStartProgramDialog(const QString& program, const QString& folder,
                                           bool showStartButton, QWidget* parent)
    : QDialog(parent)
    , FProgram(program)
    , FFolder(folder) {
    setWindowTitle(QStringLiteral("Installation"));
    auto* text = new QLabel(QStringLiteral("Installation completed"), this);
    text->setAlignment(Qt::AlignCenter);
    QFont bold = text->font();
    bold.setBold(true);
    text->setFont(bold);
    btnStart = new QPushButton(QStringLiteral("Start program"), this);
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnStart->setVisible(showStartButton);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnStart);
    buttons->addWidget(btnClose);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addSpacing(12);
    layout->addLayout(buttons);
    connect(btnStart, &QPushButton::clicked, this, &TFStartProgramDialog::btnStartClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    (showStartButton ? btnStart : btnClose)->setFocus();
    resize(320, 110);
    TFormPosition::CentreOnScreen(*this);
}

bool TFStartProgramDialog::StartButtonShown() const {
    // isHidden tells about the button itself, so the answer holds before the dialog is shown, when
    // isVisible would still be false.
    return !btnStart->isHidden();
}

void TFStartProgramDialog::btnStartClick() {
    TShell::StartProgram(FProgram, {}, FFolder);
    accept();
}

void TFStartProgramDialog::keyPressEvent(QKeyEvent* event) {
    // Tab must still move the focus, not close the window.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        QDialog::keyPressEvent(event);
        return;
    }
    // Keys the focused button does not use itself arrive here, Escape among them, which would
    // reject a plain QDialog. A hidden start button has no focus, so the keys then close the
    // window.
    if (btnStart->hasFocus())
        btnStartClick();
    else
        accept();
}
