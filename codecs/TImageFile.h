#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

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
    // A picture for use at a size that depends on its own: wanted(stored size) is the size the
    // caller needs, and a JPEG is decoded at the smallest n/8 of its size that still gives
    // that much (the caller scales the rest). Other kinds load whole. 24-bit. Throws
    // EImageError.
    struct TLoaded {
        QImage Image;
        QSize FullSize; // as stored
    };
    static TLoaded LoadForSize(const QString& path, const std::function<QSize(QSize)>& wanted);
    // For showing only: a JPEG decoded at the smallest IDCT scale that still covers atLeast
    // (QImage::Format_RGB32); other kinds as Load. Throws EImageError.
    static QImage LoadAtLeast(const QString& path, QSize atLeast);
    // Size as stored, from the header only. Throws EImageError.
    static QSize ReadSize(const QString& path);
    // Saves by extension: JPEG at the given quality, BMP 24-bit. PNG output is not needed by
    // the suite. Through a temporary file. Throws EImageError.
    static void Save(const QImage& image, const QString& path, int jpegQuality = 90);
};
