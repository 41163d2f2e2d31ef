#pragma once

#include "TThumbnailCache.h"
#include "TThumbnailRequest.h"
#include "TThumbnailResult.h"

#include "codecs/TJpegDecoder.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Decodes thumbnails one after another, reusing its JPEG decoder state and file buffer.
// One decoder per thread; it never throws.
class TThumbnailDecoder {
public:
    // A large thumbnail to write into the cache once the result has been handed out.
    struct TCacheStore {
        TThumbnailCache::TStamp Stamp;
        QImage Large;
        QSize FullSize;
    };

    TThumbnailDecoder() = default;
    TThumbnailDecoder(const TThumbnailDecoder&) = delete;
    TThumbnailDecoder& operator=(const TThumbnailDecoder&) = delete;

    // JPEG: header first (too large ones are refused before decoding), then one eighth with
    // the fast IDCT, or the whole small picture. PNG and BMP: loaded whole, then reduced to
    // the scale a JPEG would have.
    TThumbnailResult Decode(const QString& path) { return Decode({path}, nullptr, nullptr); }
    // With a cache: a current cached thumbnail serves a request whose box it covers; a photo
    // that had to be decoded gets a store for the cache (decoded at least as large as a
    // large thumbnail needs).
    TThumbnailResult Decode(const TThumbnailRequest& request, const TThumbnailCache* cache,
                            std::optional<TCacheStore>* store);

    // A picture reduced to fit box x box (never enlarged) with the proportions of fullSize
    // (the photo's upright size; empty: the picture's own); box 0 keeps it.
    static QImage FitToBox(const QImage& picture, int box, QSize fullSize = {});

private:
    static constexpr qsizetype MaxKeptBuffer = 64 * 1024 * 1024;

    TThumbnailResult DecodeKeepingBuffer(const QString& path, QSize cacheSize, QImage& large);
    bool FromCache(const TThumbnailRequest& request, const TThumbnailCache& cache,
                   const TThumbnailCache::TStamp& stamp, TThumbnailResult& result);
    bool ReadFile(const QString& path, QString& message);
    void DecodeJpeg(TThumbnailResult& result, QSize cacheSize, QImage& large);
    void DecodeOther(TThumbnailResult& result, QSize cacheSize, QImage& large);

    TJpegDecoder FJpeg;
    QByteArray FBuffer; // grows to the largest file seen, then reused
    qsizetype FLength = 0;
};
