/*
 * Shows the lines of an import's report in a list box and waits until the user closes it. Execute
 * replaces the previous lines, fits the window's width to them and runs it modally. The list box
 * is the one place the lines are kept, so Lines reads them back from there.
 */
#include "TfrmImportMessage.h"

#include "common/ModalRunner.h"
#include "common/TFormPosition.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TfrmImportMessage::TfrmImportMessage(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmImportMessage"));
    setWindowTitle(QStringLiteral("Report"));
    resize(460, 300);
    auto* layout = new QVBoxLayout(this);
    lbReport = new QListWidget(this);
    lbReport->setSelectionMode(QAbstractItemView::NoSelection);
    // The list takes all spare height; the row with the button keeps its own.
    layout->addWidget(lbReport, 1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    btnClose = new QPushButton(QStringLiteral("Sluiten"), this);
    btnClose->setDefault(true);
    row->addWidget(btnClose);
    layout->addLayout(row);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmImportMessage::Execute(const QStringList& lines) {
    lbReport->clear();
    lbReport->addItems(lines);
    // Wide enough for the longest line (a renamed file names itself twice), within the screen.
    const int wanted = lbReport->sizeHintForColumn(0) + 2 * lbReport->frameWidth() + 40;
    const QRect screen = this->screen()->availableGeometry();
    // The width stays between 460 and the screen's width less 40: a wanted 742 on a 1920 wide
    // screen is used as it is, 2500 becomes 1880, and a short or empty report gets 460. The height
    // is kept as the user left it. This comes before centring, which depends on the final size.
    resize(qBound(460, wanted, screen.width() - 40), height());
    TFormPosition::CentreOnScreen(*this);
    RunModal(*this);
}

QStringList TfrmImportMessage::Lines() const {
    QStringList lines;
    for (int row = 0; row < lbReport->count(); ++row)
        lines << lbReport->item(row)->text();
    return lines;
}
