/*
 * Leads both print commands through the same two steps: AskOptions() checks for a printer and
 * fetches the sheet options, then ShowPreview() hands these and a photo list text to a report.
 * ContactSheet() gets its list from the overview through a callback, while PrintPhoto() first
 * renders the photo to a temporary file and passes that as a list of one.
 */
#include "TPrintCommands.h"

#include "albums/TFImageOverview.h"
#include "common/ProgramValues.h"
#include "common/SystemRoutines.h"
#include "common/TMessageDialog.h"
#include "common/TSettings.h"
#include "composer/TFPhotoWindow.h"
#include "composer/TOptionsDialog.h"
#include "platform/TSystemPaths.h"
#include "printing/TReport.h"
#include "printing/TReportOptions.h"

#include <QDir>
#include <QTemporaryDir>

const QString TPrintCommands::NoPrinterText =
    QStringLiteral("There is no default printer available. Printing is not possible.");

namespace {

// The no-printer check and the options; the options when the user may go on.
bool AskOptions(QWidget* parent, TSheetOptions& options) {
    // Checked before the options dialog, so nobody fills in options that cannot be used. On either
    // false return the caller's options are left untouched.
    if (!DefaultPrinterAvailable()) {
        TMessageDialog::ShowError(TPrintCommands::NoPrinterText);
        return false;
    }
    TReportOptions dialog(parent);
    if (!dialog.Execute())
        return false;
    options = dialog.Options();
    return true;
}

void ShowPreview(QWidget* parent, const TSheetOptions& options, const QString& photoListText,
                 const QString& caption) {
    TReport report(parent);
    if (!caption.isEmpty())
        report.setWindowTitle(caption);
    report.SetOptions(options);
    report.ShowReport(photoListText);
}

} // namespace

void TPrintCommands::ContactSheet(QWidget* parent) {
    TFImageOverview overview(ProgramFolder(), parent);
    overview.Configure(OverviewSwitchesFor(TOverviewCaller::ContactSheet));
    // The overview is captured by reference to serve as parent of the dialogs. It outlives the
    // callback's use, since Execute() below runs while it is still in scope.
    overview.SetOnConfirm([&overview](QString&, const QString& photoList) {
        return PreviewPhotos(&overview, photoList);
    });
    overview.Execute(TSettings().CurrentAlbumWithDefault());
}

bool TPrintCommands::PreviewPhotos(QWidget* parent, const QString& photoListText) {
    TSheetOptions options;
    if (AskOptions(parent, options))
        ShowPreview(parent, options, photoListText, QStringLiteral("Preview"));
    return true;
}

void TPrintCommands::PrintPhoto(TFPhotoWindow& window) {
    // Remembered before hiding, so that the last step brings the options dialog back only if it
    // was on screen, also when printing was given up.
    const bool dialogShown = TOptionsDialog::GlobalVisible();
    TOptionsDialog::HideGlobal();
    TSheetOptions options;
    if (AskOptions(&window, options)) {
        // A private folder of the suite's temporary folder: no photo's folder gets a stray
        // file, and nobody else can put one in its place.
        QTemporaryDir folder(
            QDir(TSystemPaths::TempFolder()).filePath(QStringLiteral("print-XXXXXX")));
        QString name = TFPhotoWindow::NameWithoutExtension(window.FileName());
        if (name.isEmpty())
            name = QStringLiteral("noname");
        // Only a string so far; the folder is checked before anything is rendered into it. A photo
        // without a name gives "noname.jpg". The folder is deleted at the end of this block, so
        // the preview has to run inside it.
        const QString target = QDir(folder.path()).filePath(name + QStringLiteral(".jpg"));
        if (!folder.isValid())
            TMessageDialog::ShowError(folder.errorString());
        else if (window.RenderComposite(target))
            ShowPreview(&window, options, u'"' + target + u'"', QString());
    }
    if (dialogShown)
        TOptionsDialog::Global().show();
}
