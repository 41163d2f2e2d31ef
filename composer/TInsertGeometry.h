#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// Sizes and places of pictures inserted into a photo, without a screen. "Photo" is the photo
// being edited: display is where it is shown on the panel, full its own size.
class TInsertGeometry {
public:
    // Working bitmaps never exceed this many pixels, nor this many pixels a side.
    static constexpr long long MaxWorkingPixels = 1'920'000;
    static constexpr int MaxWorkingSide = 1600;

    // The file names of an insertion list: separated by semicolons, or by commas when the
    // text holds no semicolon; one leading and one trailing double quote go. Empty names
    // stay (a trailing separator gives one).
    static QStringList SplitList(const QString& text);

    // The picture's working size: as wide as the photo (at most 1600) for a landscape
    // display, as high for a portrait one, keeping the picture's proportions, then shrunk by
    // 0.99 steps to at most 1,920,000 pixels. Empty for an empty picture.
    static QSize WorkingSize(QSize picture, const QRect& display, QSize full);

    // The object's first size: 100 x 100 with one side shortened to the picture's
    // proportions, then shrunk by 0.99 steps until it fits the displayed photo.
    static QSize StartSize(QSize picture, const QRect& display);
    // With growing on: 1 % steps while both sides stay below the photo's full size.
    static QSize Grown(QSize start, QSize full);
    // Centred on the displayed photo.
    static QPoint Centred(QSize object, const QRect& display);
    // The size an object takes to have the picture's proportions (one side shortened).
    static QSize FittedToAspect(QSize object, QSize picture);
};
