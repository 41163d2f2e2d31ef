/*
 * Takes a wallpaper from the user's consent to the delivery page. Run checks the settings, asks,
 * claims a local file, lets the writer fill it and passes it to Transfer, then deletes it and
 * tells the user how it went. Transfer alone uses a second thread, and joins it before returning,
 * so the rest of the code needs no locking. FUploadName ties the steps together: it names the file
 * on the server and picks it out on the delivery page.
 */
#include "TWallpaperUpload.h"

#include "TUploadProgressDialog.h"
#include "TfrmWallpaperBrowser.h"
#include "common/ModalRunner.h"
#include "common/PathRoutines.h"
#include "common/TMessageDialog.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <thread>

TWallpaperUpload::TWallpaperUpload(TWallpaperService service, TUploadName names, QString tempFolder,
                                   QWidget* parent)
    : FService(std::move(service))
    , FNames(std::move(names))
    , FTempFolder(std::move(tempFolder))
    , FParent(parent) {}

const QString& TWallpaperUpload::ConfirmText() {
    static const QString text = QStringLiteral(
        "An internetconnection will be made. It is possible your Firewall will display a "
        "warning.\rPlease allow connections to process your wallpaper online. After uploading "
        "additional information will appear.\rNOTE: due to Telecom provider costs we "
        "unfortunately have to charge a bit for this.\rThe approximate costs will be Euro 2,-. "
        "More step-by-step information will follow.\r\rThank you!");
    return text;
}

int TWallpaperUpload::StandardMessage(const QString& text, bool withCancel) {
    // Qt breaks lines at "\n"; the text keeps its carriage returns elsewhere.
    QString shown = text;
    shown.replace(u'\r', u'\n');
    QMessageBox box(QMessageBox::Information, QApplication::applicationName(), shown,
                    withCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok, FParent);
    box.setDefaultButton(QMessageBox::Ok);
    RunModal(box);
    // Anything but a click on OK counts as Cancel, including a box closed without a button, where
    // clickedButton is null.
    return box.clickedButton() == box.button(QMessageBox::Ok) ? QMessageBox::Ok
                                                              : QMessageBox::Cancel;
}

TWallpaperUpload::TOutcome TWallpaperUpload::Run(const TWriter& writer, const TBusy& busy) {
    FUploadName.clear();
    FErrorText.clear();
    if (!FService.Configured()) {
        TMessageDialog::ShowInformation(QString::fromLatin1(NotConfiguredText));
        return TOutcome::NotConfigured;
    }
    if (StandardMessage(ConfirmText(), true) != QMessageBox::Ok)
        return TOutcome::Declined;

    QString reason;
    // Claim has created an empty file when it succeeds, so each way out from here on has to remove
    // it.
    const QString localFile = FNames.Claim(FTempFolder, reason);
    if (localFile.isEmpty()) {
        FErrorText = reason;
        TMessageDialog::ShowError(reason);
        return TOutcome::NotWritten;
    }
    FUploadName = PathName(localFile);
    // The writer has already told the user why it failed, so no message is shown here and
    // FErrorText stays empty.
    if (!writer(localFile)) {
        QFile::remove(localFile);
        return TOutcome::NotWritten;
    }

    // No return lies between this call and busy(false), so the caller gets them as a pair. The
    // test is needed because calling an empty std::function throws.
    if (busy)
        busy(true);
    const TFtpUpload::TResult result = Transfer(localFile);
    // The worker has been joined by now, so nothing reads the file any more. It goes before the
    // messages, which may stay open for long.
    QFile::remove(localFile);
    TOutcome outcome = TOutcome::Delivered;
    switch (result) {
    case TFtpUpload::TResult::Failed:
        // The user sees a fixed text; the detailed reason stays in ErrorText.
        TMessageDialog::Global().Execute(QString::fromLatin1(FailedText),
                                         TMessageDialog::mkInformation, TMessageDialog::dbNone,
                                         TMessageDialog::mbOK);
        outcome = TOutcome::Failed;
        break;
    // No message: the user asked for this end.
    case TFtpUpload::TResult::Cancelled:
        outcome = TOutcome::Cancelled;
        break;
    case TFtpUpload::TResult::Stored: {
        StandardMessage(QString::fromLatin1(StoredText), false);
        StandardMessage(QString::fromLatin1(TransferText), false);
        TfrmWallpaperBrowser browser(FService.DeliveryPage(FUploadName), FParent);
        browser.Execute();
        break;
    }
    }
    if (busy)
        busy(false);
    return outcome;
}

TFtpUpload::TResult TWallpaperUpload::Transfer(const QString& localFile) {
    TUploadProgressDialog progress(FParent);
    TFtpUpload upload({FService.Host, FService.User, FService.Password, FService.CaFile},
                      QString::fromLatin1(TWallpaperService::RemoteFolder));
    // Written by the worker and read only after the join, which makes the value visible here
    // without a lock.
    TFtpUpload::TResult result = TFtpUpload::TResult::Failed;
    std::thread worker([&] {
        result = upload.Store(localFile, FUploadName, [&](qint64 sent, qint64 total) {
            progress.ReportProgress(sent, total);
            return !progress.CancelRequested();
        });
        progress.ReportFinished();
    });
    // A worker that ends very early loses nothing: its queued report waits until the dialog's
    // event loop runs.
    RunModal(progress);
    // Closed without the worker's report (a test's handler): stop the transfer and wait.
    progress.RequestCancel();
    // The worker refers to local variables of this method, and destroying a std::thread that was
    // not joined ends the program.
    worker.join();
    FErrorText = upload.ErrorText();
    return result;
}
