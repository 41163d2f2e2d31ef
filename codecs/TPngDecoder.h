#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// One text chunk of a PNG file (tEXt, zTXt or iTXt): its keyword and its value as stored
// (Latin-1 for tEXt and zTXt, UTF-8 for iTXt).
struct TPngText {
    QByteArray Key;
    QByteArray Value;
};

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

    // Decode, and also hand out the text chunks that come before the image data (where
    // thumbnail caches keep their keys). A compressed text may unpack to at most
    // MaxTextBytes; a larger one fails the decode.
    static constexpr int MaxTextBytes = 64 * 1024;
    static QImage DecodeWithTexts(const QByteArray& data, const QString& sourceName,
                                  QList<TPngText>& texts, TAlpha alpha = TAlpha::Drop);
};
