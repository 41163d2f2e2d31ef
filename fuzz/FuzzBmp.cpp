// Any bytes through the checked bitmap reader: refusing is fine; crashing, reading out of
// bounds or handing back a picture of the wrong size is not.
#include "codecs/EImageError.h"
#include "codecs/TBmpFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QSize stored;
    try {
        stored = TBmpFile::ReadSize(bytes, QStringLiteral("fuzz"));
    } catch (const EImageError&) {
    }
    try {
        const QImage picture = TBmpFile::Decode(bytes, QStringLiteral("fuzz"));
        if (picture.isNull() || picture.format() != QImage::Format_BGR888)
            __builtin_trap(); // success must mean a 24-bit picture
        if (stored.isValid() && picture.size() != stored)
            __builtin_trap();
    } catch (const EImageError&) {
    }
    return 0;
}
