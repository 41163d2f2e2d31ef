#pragma once

#include "TBalloonModel.h"
#include "TCompositeFrame.h"

#include <QRect>

// How an object on the photo's panel lands in the saved picture. Sizes and positions scale
// with the output, truncated toward zero; the position first loses the photo's offset on the
// panel. A balloon also scales its tail size, corner rounding and line width.
class TCompositeScale {
public:
    // The object's rectangle in output pixels.
    static QRect Rect(const QRect& bounds, const TCompositeFrame& frame);
    // A copy of the balloon as it is drawn into the output: scaled, at its output rectangle,
    // with ScalePerc the larger factor.
    static TBalloonModel Balloon(const TBalloonModel& screen, const TCompositeFrame& frame);
    // The output pen is never wider than 2 pixels.
    static int PenWidth(int lineWidth);
};
