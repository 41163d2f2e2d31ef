#pragma once

#include "TThumbnailResult.h"

#include "codecs/TJpegDecoder.h"

#include <QByteArray>
#include <QString>

// Decodes thumbnails one after another, reusing its JPEG decoder state and file buffer.
// One decoder per thread; it never throws.
class TThumbnailDecoder {
public:
    TThumbnailDecoder() = default;
    TThumbnailDecoder(const TThumbnailDecoder&) = delete;
    TThumbnailDecoder& operator=(const TThumbnailDecoder&) = delete;

    // JPEG: header first (too large ones are refused before decoding), then one eighth with
    // the fast IDCT, or the whole small picture. PNG and BMP: loaded whole, then reduced to
    // the scale a JPEG would have.
    TThumbnailResult Decode(const QString& path);

private:
    static constexpr qsizetype MaxKeptBuffer = 64 * 1024 * 1024;

    TThumbnailResult DecodeKeepingBuffer(const QString& path);
    bool ReadFile(const QString& path, QString& message);
    void DecodeJpeg(TThumbnailResult& result);
    void DecodeOther(TThumbnailResult& result);

    TJpegDecoder FJpeg;
    QByteArray FBuffer; // grows to the largest file seen, then reused
    qsizetype FLength = 0;
};
