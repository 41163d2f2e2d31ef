#pragma once

#include "TFPhotoWindow.h"

// A new mobile wallpaper: a blank white canvas of a device's screen size.
class TFCreateDesktop : public TFPhotoWindow {
    Q_OBJECT

public:
    explicit TFCreateDesktop(QWidget* parent = nullptr);

    // Blank canvas of width x height, named "noname", not modified.
    void NewPhoto(int width, int height);

protected:
    void showEvent(QShowEvent* event) override;
    void BeforeCloseQuestion() override;
    // Pulled back to within 30 pixels of the card's right and bottom edges, then selected.
    void ObjectReleased(TClientTextBalloon* object) override;
    void AfterObjectAdded() override;
};
