#pragma once

#include <QRect>
#include <QSize>

// Where the composite save draws: the photo as the window shows it (its place on the card's
// inner panel, in screen pixels) and the picture being written (in photo pixels). Objects are
// scaled by the ratio of the two, per direction.
struct TCompositeFrame {
    QRect DisplayRect;
    QSize OutputSize;

    // 1 when there is no displayed photo to scale from.
    double Fx() const {
        return DisplayRect.width() > 0 ? double(OutputSize.width()) / DisplayRect.width() : 1.0;
    }
    double Fy() const {
        return DisplayRect.height() > 0 ? double(OutputSize.height()) / DisplayRect.height() : 1.0;
    }
    bool Scaled() const { return Fx() != 1.0 || Fy() != 1.0; }
};
