#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// One decoded thumbnail, or why there is none. Holds only the reduced picture.
struct TThumbnailResult {
    enum class TStatus {
        Loaded,   // Image holds the picture
        TooLarge, // above the picture limits; nothing decoded
        Failed    // missing, unreadable or broken file
    };

    QString Path;
    TStatus Status = TStatus::Failed;
    // The picture to display: one eighth of the file (JPEG) or reduced to the same scale,
    // or the whole picture when the file is small (see HighQuality); never larger than the
    // request's box, and a cached thumbnail when one served.
    QImage Image;
    // The picture as the card fits it: the one-eighth size for a large JPEG, the stored size
    // otherwise. Image may be smaller still for PNG and BMP files.
    QSize PictureSize;
    QSize FullSize; // the whole picture's size, upright (EXIF orientation applied)
    // Small pictures (up to 640 x 640) are decoded whole at best quality and shown in
    // editing mode.
    bool HighQuality = false;
    QString Message; // for Failed: what went wrong
    // Served by the desktop's thumbnail cache; the photo itself was not decoded.
    bool FromCache = false;

    bool Loaded() const { return Status == TStatus::Loaded; }
};
