/*
 * Runs a modal size dialog whose boxes hold the state: Execute fills them, and ResultWidth and
 * ResultHeight read them back, also after it has closed. OK closes it only when the virtual
 * Accepted agrees, so a subclass can do its work there.
 */
#include "TFResizePhoto.h"

#include "TProportion.h"
#include "TSizeBoxes.h"
#include "common/CommonForms.h"
#include "common/ModalRunner.h"
#include "common/TFormPosition.h"
#include "common/TMessageDialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFResizePhoto::TFResizePhoto(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Change photosize..."));
    Size = new TSizeBoxes(this);
    // Sets btnOK and btnCancel, so it has to come before the connects that use them.
    auto* buttons = OkCancelRow(this, btnOK, btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Size);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, [this] {
        if (Accepted())
            accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    NormaliseFormFonts(this);
}

void TFResizePhoto::SetMaximum(int width, int height) {
    Size->SetMaximum(width, height);
}

bool TFResizePhoto::Execute(int width, int height) {
    Size->SetStart(width, height);
    // Sized before centring, which depends on the final size.
    adjustSize();
    TFormPosition::CentreOnScreen(*this);
    return RunModal(*this) == QDialog::Accepted;
}

int TFResizePhoto::ResultWidth() const {
    return Size->WidthValue();
}

int TFResizePhoto::ResultHeight() const {
    return Size->HeightValue();
}

// False leaves the dialog open with the typed values, after the error was shown.
bool TFResizePhoto::Accepted() {
    if (!TProportion::InRange(ResultWidth(), ResultHeight())) {
        TMessageDialog::ShowError(QLatin1String(TProportion::RangeText));
        return false;
    }
    return true;
}
