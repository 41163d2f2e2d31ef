#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Windows bitmaps. The header is checked against the file's length before Qt's reader sees
// the data (Qt 6.4 reports success for truncated bitmaps and hands back uninitialised pixels).
class TBmpFile {
public:
    // What the header says, after it has been checked against the data.
    struct THeader {
        int Width = 0;
        int Height = 0; // always positive; TopDown tells the row order
        bool TopDown = false;
        int BitCount = 0;
        int Compression = 0; // 0 none, 1 RLE8, 2 RLE4, 3 bit fields
        qint64 PixelOffset = 0;
    };

    // Returns a 24-bit picture (QImage::Format_BGR888). Throws EImageError.
    static QImage Decode(const QByteArray& data, const QString& sourceName);
    static QImage Read(const QString& path);
    static QSize ReadSize(const QByteArray& data, const QString& sourceName);
    // Writes a 24-bit bitmap through a temporary file (see TJpegEncoder::EncodeToFile).
    static void Write(const QImage& image, const QString& path);
    // The bytes Write puts in the file. Throws EImageError.
    static QByteArray Encode(const QImage& image);

    // Checks the file and info headers, the size limits and, for every kind, that the colour
    // table and (for uncompressed bitmaps) every pixel row lie within the data.
    // Throws EImageError.
    static THeader CheckHeader(const QByteArray& data, const QString& sourceName);
};
