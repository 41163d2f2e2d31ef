#include "TPngDecoder.h"

#include "CodecFiles.h"
#include "EImageError.h"
#include "TPictureLimits.h"

#include <cctype>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <png.h>
#include <vector>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN,
              "BGRA bytes are QImage::Format_ARGB32 only on little-endian machines");

namespace {

// Ancillary chunks kept in memory at most, and the largest chunk libpng may allocate.
constexpr png_uint_32 ChunkCacheMax = 128;
constexpr png_alloc_size_t ChunkMallocMax = png_alloc_size_t(8) << 20;
// Chunks the suite never looks at: texts, colour profiles, suggested palettes, EXIF. libpng
// reads them past unparsed instead of allocating for them (a text chunk's length is not held
// to ChunkMallocMax, and a profile's size comes from inside its compressed data).
constexpr png_byte SkippedChunks[] = "tEXt\0zTXt\0iTXt\0iCCP\0sPLT\0eXIf";
constexpr int SkippedChunkCount = 6;
// With texts wanted only the texts are read; their size is held to MaxTextBytes instead.
constexpr png_byte SkippedNonTextChunks[] = "iCCP\0sPLT\0eXIf";
constexpr int SkippedNonTextChunkCount = 3;
// Deflate turns one byte into at most 1032: image data of n bytes holds at most this many
// times n bytes of pixels.
constexpr qint64 DeflateMaxRatio = 1032;

struct TPngContext {
    const unsigned char* Data;
    std::size_t Size;
    std::size_t Position;
    char Message[256];
};

quint32 BigEndian32(const unsigned char* p) {
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

QString ChunkName(const unsigned char* type) {
    for (int i = 0; i < 4; ++i)
        if (!std::isalpha(type[i]))
            return QStringLiteral("a");
    return QStringLiteral("the %1").arg(QLatin1String(reinterpret_cast<const char*>(type), 4));
}

// Walks the chunks from the signature to the end of the image data, the part libpng reads,
// before libpng sees any of it: no chunk may say it is longer than what is left of the file,
// so no length read from the file makes anything allocate more than the file holds. Returns
// the number of bytes of image data. Throws EImageError.
qint64 CheckChunks(const TPngContext& context, const QString& sourceName) {
    qint64 imageData = 0;
    bool inImageData = false;
    for (std::size_t at = 8; context.Size - at >= 8;) {
        const unsigned char* chunk = context.Data + at;
        const quint32 length = BigEndian32(chunk);
        const bool isImageData = std::memcmp(chunk + 4, "IDAT", 4) == 0;
        // libpng stops reading at the end of the image data.
        if (inImageData && !isImageData)
            break;
        if (length > PNG_UINT_31_MAX)
            throw EImageError(QStringLiteral("%1: the PNG file is damaged (%2 chunk says it holds "
                                             "%3 bytes)")
                                  .arg(sourceName, ChunkName(chunk + 4))
                                  .arg(length));
        // Its data and its 4-byte checksum must follow.
        const std::size_t left = context.Size - at - 8;
        if (std::size_t(length) + 4 > left)
            throw EImageError(QStringLiteral("%1: the PNG data ends too early (the file is "
                                             "truncated: %2 chunk says it holds %3 bytes, only "
                                             "%4 follow)")
                                  .arg(sourceName, ChunkName(chunk + 4))
                                  .arg(length)
                                  .arg(left));
        if (isImageData)
            imageData += length;
        inImageData = isImageData;
        if (std::memcmp(chunk + 4, "IEND", 4) == 0)
            break;
        at += std::size_t(length) + 12;
    }
    return imageData;
}

void OnError(png_structp png, png_const_charp message) {
    auto* context = static_cast<TPngContext*>(png_get_error_ptr(png));
    std::snprintf(context->Message, sizeof context->Message, "%s", message);
    // Must not return: libpng's default would print to stderr first.
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void ReadData(png_structp png, png_bytep out, png_size_t length) {
    auto* context = static_cast<TPngContext*>(png_get_io_ptr(png));
    if (length > context->Size - context->Position)
        png_error(png, "the PNG data ends too early (the file is truncated)");
    std::memcpy(out, context->Data + context->Position, length);
    context->Position += length;
}

struct TLayout {
    png_uint_32 Width = 0;
    png_uint_32 Height = 0;
    int BitsPerPixel = 0; // as stored
    bool Alpha = false;   // 4 bytes a pixel (B, G, R, A), else 3
};

// The libpng sequences. Each returns false after a libpng error (message in the context);
// nothing with a destructor lives in these frames, so the longjmp is safe.

bool ReadInfo(png_structp png, png_infop info, TPngContext& context, TLayout& layout, bool texts) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_user_limits(png, TPictureLimits::MaxSide, TPictureLimits::MaxSide);
    png_set_chunk_cache_max(png, ChunkCacheMax);
    if (texts) {
        png_set_chunk_malloc_max(png, png_alloc_size_t(TPngDecoder::MaxTextBytes));
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, SkippedNonTextChunks,
                                    SkippedNonTextChunkCount);
    } else {
        png_set_chunk_malloc_max(png, ChunkMallocMax);
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, SkippedChunks, SkippedChunkCount);
    }
    png_set_read_fn(png, &context, ReadData);
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
    // Lets the fuzzer's mutations past the chunk checksums into the decoding itself.
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
#endif
    png_read_info(png, info);
    layout.Width = png_get_image_width(png, info);
    layout.Height = png_get_image_height(png, info);
    layout.BitsPerPixel = png_get_channels(png, info) * png_get_bit_depth(png, info);
    return true;
}

