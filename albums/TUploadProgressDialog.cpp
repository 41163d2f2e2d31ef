/*
 * Shows a progress bar and a Cancel button while a worker thread uploads. The worker's reports are
 * queued to the dialog's own thread, where they move the bar or close the window. In the other
 * direction the worker polls an atomic flag that Cancel, Escape and the close box set.
 */
#include "TUploadProgressDialog.h"

#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TUploadProgressDialog::TUploadProgressDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("UploadProgressDialog"));
    setWindowTitle(QStringLiteral("Get my mobile wallpaper"));
    lblText = new QLabel(QString::fromLatin1(UploadingText), this);
    lblText->setObjectName(QStringLiteral("lblText"));
    pbProgress = new QProgressBar(this);
    pbProgress->setObjectName(QStringLiteral("pbProgress"));
    pbProgress->setRange(0, 0); // busy until the first report of a size
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblText);
    layout->addWidget(pbProgress);
    layout->addWidget(btnCancel, 0, Qt::AlignHCenter);
    setFixedWidth(300);
    connect(btnCancel, &QPushButton::clicked, this, &TUploadProgressDialog::RequestCancel);
}

void TUploadProgressDialog::ReportProgress(qint64 sent, qint64 total) {
    // The numbers are captured by value because the call runs later. With the dialog as context,
    // Qt drops the call if the dialog is gone by then.
    QMetaObject::invokeMethod(
        this,
        [this, sent, total] {
            if (total <= 0)
                return;
            // Per mille, so files of any size fit the bar's int range.
            pbProgress->setRange(0, 1000);
            // The product is formed in 64 bits before the division: 512 of 2048 bytes gives 250.
            // The bound covers a count above the total.
            pbProgress->setValue(
                static_cast<int>(qBound(qint64(0), sent * 1000 / total, qint64(1000))));
        },
        Qt::QueuedConnection);
}

void TUploadProgressDialog::ReportFinished() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Set before closing, so that reject no longer turns into a cancel request.
            FFinished = true;
            accept();
        },
        Qt::QueuedConnection);
}

// Only raises the flag and changes the display; the window stays until the worker's end is
// reported. Calling it again does no harm.
void TUploadProgressDialog::RequestCancel() {
    FCancelRequested = true;
    btnCancel->setEnabled(false);
    lblText->setText(QString::fromLatin1(CancellingText));
}

void TUploadProgressDialog::reject() {
    // Escape and the window's close box cancel; the dialog still waits for the worker.
    if (FFinished)
        QDialog::reject();
    else
        RequestCancel();
}
