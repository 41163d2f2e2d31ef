/*
 * Makes wallpapers sized for a chosen mobile device, fits an existing photo to such a device, and
 * sends the active photo window's composition to an upload or to the desktop background. Actions
 * that need a size go through ChooseDevice, which runs one shared device dialog; a cancelled
 * dialog ends the action before anything is changed. The upload and the background work on the
 * window ActivePhotoWindow returns and get their picture through FWriter, which renders it to a
 * path they supply. FUploadBusy is held while an upload runs and blocks a second one.
 */
#include "TWallpaperActions.h"

#include "TBackgroundActivation.h"
#include "TFMain.h"
#include "TFormTabSheet.h"
#include "TOpenPhotosPlan.h"
#include "albums/TWallpaperUpload.h"
#include "albums/TfrmMobliePhonoList.h"
#include "codecs/EImageError.h"
#include "common/PathRoutines.h"
#include "common/TMessageDialog.h"
#include "common/TSettings.h"
#include "composer/TFCreateDesktop.h"
#include "imagecard/TImageCard.h"
#include "platform/TSystemPaths.h"

// The writer set here calls RenderComposite, so HasCompositeWriter is true from the start;
// SetCompositeWriter can replace it, and an empty writer turns the upload and the background into
// no-ops.
TWallpaperActions::TWallpaperActions(TFMain& main)
    : QObject(&main)
    , FMain(main)
    , FWriter([](TFPhotoWindow& window, const QString& path) {
        return window.RenderComposite(path);
    }) {}

TWallpaperActions::~TWallpaperActions() {
    delete FDeviceDialog;
}

TfrmMobliePhonoList& TWallpaperActions::DeviceDialog() {
    // Built at the first request and then kept, so the folder is read just once: a SetDeviceFolder
    // after that has no effect on the dialog.
    if (!FDeviceDialog)
        FDeviceDialog = new TfrmMobliePhonoList(
            FDeviceFolder.isEmpty() ? TSystemPaths::ExecutableFolder() : FDeviceFolder, &FMain);
    return *FDeviceDialog;
}

TFPhotoWindow* TWallpaperActions::ActivePhotoWindow() const {
    const TTabFormKind kind = FMain.ActiveFormKind();
    // Other kinds of tab give null, which the callers take as "nothing to do".
    if (kind != tfkPhoto && kind != tfkNewPhoto)
        return nullptr;
    return qobject_cast<TFPhotoWindow*>(FMain.ActiveForm());
}

std::optional<TZedudaPhone> TWallpaperActions::ChooseDevice() {
    TfrmMobliePhonoList& devices = DeviceDialog();
    if (!devices.Execute())
        return std::nullopt;
    return devices.SelectedDevice();
}

void TWallpaperActions::NewZedudaWallpaper() {
    const auto device = ChooseDevice();
    if (!device)
        return;
    auto* window = new TFCreateDesktop();
    if (!FMain.DockPhotoWindow(window, QString()))
        return;
    window->NewPhoto(device->PhotoWidth, device->PhotoHeight);
    window->setVisible(true);
    // The tab is looked up after docking, since the window has none before; the lookup may give
    // null, hence the test further down.
    TFormTabSheet* tab = FMain.TabOfForm(window);
    FMain.SetTabTitle(tab, device->DisplayName());
    FMain.ShowFormTab(window);
    if (tab)
        tab->SetImageIndex(0);
    window->ImageCard()->SetPhotoInfo(device->DisplayName());
    window->ImageCard()->update();
}

void TWallpaperActions::NewWallpapersFromPhotos(const QStringList& paths) {
    const auto device = ChooseDevice();
    if (!device)
        return;
    // The device was asked for once and serves every photo in this loop.
    for (const QString& path : TOpenPhotosPlan::WallpaperSources(paths)) {
        const QString fileName = TOpenPhotosPlan::WallpaperFileName(path);
        auto* window = new TFCreateDesktop();
        window->SetFileName(fileName);
        // A photo whose window cannot be docked is skipped; the remaining ones still get their
        // wallpaper.
        if (!FMain.DockPhotoWindow(window, path))
            continue;
        FMain.ShowFormTab(window);
        window->NewPhoto(device->PhotoWidth, device->PhotoHeight);
        window->setVisible(true);
        window->ImageCard()->SetPhotoInfo(device->DisplayName());
        TFormTabSheet* tab = FMain.TabOfForm(window);
        FMain.SetTabTitle(tab, device->DisplayName());
        if (tab)
            tab->SetImageIndex(1);
        window->SetCaptionFromFile(PathName(fileName));
        FMain.ShowFormTab(window);
        // Comes after NewPhoto, which gives the canvas the device's size that the photo has to
        // fill.
        window->InsertPhotoFilling(path);
    }
    FMain.UpdateActions();
}

void TWallpaperActions::ScalePhoto() {
    TFPhotoWindow* window = ActivePhotoWindow();
    if (!window)
        return;
    const auto device = ChooseDevice();
    if (!device)
        return;
    try {
        // On an EImageError the method leaves before the modified mark, the photo info and the tab
        // title are touched, so they don't claim a size the photo never got.
        window->ImageCard()->ResizeImage(device->PhotoWidth, device->PhotoHeight);
    } catch (const EImageError& error) {
        TMessageDialog::ShowError(error.Message());
        return;
    }
    window->SetModified(true);
    window->ImageCard()->SetPhotoInfo(device->DisplayName());
    FMain.SetTabTitle(FMain.TabOfForm(window), device->DisplayName());
    FMain.ShowFormTab(window);
}

void TWallpaperActions::UploadWallpaper() {
    TFPhotoWindow* window = ActivePhotoWindow();
    if (!window || FUploadBusy || !FWriter)
        return;
    TWallpaperUpload upload(TWallpaperService::Read(TSettings().FileName()), TUploadName(),
                            TSystemPaths::TempFolder(), &FMain);
    // The window may be destroyed while Run is at work; the QPointer then turns null and the
    // writer answers false instead of using a dead window.
    const QPointer<TFPhotoWindow> guarded(window);
    upload.Run([this, guarded](const QString& path) { return guarded && FWriter(*guarded, path); },
               [this](bool busy) {
                   FUploadBusy = busy;
                   FMain.UpdateActions();
               });
    // Cleared whatever the last callback reported, because a flag left set would block every later
    // upload.
    FUploadBusy = false;
    FMain.UpdateActions();
}

void TWallpaperActions::ActivateBackground() {
    TFPhotoWindow* window = ActivePhotoWindow();
    if (!window || !FWriter)
        return;
    // Guarded as in UploadWallpaper: a window that is gone counts as nothing written.
    const QPointer<TFPhotoWindow> guarded(window);
    TBackgroundActivation::Run(
        [this, guarded](const QString& path) { return guarded && FWriter(*guarded, path); },
        [this](const QString& text) { FMain.SetStatusText(1, text); });
}

void TWallpaperActions::SaveDevices() {
    // With no dialog made there are no device changes to keep, and going through DeviceDialog()
    // would build one just for this.
    if (FDeviceDialog)
        FDeviceDialog->SaveCustomDevices();
}
