#include "TExifOrientation.h"

#include "TPixelBufferPool.h"

#include <algorithm>
#include <cstring>
#include <libexif/exif-data.h>

namespace {

// Owns libexif's data for one read.
class TExifData {
public:
    TExifData()
        : FData(exif_data_new()) {}
    ~TExifData() {
        if (FData)
            exif_data_unref(FData);
    }
    TExifData(const TExifData&) = delete;
    TExifData& operator=(const TExifData&) = delete;
    ExifData* Get() const { return FData; }

private:
    ExifData* FData;
};

// libexif loads what it can of a cut or lying entry table. A main IFD whose entry table or
// link to the next IFD does not lie wholly inside the block is damaged, and a tag read from
// it is not trusted.
bool MainIfdIsWhole(const unsigned char* tiff, std::size_t size, ExifByteOrder order) {
    if (size < 8)
        return false;
    const std::size_t offset = exif_get_long(tiff + 4, order);
    if (offset > size || size - offset < 2)
        return false;
    const std::size_t entries = exif_get_short(tiff + offset, order);
    return size - offset - 2 >= entries * 12 + 4;
}

// Orientations 5 to 8 swap rows and columns: the upright row y is the stored column y
// (counted from the right for 7 and 8), walked down the stored rows (up for 6 and 7). In
// tiles, so that both pictures stay in the cache.
template <int PixelBytes>
void TransposeInto(const QImage& source, QImage& target, int orientation) {
    constexpr int Tile = 64;
    const int width = target.width();
    const int height = target.height();
    const bool fromRight = orientation == 7 || orientation == 8;
    const bool upwards = orientation == 6 || orientation == 7;
    const qsizetype inStride = source.bytesPerLine();
    const qsizetype step = upwards ? -inStride : inStride;
    const uchar* firstRow = source.constBits() + (upwards ? (source.height() - 1) * inStride : 0);
    uchar* out = target.bits();
    const qsizetype outStride = target.bytesPerLine();
    for (int y0 = 0; y0 < height; y0 += Tile) {
        const int y1 = qMin(height, y0 + Tile);
        for (int x0 = 0; x0 < width; x0 += Tile) {
            const int x1 = qMin(width, x0 + Tile);
            for (int y = y0; y < y1; ++y) {
                const int column = fromRight ? source.width() - 1 - y : y;
                uchar* to = out + y * outStride + qsizetype(x0) * PixelBytes;
                const uchar* from = firstRow + qsizetype(column) * PixelBytes + x0 * step;
                for (int x = x0; x < x1; ++x, to += PixelBytes, from += step)
                    std::memcpy(to, from, PixelBytes);
            }
        }
    }
}

// Orientations 2 to 4, in place: QImage::mirror copies a picture whose memory it does not own,
// as the decoder's pooled pictures are.
template <int PixelBytes> void MirrorInPlace(QImage& image, bool leftRight, bool upsideDown) {
    const int width = image.width();
    const int height = image.height();
    const qsizetype stride = image.bytesPerLine();
    uchar* bits = image.bits();
    uchar swap[PixelBytes];
    if (leftRight)
        for (int y = 0; y < height; ++y) {
            uchar* left = bits + y * stride;
            uchar* right = left + qsizetype(width - 1) * PixelBytes;
            for (; left < right; left += PixelBytes, right -= PixelBytes) {
                std::memcpy(swap, left, PixelBytes);
                std::memcpy(left, right, PixelBytes);
                std::memcpy(right, swap, PixelBytes);
            }
        }
    if (upsideDown)
        for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(bits + top * stride, bits + (top + 1) * stride,
                             bits + bottom * stride);
}

} // namespace

int TExifOrientation::Read(const unsigned char* payload, std::size_t size) {
    if (!payload || size < 6 || std::memcmp(payload, "Exif\0\0", 6) != 0)
        return Upright;
    TExifData exif;
    if (!exif.Get())
        return Upright;
    // Read the block as it is: the "fixing" libexif does by default adds missing entries.
    exif_data_unset_option(exif.Get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_load_data(exif.Get(), payload, static_cast<unsigned int>(size));
    const ExifByteOrder order = exif_data_get_byte_order(exif.Get());
    if (!MainIfdIsWhole(payload + 6, size - 6, order))
        return Upright;
    // IFD0 only: IFD1 describes the embedded thumbnail, not the photo.
    const ExifEntry* entry =
        exif_content_get_entry(exif.Get()->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    if (!entry || entry->format != EXIF_FORMAT_SHORT || entry->components != 1 || !entry->data ||
        entry->size < 2)
        return Upright;
    const int value = exif_get_short(entry->data, order);
    return value >= 1 && value <= 8 ? value : Upright;
}

QSize TExifOrientation::UprightSize(QSize stored, int orientation) {
    return SwapsSides(orientation) ? stored.transposed() : stored;
}

QImage TExifOrientation::Turned(QImage stored, int orientation, TPixelBufferPool* pool) {
    if (stored.isNull() || orientation < 2 || orientation > 8)
        return stored;
    if (stored.depth() != 24 && stored.depth() != 32)
        stored = stored.convertToFormat(stored.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                 : QImage::Format_RGB32);
    if (stored.isNull())
        return {};
    const bool wide = stored.depth() == 32;
    if (!SwapsSides(orientation)) {
        const bool leftRight = orientation != 4;
        const bool upsideDown = orientation != 2;
        if (wide)
            MirrorInPlace<4>(stored, leftRight, upsideDown);
        else
            MirrorInPlace<3>(stored, leftRight, upsideDown);
        return stored;
    }
    // A fresh picture of camera size spends most of its time in page faults; the pool's
    // memory comes in large pages.
    QImage turned = pool ? pool->Image(stored.height(), stored.width(), stored.format())
                         : QImage(stored.height(), stored.width(), stored.format());
    if (turned.isNull())
        return {};
    if (wide)
        TransposeInto<4>(stored, turned, orientation);
    else
        TransposeInto<3>(stored, turned, orientation);
    return turned;
}
