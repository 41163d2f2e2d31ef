// Any bytes through the full decode, the thumbnail decode and the reduced decode that
// inserting a picture uses: refusing is fine, crashing,
// hanging, reading out of bounds or ending the process is not.
#include "codecs/EImageError.h"
#include "codecs/TJpegDecoder.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // One decoder for both calls, as a thumbnail loop uses it: state must survive failures.
    static TJpegDecoder decoder;
    try {
        const QImage full = decoder.Decode(bytes, QStringLiteral("fuzz"));
        if (full.isNull())
            __builtin_trap(); // success must mean a picture
    } catch (const EImageError&) {
    }
    try {
        const TJpegDecoder::TThumbnail thumb =
            decoder.DecodeEighth(bytes, QStringLiteral("fuzz"), TJpegDecoder::TOutput::Rgb32);
        if (thumb.Image.isNull() || thumb.FullSize.isEmpty())
            __builtin_trap();
    } catch (const EImageError&) {
    }
    try {
        const TJpegDecoder::TThumbnail reduced =
            decoder.DecodeAtLeast(bytes, QStringLiteral("fuzz"), QSize(40, 30));
        if (reduced.Image.isNull() || reduced.FullSize.isEmpty())
            __builtin_trap();
    } catch (const EImageError&) {
    }
    return 0;
}