// Every colour type and depth to 8-bit blue-green-red, with or without alpha.
bool SetUpTransforms(png_structp png, png_infop info, TPngContext& context, bool keepAlpha,
                     TLayout& layout) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    const int colorType = png_get_color_type(png, info);
    const int bitDepth = png_get_bit_depth(png, info);
    const bool hasTrns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;

    if (bitDepth == 16)
        png_set_scale_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);

    layout.Alpha = keepAlpha && ((colorType & PNG_COLOR_MASK_ALPHA) != 0 || hasTrns);
    if (layout.Alpha) {
        if (hasTrns)
            png_set_tRNS_to_alpha(png);
    } else if ((colorType & PNG_COLOR_MASK_ALPHA) != 0 || hasTrns) {
        // The colour under a transparent pixel is kept as stored. A palette's tRNS needs this
        // too: png_set_palette_to_rgb expands it to an alpha channel on its own.
        png_set_strip_alpha(png);
    }
    png_set_bgr(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);

    const png_size_t expected = png_size_t(layout.Width) * (layout.Alpha ? 4 : 3);
    if (png_get_rowbytes(png, info) != expected) {
        std::snprintf(context.Message, sizeof context.Message,
                      "unexpected PNG row layout (%zu bytes for %u pixels)",
                      std::size_t(png_get_rowbytes(png, info)), unsigned(layout.Width));
        return false;
    }
    return true;
}

// png_read_image writes every pixel of every row (all seven passes of an interlaced file) or
// fails; the chunks after the image data are not read, so trailing damage does not cost
// a complete picture.
bool ReadPixels(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_image(png, rows);
    return true;
}

class TPngReader {
public:
    TPngReader(const QByteArray& data, const QString& sourceName)
        : FSourceName(sourceName) {
        FContext.Data = reinterpret_cast<const unsigned char*>(data.constData());
        FContext.Size = std::size_t(data.size());
        FContext.Position = 0;
        FContext.Message[0] = '\0';
        if (data.size() < 8 || png_sig_cmp(FContext.Data, 0, 8) != 0)
            throw EImageError(QStringLiteral("%1: not a PNG file").arg(sourceName));
        FPng = png_create_read_struct(PNG_LIBPNG_VER_STRING, &FContext, OnError, OnWarning);
        if (FPng)
            FInfo = png_create_info_struct(FPng);
    }
    // Not in the constructor: a constructor that throws never runs the destructor, and the
    // libpng structs would leak.
    void ReadHeader(bool texts = false) {
        if (!FPng || !FInfo)
            throw EImageError(QStringLiteral("%1: PNG decoder cannot start").arg(FSourceName));
        FImageDataBytes = CheckChunks(FContext, FSourceName);
        if (!ReadInfo(FPng, FInfo, FContext, FLayout, texts))
            Fail();
    }

