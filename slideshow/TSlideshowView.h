#pragma once

#include <QPoint>

// What the slideshow controller asks of the player window: the picture area, the navigation
// bar, the cursor, the sound and the window itself.
class TSlideshowView {
public:
    virtual ~TSlideshowView() = default;

    // -1 when no picture is selected.
    virtual int ImageIndex() const = 0;
    virtual int PictureCount() const = 0;
    // Shows that picture; a picture that cannot be shown is reported by the view itself.
    virtual void SelectPicture(int index) = 0;
    virtual void ClearPicture() = 0;
    virtual void ShowNavigationBar(bool show) = 0;
    virtual void ShowCursor(bool show) = 0;
    virtual void PlaySound() = 0;
    virtual bool IsSoundPlaying() const = 0;
    virtual void StopSound() = 0;
    virtual QPoint CursorPosition() const = 0;
    virtual void CloseWindow() = 0;
    // Buttons, labels, progress, full-screen look or the tick timer may have changed.
    virtual void StateChanged() = 0;
};
