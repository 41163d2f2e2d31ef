#pragma once

#include "TPngDecoder.h"

#include <QByteArray>
#include <QImage>
#include <QList>

// PNG encoding through libpng: 8-bit RGBA, not interlaced, with uncompressed text chunks
// (tEXt) before the image data, as thumbnail caches want their files.
class TPngEncoder {
public:
    // zlib's level: 1 is fastest, 9 smallest.
    static constexpr int FastCompression = 1;

    // Throws EImageError. Keys and values must be Latin-1; keys 1 to 79 bytes.
    static QByteArray EncodeRgba(const QImage& image, const QList<TPngText>& texts,
                                 int compression = FastCompression);
};
