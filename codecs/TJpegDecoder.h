#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <memory>

// JPEG decoding through libjpeg(-turbo). One decoder keeps its libjpeg state and buffers, so
// a loop over many files reuses them; a decoder is used by one thread at a time.
// Grayscale, YCbCr, RGB and CMYK/YCCK files all come out as colour pictures, turned upright
// as their EXIF orientation says (see TExifOrientation): every size and picture it hands
// out is the upright one.
class TJpegDecoder {
public:
    enum class TOutput {
        Bgr24, // QImage::Format_BGR888: the 24-bit bitmap the pixel routines work on
        Rgb32  // QImage::Format_RGB32: straight into display pixels (JCS_EXT_BGRX)
    };

    struct TThumbnail {
        QImage Image;   // the picture at one eighth (rounded up as libjpeg does)
        QSize FullSize; // the whole picture's size
        int Orientation = 1;
    };

    struct THeader {
        QSize StoredSize; // as the pixels are stored, before turning
        int Orientation = 1;
        QSize Size() const; // upright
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

    // The thumbnail path at the smallest IDCT scale n/8 whose upright picture covers atLeast
    // in both directions (the eighth when that already does).
    TThumbnail DecodeFastAtLeast(const QByteArray& data, const QString& sourceName,
                                 QSize atLeast, TOutput output = TOutput::Bgr24);

    // For showing: best quality, reduced by the IDCT (n/8) as far as the upright picture still
    // covers atLeast in both directions; full size when it is not larger than that.
    TThumbnail DecodeAtLeast(const QByteArray& data, const QString& sourceName, QSize atLeast,
                             TOutput output = TOutput::Bgr24);

    // Read only the header (and the EXIF block before the picture data). Throw EImageError
    // for a file that is not a readable JPEG. ReadSize is the upright size.
    THeader ReadHeader(const QByteArray& data, const QString& sourceName);
    QSize ReadSize(const QByteArray& data, const QString& sourceName);

private:
    struct TState;
    std::unique_ptr<TState> FState;
};