    // The text chunks libpng has read with the header (those before the image data).
    QList<TPngText> Texts() const {
        QList<TPngText> texts;
        png_textp entries = nullptr;
        const int count = png_get_text(FPng, FInfo, &entries, nullptr);
        for (int i = 0; i < count; ++i) {
            const png_text& entry = entries[i];
            const std::size_t length = entry.compression == PNG_ITXT_COMPRESSION_NONE ||
                                               entry.compression == PNG_ITXT_COMPRESSION_zTXt
                                           ? entry.itxt_length
                                           : entry.text_length;
            texts.append({QByteArray(entry.key),
                          QByteArray(entry.text ? entry.text : "", qsizetype(length))});
        }
        return texts;
    }
    ~TPngReader() { png_destroy_read_struct(&FPng, FInfo ? &FInfo : nullptr, nullptr); }
    TPngReader(const TPngReader&) = delete;
    TPngReader& operator=(const TPngReader&) = delete;

    QSize Size() const { return QSize(int(FLayout.Width), int(FLayout.Height)); }

    QImage Decode(bool keepAlpha) {
        TPictureLimits::Check(FLayout.Width, FLayout.Height, FSourceName);
        // A picture the image data cannot hold is refused before its memory is taken.
        const qint64 pixelBytes =
            (qint64(FLayout.Width) * FLayout.Height * FLayout.BitsPerPixel + 7) / 8;
        if (pixelBytes > (FImageDataBytes + 1) * DeflateMaxRatio)
            throw EImageError(QStringLiteral("%1: the PNG image data is too short for %2 x %3 "
                                             "pixels (%4 bytes; the file is truncated or "
                                             "damaged)")
                                  .arg(FSourceName)
                                  .arg(FLayout.Width)
                                  .arg(FLayout.Height)
                                  .arg(FImageDataBytes));
        if (!SetUpTransforms(FPng, FInfo, FContext, keepAlpha, FLayout))
            Fail();
        QImage image(int(FLayout.Width), int(FLayout.Height),
                     FLayout.Alpha ? QImage::Format_ARGB32 : QImage::Format_BGR888);
        if (image.isNull())
            throw EImageError(QStringLiteral("%1: not enough memory for %2 x %3 pixels")
                                  .arg(FSourceName)
                                  .arg(FLayout.Width)
                                  .arg(FLayout.Height));
        std::vector<png_bytep> rows(FLayout.Height);
        for (png_uint_32 y = 0; y < FLayout.Height; ++y)
            rows[y] = image.scanLine(int(y));
        if (!ReadPixels(FPng, rows.data()))
            Fail();
        return image;
    }

private:
    [[noreturn]] void Fail() const {
        throw EImageError(QStringLiteral("%1: %2").arg(
            FSourceName, FContext.Message[0] ? QString::fromLocal8Bit(FContext.Message)
                                             : QStringLiteral("unknown PNG error")));
    }

    QString FSourceName;
    TPngContext FContext;
    png_structp FPng = nullptr;
    png_infop FInfo = nullptr;
    TLayout FLayout;
    qint64 FImageDataBytes = 0;
};

} // namespace

QImage TPngDecoder::Decode(const QByteArray& data, const QString& sourceName, TAlpha alpha) {
    TPngReader reader(data, sourceName);
    reader.ReadHeader();
    return reader.Decode(alpha == TAlpha::Keep);
}

QImage TPngDecoder::DecodeFile(const QString& path, TAlpha alpha) {
    return Decode(CodecFiles::ReadAll(path), path, alpha);
}

QImage TPngDecoder::DecodeWithTexts(const QByteArray& data, const QString& sourceName,
                                    QList<TPngText>& texts, TAlpha alpha) {
    TPngReader reader(data, sourceName);
    reader.ReadHeader(true);
    texts = reader.Texts();
    return reader.Decode(alpha == TAlpha::Keep);
}

QSize TPngDecoder::ReadSize(const QByteArray& data, const QString& sourceName) {
    TPngReader reader(data, sourceName);
    reader.ReadHeader();
    return reader.Size();
}
