/*
 * Turns a picture into PNG bytes in memory through libpng, optionally with text entries. The
 * public method checks the texts, converts the pixels to 8-bit RGBA and builds the row and text
 * arrays, then a small C-style function runs the libpng calls. One context links the two sides:
 * the callbacks append output to its byte array and leave an error message in it. A libpng error
 * jumps back into the C-style function, and an exception is thrown only after the libpng structs
 * are destroyed.
 */
#include "TPngEncoder.h"

#include "EImageError.h"

#include <csetjmp>
#include <cstdio>
#include <png.h>
#include <vector>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN,
              "QImage::Format_RGBA8888 is R, G, B, A in memory only on little-endian machines");

namespace {

struct TWriteContext {
    QByteArray* Out;
    char Message[256];
};

void OnError(png_structp png, png_const_charp message) {
    auto* context = static_cast<TWriteContext*>(png_get_error_ptr(png));
    std::snprintf(context->Message, sizeof context->Message, "%s", message);
    // The jump lands at the setjmp in Write, so the message must be copied out first; text beyond
    // 255 characters is cut.
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void WriteData(png_structp png, png_bytep data, png_size_t length) {
    auto* context = static_cast<TWriteContext*>(png_get_io_ptr(png));
    context->Out->append(reinterpret_cast<const char*>(data), qsizetype(length));
}

// Output goes to memory, so there is nothing to flush. Passing null instead would select libpng's
// stdio flush, which treats the io pointer as a FILE*.
void FlushData(png_structp) {}

// The libpng sequence; returns false after a libpng error. Nothing with a destructor lives
// in this frame, so the longjmp is safe.
bool Write(png_structp png, png_infop info, TWriteContext& context, const QImage& rgba,
           png_bytepp rows, png_textp texts, int textCount, int compression) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, &context, WriteData, FlushData);
    // The level also picks the filter: 3 uses SUB alone, 4 lets libpng choose among all filters
    // for each row.
    png_set_compression_level(png, compression);
    // Photos gain little from trying every filter; SUB alone keeps encoding fast.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, compression <= 3 ? PNG_FILTER_SUB : PNG_ALL_FILTERS);
    png_set_IHDR(png, info, png_uint_32(rgba.width()), png_uint_32(rgba.height()), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    // Set before png_write_info so the texts land ahead of the image data, where
    // TPngDecoder::DecodeWithTexts finds them.
    if (textCount > 0)
        png_set_text(png, info, texts, textCount);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, info);
    return true;
}

} // namespace

QByteArray TPngEncoder::EncodeRgba(const QImage& image, const QList<TPngText>& texts,
                                   int compression) {
    if (image.isNull())
        throw EImageError(QStringLiteral("PNG encoder: no picture"));
    // PNG keywords hold 1 to 79 bytes, so an 80-byte key throws. Keys and values reach libpng as C
    // strings, which an embedded zero would cut short.
    for (const TPngText& text : texts)
        if (text.Key.isEmpty() || text.Key.size() > 79 || text.Key.contains('\0') ||
            text.Value.contains('\0'))
            throw EImageError(QStringLiteral("PNG encoder: text %1 cannot be stored")
                                  .arg(QString::fromLatin1(text.Key)));
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    if (rgba.isNull())
        throw EImageError(QStringLiteral("PNG encoder: not enough memory"));

    // libpng keeps pointers to these until png_write_info: they must outlive it.
    std::vector<QByteArray> keys;
    std::vector<QByteArray> values;
    std::vector<png_text> entries(std::size_t(texts.size()));
    keys.reserve(entries.size());
    values.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        keys.push_back(texts[qsizetype(i)].Key);
        values.push_back(texts[qsizetype(i)].Value);
        entries[i] = png_text{};
        entries[i].compression = PNG_TEXT_COMPRESSION_NONE;
        entries[i].key = keys.back().data();
        entries[i].text = values.back().data();
        entries[i].text_length = std::size_t(values.back().size());
    }
    std::vector<png_bytep> rows(std::size_t(rgba.height()));
    for (int y = 0; y < rgba.height(); ++y)
        rows[std::size_t(y)] = const_cast<png_bytep>(rgba.constScanLine(y));

    QByteArray out;
    // The message starts empty, so if a struct cannot be created without an error being reported,
    // the exception says "cannot start".
    TWriteContext context{&out, {}};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &context, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool written = png && info &&
                         Write(png, info, context, rgba, rows.data(), entries.data(),
                               int(entries.size()), compression);
    // Runs before the throw so that success and failure both free the structs.
    png_destroy_write_struct(&png, info ? &info : nullptr);
    if (!written)
        throw EImageError(QStringLiteral("PNG encoder: %1")
                              .arg(context.Message[0] ? QString::fromLocal8Bit(context.Message)
                                                      : QStringLiteral("cannot start")));
    return out;
}
