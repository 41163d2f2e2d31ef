#include "TJpegEncoder.h"

#include "CodecFiles.h"
#include "EImageError.h"
#include "TJpegErrorManager.h"
#include "TPictureLimits.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The libjpeg sequence, creation included; false after a libjpeg error. *buffer is malloc'ed by
// jpeg_mem_dest and stays for the caller to free, also after a failure.
bool Compress(j_compress_ptr cinfo, TJpegErrorManager& errors, const QImage& bgr, int quality,
              unsigned char** buffer, unsigned long* size) {
    if (setjmp(errors.Jump))
        return false;
    jpeg_create_compress(cinfo);
    jpeg_mem_dest(cinfo, buffer, size);
    cinfo->image_width = JDIMENSION(bgr.width());
    cinfo->image_height = JDIMENSION(bgr.height());
    cinfo->input_components = 3;
    cinfo->in_color_space = JCS_EXT_BGR;
    // Same calls as cjpeg -quality Q: defaults (YCbCr 4:2:0, integer DCT, standard Huffman
    // tables), then the scaled standard quantisation tables.
    jpeg_set_defaults(cinfo);
    jpeg_set_quality(cinfo, quality, TRUE);
    jpeg_start_compress(cinfo, TRUE);
    while (cinfo->next_scanline < cinfo->image_height) {
        // libjpeg takes non-const rows but only reads them.
        JSAMPROW row = const_cast<JSAMPROW>(bgr.constScanLine(int(cinfo->next_scanline)));
        jpeg_write_scanlines(cinfo, &row, 1);
    }
    jpeg_finish_compress(cinfo);
    return true;
}

} // namespace

QByteArray TJpegEncoder::Encode(const QImage& image, int quality) {
    if (image.isNull())
        throw EImageError(QStringLiteral("cannot encode an empty picture as JPEG"));
    TPictureLimits::Check(image.width(), image.height(), QStringLiteral("JPEG encoder"));
    const QImage bgr = image.format() == QImage::Format_BGR888
                           ? image
                           : image.convertToFormat(QImage::Format_BGR888);
    if (bgr.isNull())
        throw EImageError(QStringLiteral("not enough memory to encode the picture as JPEG"));

    // Zeroed so that jpeg_destroy_compress is safe even when creation itself failed.
    jpeg_compress_struct info{};
    TJpegErrorManager errors;
    TJpegErrorManager::Install(errors, reinterpret_cast<j_common_ptr>(&info));
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool ok = Compress(&info, errors, bgr, std::clamp(quality, 1, 100), &buffer, &size);
    jpeg_destroy_compress(&info);
    if (!ok) {
        std::free(buffer);
        throw EImageError(QStringLiteral("JPEG encoding failed: %1").arg(errors.Reason()));
    }
    QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

void TJpegEncoder::EncodeToFile(const QImage& image, const QString& path, int quality) {
    QByteArray bytes;
    try {
        bytes = Encode(image, quality);
    } catch (const EImageError& e) {
        throw EImageError(QStringLiteral("%1: %2").arg(path, e.Message()));
    }
    CodecFiles::WriteSafely(path, bytes);
}
