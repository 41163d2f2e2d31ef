#pragma once

#include "TUploadName.h"
#include "TWallpaperService.h"
#include "platform/TFtpUpload.h"

#include <QString>
#include <functional>

class QWidget;

// "Get my mobile wallpaper!": the composed photo is written under a fresh upload name in the
// private temporary folder, stored on the wallpaper service's FTP server by a worker thread
// behind a progress dialog with Cancel, and the service's delivery page then opens in the
// user's browser. The local file is deleted in every case.
class TWallpaperUpload {
public:
    enum class TOutcome { NotConfigured, Declined, NotWritten, Failed, Cancelled, Delivered };

    // Writes the composed photo as JPEG to the path; false when nothing was written (the
    // writer has said why).
    using TWriter = std::function<bool(const QString& path)>;
    // Called with true when the transfer starts and false when the upload is over.
    using TBusy = std::function<void(bool busy)>;

    TWallpaperUpload(TWallpaperService service, TUploadName names, QString tempFolder,
                     QWidget* parent = nullptr);

    TOutcome Run(const TWriter& writer, const TBusy& busy = {});
    // The upload name of the last run, the reason of a failure (never shown to the user).
    const QString& UploadName() const { return FUploadName; }
    const QString& ErrorText() const { return FErrorText; }

    static constexpr const char* NotConfiguredText =
        "No wallpaper service is configured for this installation. Please ask the person who "
        "installed the program to enter it in the settings file.";
    static const QString& ConfirmText();
    static constexpr const char* FailedText =
        "The connection failed. Please open your internet connection and try again";
    static constexpr const char* StoredText =
        "Cheers! Your mobile phone wallpaper has been processed and stored on your private "
        "download (WAP) location. Click OK to continue.";
    static constexpr const char* TransferText =
        "A connection with the mobile wallpaper web service will now be made to transfer the "
        "wallpaper to your mobile phone.";

private:
    // The transfer on a worker thread while the progress dialog runs.
    TFtpUpload::TResult Transfer(const QString& localFile);
    int StandardMessage(const QString& text, bool withCancel);

    TWallpaperService FService;
    TUploadName FNames;
    QString FTempFolder;
    QWidget* FParent;
    QString FUploadName;
    QString FErrorText;
};
