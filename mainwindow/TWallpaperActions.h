#pragma once

#include "albums/TZedudaPhone.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class TFMain;
class TFPhotoWindow;
class TfrmMobliePhonoList;

// The main window's wallpaper actions: the program-wide mobile device dialog, "New mobile
// wallpaper...", "Get my mobile wallpaper!" and "Activate background".
class TWallpaperActions : public QObject {
    Q_OBJECT

public:
    // Renders a photo window's composition to a file; false when nothing was written.
    using TCompositeWriter = std::function<bool(TFPhotoWindow& window, const QString& path)>;

    explicit TWallpaperActions(TFMain& main);
    ~TWallpaperActions() override;

    // Created with the main window, so the last choice stays selected between uses.
    TfrmMobliePhonoList& DeviceDialog();
    // The device dialog run; nothing when it was cancelled or no device was chosen.
    std::optional<TZedudaPhone> ChooseDevice();
    // Where the phone list and the user's own devices live (the program's folder unless set
    // before the dialog is first used).
    void SetDeviceFolder(const QString& folder) { FDeviceFolder = folder; }
    bool UploadBusy() const { return FUploadBusy; }

    // Until the photo windows render their composition to a file, the upload and the
    // background have nothing to send: their actions stay disabled without a writer.
    void SetCompositeWriter(TCompositeWriter writer) { FWriter = std::move(writer); }
    bool HasCompositeWriter() const { return static_cast<bool>(FWriter); }

    void NewZedudaWallpaper();
    // Photos without a recorded device: a new wallpaper for a chosen device from each of the
    // first ten, the photo filling the canvas, saved next to it as "M_" + its name.
    void NewWallpapersFromPhotos(const QStringList& paths);
    // "Photo size...": the active photo resized to a chosen device's screen.
    void ScalePhoto();
    void UploadWallpaper();
    void ActivateBackground();
    // At program end: the user's deleted devices leave the custom device file.
    void SaveDevices();

private:
    TFPhotoWindow* ActivePhotoWindow() const;

    TFMain& FMain;
    TfrmMobliePhonoList* FDeviceDialog = nullptr;
    QString FDeviceFolder;
    TCompositeWriter FWriter;
    bool FUploadBusy = false;
};
