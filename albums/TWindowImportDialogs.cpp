/*
 * Shows the dialogs of one import run as windows. StartProgress creates the progress dialog, which
 * the steps then advance and the collision question may interrupt; the closing report or summary
 * destroys it before showing its own window.
 */
#include "TWindowImportDialogs.h"

#include "TfrmImportDialog.h"
#include "TfrmImportMessage.h"
#include "common/TMessageDialog.h"
#include "common/TProgressDialog.h"

#include <QApplication>

TWindowImportDialogs::TWindowImportDialogs(QWidget* parent)
    : FParent(parent) {}

// Defined here because unique_ptr can delete a TProgressDialog only where its full type is known.
TWindowImportDialogs::~TWindowImportDialogs() = default;

void TWindowImportDialogs::StartProgress(const QString& text, int steps) {
    FProgress = std::make_unique<TProgressDialog>(FParent);
    FProgress->SetText(text);
    FProgress->SetMax(steps);
    FProgress->Start();
}

void TWindowImportDialogs::StepProgress() {
    // There is no dialog before StartProgress or after a report, and a step is then ignored.
    if (FProgress)
        FProgress->Step();
}

void TWindowImportDialogs::SetProgressVisible(bool visible) {
    if (FProgress)
        FProgress->setVisible(visible);
}

TImportAnswer TWindowImportDialogs::AskCollision(const QString& name, bool& allCases) {
    // The progress dialog's hourglass is application-wide: the question needs the arrow.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    TfrmImportDialog question(FParent);
    const TImportAnswer answer = question.Execute(name, allCases);
    // Qt keeps override cursors on a stack, so this takes off just the arrow and brings back the
    // cursor that was set before the question.
    QApplication::restoreOverrideCursor();
    return answer;
}

void TWindowImportDialogs::ShowReport(const QStringList& lines) {
    FProgress.reset(); // the run is over; its hourglass goes with it
    TfrmImportMessage report(FParent);
    report.Execute(lines);
}

void TWindowImportDialogs::ShowSummary(const QString& summary) {
    FProgress.reset();
    TMessageDialog::ShowInformation(summary, TMessageDialog::mkMessage);
}
