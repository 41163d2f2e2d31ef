#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// JPEG encoding through libjpeg(-turbo) with libjpeg's default settings (4:2:0, baseline,
// optimised Huffman tables off), so the bytes match cjpeg -quality Q for the same pixels.
class TJpegEncoder {
public:
    static constexpr int DefaultQuality = 90;

    // Any QImage format is accepted; it is converted to 24-bit first when needed.
    static QByteArray Encode(const QImage& image, int quality = DefaultQuality);
    // Writes through a temporary file that replaces the target only when complete, so a
    // failed save never destroys the previous file. Throws EImageError.
    static void EncodeToFile(const QImage& image, const QString& path,
                             int quality = DefaultQuality);
};
