/*
 * Keeps the source picture and derives the current one from it. A change of settings converts
 * afresh from the source, so that one conversion is not laid over another, while turns and flips
 * are applied to both pictures. When neither conversion is in force the two share one QImage
 * buffer, which their equal cache keys show.
 */
#include "TPictureModel.h"

#include "common/BitmapRoutines.h"

void TPictureModel::SetSourceBitmap(const QImage& bitmap) {
    FSource = bitmap;
    FCurrent = bitmap;
}

void TPictureModel::SetKey(int tolerance, QPoint key) {
    FKeyTolerance = tolerance;
    FKey = key;
    if (FTransparent)
        Rebuild();
}

void TPictureModel::SetTransparent(bool transparent) {
    FTransparent = transparent;
    if (FBlackWhite) {
        // A black-and-white picture is never shown transparent.
        FTransparent = false;
        return;
    }
    Rebuild();
}

void TPictureModel::SetBlackWhite(bool blackWhite) {
    FBlackWhite = blackWhite;
    if (blackWhite)
        FTransparent = false;
    Rebuild();
}

void TPictureModel::Rebuild() {
    if (FSource.isNull()) {
        FCurrent = QImage();
        return;
    }
    const TColorParams params{FKey.x(), FKey.y(), FKeyTolerance};
    // Black and white is tested first and so wins over transparency.
    if (FBlackWhite) {
        QImage converted;
        MakeBlackWhite(FSource, params, converted);
        FCurrent = converted;
    } else if (FTransparent) {
        QImage converted;
        // A key point off the picture converts nothing: the picture stays as it is.
        FCurrent = ReplaceColorWithTransparent(FSource, params, converted) ? converted : FSource;
    } else {
        FCurrent = FSource;
    }
}

void TPictureModel::RotateQuarter() {
    // A current picture that is the source itself is turned once, for both.
    const bool shared = FSource.cacheKey() == FCurrent.cacheKey();
    RotateGraphic90(FCurrent);
    if (shared)
        FSource = FCurrent;
    else
        RotateGraphic90(FSource);
}

void TPictureModel::Flip(QChar direction) {
    // Read before the flip: changing FCurrent detaches it from the shared buffer and gives it a
    // new cache key.
    const bool shared = FSource.cacheKey() == FCurrent.cacheKey();
    auto flip = [direction](QImage& picture) {
        if (direction == QLatin1Char('H'))
            MirrorBitmap(picture);
        else if (direction == QLatin1Char('V'))
            FlipBitmap(picture);
    };
    flip(FCurrent);
    if (shared)
        FSource = FCurrent;
    else
        flip(FSource);
}

// For a picture 3000 rows high this reads pixel (0, 2999); a null picture gives 0.
QRgb TPictureModel::KeyColour(const QImage& picture) {
    return picture.isNull() ? 0 : picture.pixel(0, picture.height() - 1);
}
