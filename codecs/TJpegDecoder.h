#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <memory>

// JPEG decoding through libjpeg(-turbo). One decoder keeps its libjpeg state and buffers, so
// a loop over many files reuses them; a decoder is used by one thread at a time.
// Grayscale, YCbCr, RGB and CMYK/YCCK files all come out as colour pictures.
class TJpegDecoder {
public:
    enum class TOutput {
        Bgr24, // QImage::Format_BGR888: the 24-bit bitmap the pixel routines work on
        Rgb32  // QImage::Format_RGB32: straight into display pixels (JCS_EXT_BGRX)
    };

    struct TThumbnail {
        QImage Image;   // the picture at one eighth (rounded up as libjpeg does)
        QSize FullSize; // the picture's size as stored
    };

    TJpegDecoder();
    ~TJpegDecoder();
    TJpegDecoder(const TJpegDecoder&) = delete;
    TJpegDecoder& operator=(const TJpegDecoder&) = delete;

    // Full-size decode with the best-quality (integer, accurate) IDCT and fancy upsampling.
    // Throws EImageError; sourceName only names the picture in messages.
    QImage Decode(const QByteArray& data, const QString& sourceName,
                  TOutput output = TOutput::Bgr24);
    QImage DecodeFile(const QString& path, TOutput output = TOutput::Bgr24);

    // The thumbnail path: scaled to 1/8 by the IDCT, fast IDCT, no fancy upsampling.
    TThumbnail DecodeEighth(const QByteArray& data, const QString& sourceName,
                            TOutput output = TOutput::Bgr24);
    TThumbnail DecodeEighthFile(const QString& path, TOutput output = TOutput::Bgr24);

    // A picture of at least atLeast in both directions (when the file is that large) with the
    // best-quality IDCT, decoded at the smallest n/8 of the stored size that is: reading a
    // camera photo for a smaller use costs a fraction of a full decode, in time and memory.
    struct TScaled {
        QImage Image;   // 24-bit
        QSize FullSize; // the picture's size as stored
    };
    TScaled DecodeAtLeast(const QByteArray& data, const QString& sourceName, QSize atLeast);
    // The n of n/8 that DecodeAtLeast decodes at (8 for the full size).
    static unsigned ScaleNumerator(QSize full, QSize atLeast);

    // Reads only the header. Throws EImageError for a file that is not a readable JPEG.
    QSize ReadSize(const QByteArray& data, const QString& sourceName);

private:
    struct TState;
    std::unique_ptr<TState> FState;
};
