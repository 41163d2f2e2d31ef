// Any bytes through the PNG decoder with and without alpha: refusing is fine, crashing,
// reading out of bounds or ending the process is not.
#include "codecs/EImageError.h"
#include "codecs/TPngDecoder.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (auto alpha : {TPngDecoder::TAlpha::Drop, TPngDecoder::TAlpha::Keep}) {
        try {
            if (TPngDecoder::Decode(bytes, QStringLiteral("fuzz"), alpha).isNull())
                __builtin_trap(); // success must mean a picture
        } catch (const EImageError&) {
        }
    }
    return 0;
}
