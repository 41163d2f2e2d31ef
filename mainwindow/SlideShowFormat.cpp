/*
 * Fits a photo into a bounding size for a slide and, when it had to shrink, gives the caller the
 * path of a JPEG copy in place of the original. Shrunk works in real numbers, SlideSize cuts them
 * to whole pixels, and ShrinkPhotoForSlide scales and writes only when that size differs from the
 * photo's.
 */
#include "SlideShowFormat.h"

#include "codecs/TImageFile.h"
#include "codecs/TJpegEncoder.h"
#include "common/PathRoutines.h"

#include <QImage>
#include <algorithm>
#include <stdexcept>

namespace {
// Extended precision: a double 0.99 gives other sizes in the 1 % steps.
constexpr long double Step = 0.99L;

struct TRealSize {
    long double Width;
    long double Height;
};

TRealSize Shrunk(QSize photo, int maxWidth, int maxHeight) {
    if (maxWidth < 1 || maxHeight < 1)
        throw std::invalid_argument("The slide size must be at least 1 x 1");
    long double w = photo.width();
    long double h = photo.height();
    // The test truncates as SlideSize does. For 150 x 50 and a bound of 149 one step gives 148.5 x
    // 49.5, which SlideSize returns as 148 x 49.
    while (static_cast<long long>(w) > maxWidth || static_cast<long long>(h) > maxHeight) {
        w *= Step;
        h *= Step;
    }
    return {w, h};
}
} // namespace

QSize SlideSize(QSize photo, int maxWidth, int maxHeight) {
    const TRealSize size = Shrunk(photo, maxWidth, maxHeight);
    // A very thin photo would otherwise reach a side of 0.
    return {std::max(1, static_cast<int>(size.Width)), std::max(1, static_cast<int>(size.Height))};
}

bool ShrinkPhotoForSlide(QString& path, int maxWidth, int maxHeight, const QString& tempFolder) {
    const QImage photo = TImageFile::Load(path);
    const QSize slide = SlideSize(photo.size(), maxWidth, maxHeight);
    if (slide == photo.size())
        return false;
    const QImage scaled = photo.scaled(slide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_BGR888);
    // The name is fixed, so a later call with the same folder targets the same file; use the copy
    // before then.
    const QString target = JoinPath(tempFolder, QStringLiteral("tmp.JPG"));
    TJpegEncoder::EncodeToFile(scaled, target, TJpegEncoder::DefaultQuality);
    path = target;
    return true;
}
