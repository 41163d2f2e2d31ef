#pragma once

#include "TFPhotoWindow.h"

// A photo that exists as a file. Its photo is loaded when its tab is first shown, so photos
// opened in bulk cost nothing until they are looked at.
class TFImageEditor : public TFPhotoWindow {
    Q_OBJECT

public:
    explicit TFImageEditor(QWidget* parent = nullptr);

    // Caption and file name now; the load waits for the activation step.
    void OpenPhoto(const QString& path);
    bool PendingLoad() const { return FPendingLoad; }
    QString PhotoFolder() const { return FPhotoFolder; }
    // Loads the pending photo; does nothing when none is pending.
    void ActivationStep();

    // Save: to FileName, or (asked, or without a name) into an album through the save-photo
    // dialog, with the loaded photo's extension (a PNG photo is saved as JPEG).
    bool SavePhoto(bool askName) override;
    // The extension a save gives the photo: the loaded file's own, ".jpg" for PNG.
    QString SaveExtension() const;

protected:
    void showEvent(QShowEvent* event) override;
    QString QuestionName() const override;
    void BeforeCloseQuestion() override;
    void AfterRefusedClose() override;
    // The last object of the list, if any.
    void SelectAfterDelete() override;

private:
    bool FPendingLoad = false;
    QString FPhotoFolder;
};
