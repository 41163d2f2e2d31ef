#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// PNG decoding through libpng: every colour type and bit depth, interlaced files; user
// limits and chunk limits are set so a hostile file cannot make it allocate without bound.
class TPngDecoder {
public:
    enum class TAlpha {
        Drop, // QImage::Format_BGR888, transparent pixels composed on nothing (colour kept)
        Keep  // QImage::Format_ARGB32 when the file has alpha or a tRNS chunk, else BGR888
    };
    // Throws EImageError.
    static QImage Decode(const QByteArray& data, const QString& sourceName,
                         TAlpha alpha = TAlpha::Drop);
    static QImage DecodeFile(const QString& path, TAlpha alpha = TAlpha::Drop);
    static QSize ReadSize(const QByteArray& data, const QString& sourceName);
};
