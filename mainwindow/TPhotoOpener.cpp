/*
 * Turns lists of photo paths into docked editor tabs. OpenPhotos() lets the user choose in the
 * overview and hands the split result to OpenChosenPhotos(), which sends the whole list either to
 * the wallpapers or to OpenPhotoList(). DoOpenPhoto() is a quieter way in: it asks nothing, shows
 * no progress and sets no device. Both loops dock their windows first and bring a single tab to
 * the front afterwards.
 */
#include "TPhotoOpener.h"

#include "TFMain.h"
#include "TFormTabSheet.h"
#include "TOpenPhotosPlan.h"
#include "TWallpaperActions.h"
#include "albums/PhotoListText.h"
#include "albums/TFImageOverview.h"
#include "albums/TOverviewCaller.h"
#include "common/PhotoInfo.h"
#include "common/ProgramValues.h"
#include "common/TMessageDialog.h"
#include "common/TProgressDialog.h"
#include "common/TSettings.h"
#include "composer/TFImageEditor.h"
#include "imagecard/TImageCard.h"
#include "platform/EIniFileException.h"

TPhotoOpener::TPhotoOpener(TFMain& main)
    : FMain(main) {}

void TPhotoOpener::OpenPhotos() {
    QString album;
    try {
        album = TSettings().CurrentAlbumWithDefault();
    } catch (const EIniFileException& error) {
        // The default album could not be stored: say so and open nothing.
        TMessageDialog::ShowError(error.Message());
        return;
    }
    TFImageOverview overview(ProgramFolder(), &FMain);
    overview.Configure(OverviewSwitchesFor(TOverviewCaller::OpenPhoto));
    if (!overview.Execute(album))
        return;
    OpenChosenPhotos(SplitPhotoList(overview.ResultList()));
}

void TPhotoOpener::OpenChosenPhotos(const QStringList& paths) {
    if (paths.isEmpty())
        return;
    // The first photo decides for the whole list: if it has a device, later photos without one are
    // opened in editors too.
    if (ReadPhotoInfo(paths.first()).isEmpty())
        FMain.Wallpapers()->NewWallpapersFromPhotos(paths);
    else
        OpenPhotoList(paths);
}

void TPhotoOpener::OpenPhotoList(const QStringList& paths) {
    if (paths.isEmpty())
        return;
    // Twenty photos open without a question, 21 bring it up. An answer other than Yes opens
    // nothing.
    if (TOpenPhotosPlan::NeedsConfirmation(static_cast<int>(paths.size())) &&
        TMessageDialog::Global().Execute(
            TOpenPhotosPlan::ConfirmText(static_cast<int>(paths.size())),
            TMessageDialog::mkAttention, TMessageDialog::dbNone,
            TMessageDialog::mbYesNo) != TMessageDialog::mrYes)
        return;
    TProgressDialog progress(&FMain);
    progress.SetText(QString::fromLatin1(TOpenPhotosPlan::ProgressText));
    progress.ShowCancel(true);
    progress.SetMax(static_cast<int>(paths.size()));
    progress.Start();
    TFImageEditor* last = nullptr;
    for (const QString& path : paths) {
        progress.Step();
        auto* window = new TFImageEditor();
        if (FMain.DockPhotoWindow(window, path)) {
            last = window;
            const QString device = ReadPhotoInfo(path);
            window->ImageCard()->SetPhotoInfo(device);
            FMain.SetTabTitle(FMain.TabOfForm(window), device);
        }
        // Tested after docking, so the photo in hand stays open together with the earlier ones,
        // and the last of them is still shown after the break.
        if (progress.Cancelled()) {
            if (TMessageDialog::Global().Execute(
                    QString::fromLatin1(TOpenPhotosPlan::CancelText), TMessageDialog::mkAttention,
                    TMessageDialog::dbNone, TMessageDialog::mbYesNo) == TMessageDialog::mrYes)
                break;
            // A No continues the loop. With the flag left set, the question would come back after
            // the next photo.
            progress.SetCancelled(false);
        }
    }
    progress.hide();
    if (last)
        FMain.ShowFormTab(last);
    FMain.UpdateActions();
}

// Shows the first window that docked, where OpenPhotoList() shows the last. The result is false
// however many photos opened, so it cannot be read as a count or a success.
bool TPhotoOpener::DoOpenPhoto(const QString& photoListText) {
    QWidget* first = nullptr;
    for (const QString& path : SplitPhotoList(photoListText)) {
        auto* window = new TFImageEditor();
        if (FMain.DockPhotoWindow(window, path) && !first)
            first = window;
    }
    if (first)
        FMain.ShowFormTab(first);
    return false;
}
