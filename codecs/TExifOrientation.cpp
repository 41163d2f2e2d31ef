#include "TExifOrientation.h"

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

// dst(x, y) = src(y, x), in tiles so both sides stay in the cache.
template <int PixelBytes> void Transpose(const QImage& source, QImage& target) {
    constexpr int Tile = 64;
    const int width = target.width();
    const int height = target.height();
    for (int y0 = 0; y0 < height; y0 += Tile) {
        const int y1 = qMin(height, y0 + Tile);
        for (int x0 = 0; x0 < width; x0 += Tile) {
            const int x1 = qMin(width, x0 + Tile);
            for (int y = y0; y < y1; ++y) {
                uchar* out = target.scanLine(y) + std::size_t(x0) * PixelBytes;
                const uchar* in = source.constBits() + std::size_t(y) * PixelBytes;
                const qsizetype stride = source.bytesPerLine();
                for (int x = x0; x < x1; ++x, out += PixelBytes)
                    std::memcpy(out, in + qsizetype(x) * stride, PixelBytes);
            }
        }
    }
}

QImage Transposed(const QImage& stored) {
    const int depth = stored.depth();
    const QImage source =
        depth == 24 || depth == 32
            ? stored
            : stored.convertToFormat(stored.hasAlphaChannel() ? QImage::Format_ARGB32
                                                              : QImage::Format_RGB32);
    QImage target(source.height(), source.width(), source.format());
    if (source.isNull() || target.isNull())
        return {};
    if (source.depth() == 24)
        Transpose<3>(source, target);
    else
        Transpose<4>(source, target);
    return target;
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

QImage TExifOrientation::Turned(QImage stored, int orientation) {
    if (stored.isNull() || orientation < 2 || orientation > 8)
        return stored;
    // 2 to 4 are mirrors in place; 5 to 8 are the transposed picture, then mirrored.
    switch (orientation) {
    case 2:
        stored.mirror(true, false);
        return stored;
    case 3:
        stored.mirror(true, true);
        return stored;
    case 4:
        stored.mirror(false, true);
        return stored;
    default:
        break;
    }
    QImage turned = Transposed(stored);
    stored = QImage(); // its memory can go before the mirror below
    if (orientation == 6)
        turned.mirror(true, false);
    else if (orientation == 7)
        turned.mirror(true, true);
    else if (orientation == 8)
        turned.mirror(false, true);
    return turned;
}
