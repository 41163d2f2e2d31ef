#pragma once

#include "TFPhotoWindow.h"

// A new mobile wallpaper: a blank white canvas of a device's screen size.
class TFCreateDesktop : public TFPhotoWindow {
    Q_OBJECT

public:
    explicit TFCreateDesktop(QWidget* parent = nullptr);

    // Blank canvas of width x height, named "noname", not modified.
    void NewPhoto(int width, int height);
    // A photo for a phone: the one file as a picture object grown to the canvas, selected.
    void InsertPhotoFilling(const QString& path);
    // The system colour dialog; the chosen colour fills the background.
    void ChooseBackgroundColor();
    void InsertPhotos() override;
    // Save: to FileName, or (asked, or without a name) into an album as ".jpg".
    bool SavePhoto(bool askName) override;

protected:
    void showEvent(QShowEvent* event) override;
    void BeforeCloseQuestion() override;
    // Pulled back to within 30 pixels of the card's right and bottom edges, then selected.
    void ObjectReleased(TClientTextBalloon* object) override;
    void AfterObjectAdded() override;
    QString ImportTitleName() const override;
};
