// Any bytes as a thumbnail cache entry: its header check, text chunks and pixels. Refusing is
// fine; crashing, reading out of bounds, or accepting a picture over the large size is not.
#include "imagecard/TThumbnailCache.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto entry = TThumbnailCache::ParseEntry(bytes, "file:///photo.jpg", 1700000000);
    if (entry && (entry->Image.isNull() || entry->Image.width() > TThumbnailCache::LargeSide ||
                  entry->Image.height() > TThumbnailCache::LargeSide))
        __builtin_trap();
    return 0;
}
