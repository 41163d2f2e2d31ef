#include "TPictureLimits.h"

#include "EImageError.h"

#include <QImageReader>

bool TPictureLimits::Allowed(qint64 width, qint64 height) {
    if (width < 1 || height < 1 || width > MaxSide || height > MaxSide)
        return false;
    // Both sides are at most 32767 here, so the product cannot overflow.
    return width * height <= MaxPixels;
}

void TPictureLimits::Check(qint64 width, qint64 height, const QString& sourceName) {
    if (Allowed(width, height))
        return;
    if (width < 1 || height < 1)
        throw EImageError(QStringLiteral("%1: the picture has no pixels (%2 x %3)")
                              .arg(sourceName)
                              .arg(width)
                              .arg(height));
    throw EImageError(
        QStringLiteral("%1: the picture is too large (%2 x %3 pixels; at most %4 pixels a side "
                       "and %5 megapixels are allowed)")
            .arg(sourceName)
            .arg(width)
            .arg(height)
            .arg(MaxSide)
            .arg(MaxPixels / 1'000'000));
}

void TPictureLimits::InstallQtAllocationLimit() {
    // Qt counts the limit in MiB against width x height x 4 bytes (its widest common format),
    // plus row padding; one extra MiB covers the padding of a 32767-pixel side.
    constexpr qint64 mib = 1024 * 1024;
    constexpr qint64 bytes = MaxPixels * 4;
    QImageReader::setAllocationLimit(int((bytes + mib - 1) / mib + 1));
}
