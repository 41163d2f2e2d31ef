#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Windows bitmaps. The header is checked against the file's length before Qt's reader sees
// the data (Qt 6.4 reports success for truncated bitmaps and hands back uninitialised pixels).
class TBmpFile {
public:
    // Returns a 24-bit picture (QImage::Format_BGR888). Throws EImageError.
    static QImage Decode(const QByteArray& data, const QString& sourceName);
    static QImage Read(const QString& path);
    static QSize ReadSize(const QByteArray& data, const QString& sourceName);
    // Writes a 24-bit bitmap through a temporary file (see TJpegEncoder::EncodeToFile).
    static void Write(const QImage& image, const QString& path);
};
