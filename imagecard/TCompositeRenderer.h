#pragma once

#include "balloons/TCompositeObject.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

// The composite save without a screen: the photo at full resolution with every object drawn
// into it, and the file written from it.
class TCompositeRenderer {
public:
    // Photos wider or higher than this are not saved.
    static constexpr int MaxSide = 640;
    static constexpr const char* TooLargeText =
        "Photos larger than 640 x 640 pixels can not be saved.";

    static bool TooLarge(QSize full);
    // The full size, shrunk by 0.99 steps to at most 1,920,000 pixels.
    static QSize OutputSize(QSize full);

    // Ascending Sequence with stackingOrder, else as given.
    static std::vector<const TCompositeObject*>
    DrawOrder(std::vector<const TCompositeObject*> objects, bool stackingOrder);

    // The photo (converted to black and white with the threshold when asked) with the objects
    // drawn over it in the given order; display is where the photo is shown on the panel the
    // objects' rectangles refer to. step runs before each object.
    static QImage Render(const QImage& full, bool blackWhite, int threshold, const QRect& display,
                         const std::vector<const TCompositeObject*>& objects,
                         const std::function<void()>& step = {});

    // A name ending in ".jpg", ".jpeg" or ".jpe" (any case) gets JPEG at quality 100, every
    // other name a 24-bit bitmap.
    static bool IsJpegName(const QString& target);
    static QByteArray Encode(const QImage& output, const QString& target);
    // Through a temporary file beside the target that replaces it only when complete.
    // Throws EImageError naming the target.
    static void Write(const QImage& output, const QString& target);
};
