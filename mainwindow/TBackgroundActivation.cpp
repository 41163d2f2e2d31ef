/*
 * Asks the user, has the caller's writer render the photo to the wallpaper file and then hands
 * that file to the desktop. A step runs only when the one before it succeeded, and the TOutcome
 * tells where the chain ended.
 */
#include "TBackgroundActivation.h"

#include "common/SystemRoutines.h"
#include "common/TMessageDialog.h"
#include "platform/TSystemPaths.h"

QString TBackgroundActivation::WallpaperFile() {
    return TSystemPaths::SystemFolder() + QStringLiteral("/Desktop.BMP");
}

TBackgroundActivation::TOutcome TBackgroundActivation::Run(const TWriter& writer,
                                                           const TStatus& status) {
    if (TMessageDialog::Global().Execute(QString::fromLatin1(QuestionText),
                                         TMessageDialog::mkQuestion, TMessageDialog::dbNone,
                                         TMessageDialog::mbYesNo) != TMessageDialog::mrYes)
        return TOutcome::Declined;
    status(QString::fromLatin1(SavingText));
    // A failure is recorded here, not returned at once, so that the status text set above is
    // cleared on each path.
    TOutcome outcome = TOutcome::Activated;
    const QString file = WallpaperFile();
    if (!writer(file))
        outcome = TOutcome::NotWritten;
    else if (!SetDesktopWallpaper(file))
        // A desktop without a tool we know must not hear that it worked.
        outcome = TOutcome::NotApplied;
    status(QString());
    // NotWritten gets no message, because the writer has already told the user why.
    if (outcome == TOutcome::Activated)
        TMessageDialog::Global().Execute(QString::fromLatin1(ActivatedText),
                                         TMessageDialog::mkMessage, TMessageDialog::dbOK,
                                         TMessageDialog::mbOK);
    else if (outcome == TOutcome::NotApplied)
        TMessageDialog::ShowError(QString::fromLatin1(NotAppliedText));
    return outcome;
}
