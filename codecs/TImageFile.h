#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Loading and saving "by extension": .jpg/.jpeg as JPEG, .png as PNG, .bmp as Windows bitmap
// (case does not matter). Anything else is refused with a clear error.
class TImageFile {
public:
    enum class TKind { Unknown, Jpeg, Png, Bmp };
    static TKind KindOf(const QString& path);

    // Full picture in 24-bit BGR (QImage::Format_BGR888). Throws EImageError.
    static QImage Load(const QString& path);
    // Same, but PNG transparency is kept (QImage::Format_ARGB32) where the file has it.
    static QImage LoadWithAlpha(const QString& path);
    // For showing only: a JPEG decoded at the smallest IDCT scale that still covers atLeast
    // (QImage::Format_RGB32); other kinds as Load. Throws EImageError.
    static QImage LoadAtLeast(const QString& path, QSize atLeast);
    // Size as stored, from the header only. Throws EImageError.
    static QSize ReadSize(const QString& path);
    // Saves by extension: JPEG at the given quality, BMP 24-bit. PNG output is not needed by
    // the suite. Through a temporary file. Throws EImageError.
    static void Save(const QImage& image, const QString& path, int jpegQuality = 90);
};
