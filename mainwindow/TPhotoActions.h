#pragma once

class TFMain;
class TFPhotoWindow;

// The main window's actions on the active photo: saving, the photo's swap-and-rotate,
// black-and-white and background colour, inserting pictures, the preview, and the picture
// popup's entries. Each finds the active photo window and calls one operation of it.
class TPhotoActions {
public:
    explicit TPhotoActions(TFMain& main);

    void Save();
    void SaveAs();
    void Rotate();
    void BlackWhite();
    void BackgroundColor();
    void AddPicture();
    void ImportPhotos();
    void Preview();
    void PictureRotate();
    void PictureScale();
    void PictureTransparent();

private:
    TFPhotoWindow* Window() const;

    TFMain& FMain;
};
