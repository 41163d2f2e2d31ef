/*
 * Edits a picture in memory while keeping a colour backup in step with it. The backup is made
 * lazily and at first shares the full picture's pixels; black and white replaces only the full
 * picture. Turning, mirroring and resizing treat both, and compare cache keys first so that a
 * shared picture is worked on once and stays shared.
 */
#include "TCardPicture.h"

#include "codecs/TPictureLimits.h"
#include "common/BitmapRoutines.h"

void TCardPicture::SetFull(const QImage& picture) {
    FFull = picture;
    FBackup = QImage();
    FBlackWhite = false;
}

const QImage& TCardPicture::BackupBitmap() {
    if (FBackup.isNull())
        FBackup = FFull;
    return FBackup;
}

void TCardPicture::SetBlackWhite(bool blackWhite) {
    // Taken before FFull is overwritten. Converting from the backup each time lets a new threshold
    // start from the colours, not from an earlier black-and-white result.
    const QImage colour = BackupBitmap();
    FBlackWhite = blackWhite;
    if (blackWhite) {
        QImage converted;
        MakeBlackWhite(colour, TColorParams{0, 0, FThreshold}, converted);
        FFull = converted;
    } else {
        FFull = colour;
    }
}

void TCardPicture::Rotate(int degrees) {
    auto turn = [degrees](QImage& picture) {
        switch (degrees) {
        case 90:
            RotateGraphic90(picture);
            break;
        case 180:
            RotateBitmap180(picture);
            break;
        case 270:
            RotateBitmap270(picture);
            break;
        default:
            break;
        }
    };
    // A backup that is the full picture itself is turned once, for both.
    const bool shared = FBackup.cacheKey() == FFull.cacheKey();
    // Sharing has to be tested before this: changing the pixels detaches FFull and gives it a new
    // cache key.
    turn(FFull);
    if (shared && !FBackup.isNull())
        FBackup = FFull;
    else
        turn(FBackup);
}

void TCardPicture::Mirror(QChar direction) {
    auto mirror = [direction](QImage& picture) {
        if (direction == QLatin1Char('H'))
            MirrorBitmap(picture);
        else if (direction == QLatin1Char('V'))
            FlipBitmap(picture);
    };
    const bool shared = FBackup.cacheKey() == FFull.cacheKey();
    mirror(FFull);
    if (shared && !FBackup.isNull())
        FBackup = FFull;
    else
        mirror(FBackup);
}

bool TCardPicture::Resize(QSize size) {
    if (FFull.isNull() || !TPictureLimits::Allowed(size.width(), size.height()))
        return false;
    auto resample = [size](const QImage& picture) {
        return picture.isNull() ? picture
                                : picture.convertToFormat(QImage::Format_RGB32)
                                      .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                      .convertToFormat(QImage::Format_BGR888);
    };
    const bool shared = FBackup.cacheKey() == FFull.cacheKey();
    FFull = resample(FFull);
    // A null backup stays null, so HasBackup does not change.
    FBackup = shared && !FBackup.isNull() ? FFull : resample(FBackup);
    return true;
}

void TCardPicture::FillBackground(const QColor& colour) {
    FBackground = colour;
    FloodFillToBorder(FFull, QPoint(1, 1), colour.rgb(), qRgb(0, 0, 0));
    // In colour the backup is the picture itself.
    if (!FBlackWhite && !FBackup.isNull())
        FBackup = FFull;
}

TCardPicture::TSnapshot TCardPicture::Snapshot() const {
    return {FFull, FBackup, FBlackWhite, FThreshold, FBackground};
}

void TCardPicture::Restore(const TSnapshot& snapshot) {
    // Copied images keep their cache keys, so a backup that shared the full picture's pixels when
    // the snapshot was taken shares them again.
    FFull = snapshot.Full;
    FBackup = snapshot.Backup;
    FBlackWhite = snapshot.BlackWhite;
    FThreshold = snapshot.Threshold;
    FBackground = snapshot.Background;
}
