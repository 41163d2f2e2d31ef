#pragma once

#include "TButtonPanel.h"

#include <QPixmap>

class TButtonImage;

// A button panel filled with a picture. The picture control is made on first use of
// Picture; its clicks reach the panel's own mouse handling.
class TImageButtonPanel : public TButtonPanel {
    Q_OBJECT

public:
    explicit TImageButtonPanel(QWidget* parent = nullptr);

    QPixmap Picture();
    void SetPicture(const QPixmap& picture);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool stretch);
    // Null until Picture is first read or written.
    TButtonImage* Image() const { return FImage; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TButtonImage* PictureControl();

    TButtonImage* FImage = nullptr;
    bool FStretch = false;
};
