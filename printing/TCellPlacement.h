#pragma once

#include "TImageRectangle.h"
#include "TSheetOptions.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// Where one photo goes inside its cell, in virtual page pixels: turned or not, the picture's
// rectangle, the caption under it and the frame around it. Pure geometry; the same placement
// is drawn on the virtual page, a printer page and a PDF page.
struct TCellPlacement {
    bool Turned = false;
    QSize PhotoSize;   // the photo as drawn: after turning (and the size limit turning takes)
    QRect PictureRect; // where the photo is stretched into
    QString Caption;   // empty without names
    int CaptionPixelSize = 0;
    QPoint CaptionTopLeft;
    bool Frame = false;
    QRect FrameRect; // outline pixels: Left - 1 .. Right and Top - 1 .. Bottom of the picture

    // photoSize is the upright size of the photo at path.
    static TCellPlacement Place(const TImageRectangle& cell, QSize photoSize, const QString& path,
                                const TSheetOptions& options);
    // Whether a photo of that size is turned in that cell.
    static bool TurnsIn(const TImageRectangle& cell, QSize photoSize, const TSheetOptions& options);
    // "Arial" at the pixel height the caption's point size has on a 96 dpi bitmap.
    static QFont CaptionFont(int pixelSize);
    static constexpr int CaptionPixels10 = 13; // size 10
    static constexpr int CaptionPixels8 = 11;  // size 8
};
