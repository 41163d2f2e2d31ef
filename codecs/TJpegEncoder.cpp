#include "TJpegEncoder.h"

#include "CodecFiles.h"
#include "EImageError.h"
#include "TJpegErrorManager.h"
#include "TPictureLimits.h"
#include "TPixelBufferPool.h"

#include <algorithm>
#include <cstdlib>
#include <jerror.h>

namespace {

// Writes into a buffer sized for the worst case, so the compressed bytes are written once
// into memory that becomes the result: libjpeg's own memory destination doubles its buffer
// and copies each time, and every fresh page costs a fault (about a third of a large encode).
struct TFixedDestination {
    jpeg_destination_mgr Pub;
    bool Overflowed;
};

void InitDestination(j_compress_ptr) {}

boolean BufferFull(j_compress_ptr cinfo) {
    reinterpret_cast<TFixedDestination*>(cinfo->dest)->Overflowed = true;
    ERREXIT(cinfo, JERR_BUFFER_SIZE); // leaves through error_exit's longjmp
    return FALSE;
}

void TermDestination(j_compress_ptr) {}

// The libjpeg sequence, creation included; false after a libjpeg error. With fixed == nullptr
// the output goes to jpeg_mem_dest: *buffer is malloc'ed and stays for the caller to free,
// also after a failure.
bool Compress(j_compress_ptr cinfo, TJpegErrorManager& errors, const QImage& bgr, int quality,
              TFixedDestination* fixed, unsigned char** buffer, unsigned long* size) {
    if (setjmp(errors.Jump))
        return false;
    jpeg_create_compress(cinfo);
    if (fixed)
        cinfo->dest = &fixed->Pub;
    else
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

// One attempt with its own libjpeg state; the reason of a failure goes to *reason.
bool Attempt(const QImage& bgr, int quality, TFixedDestination* fixed, unsigned char** buffer,
             unsigned long* size, QString* reason) {
    // Zeroed so that jpeg_destroy_compress is safe even when creation itself failed.
    jpeg_compress_struct info{};
    TJpegErrorManager errors;
    TJpegErrorManager::Install(errors, reinterpret_cast<j_common_ptr>(&info));
    const bool ok = Compress(&info, errors, bgr, quality, fixed, buffer, size);
    jpeg_destroy_compress(&info);
    if (!ok)
        *reason = errors.Reason();
    return ok;
}

// Largest baseline 4:2:0 output for the size (the bound TurboJPEG documents: 3 bytes a pixel
// of the MCU-padded picture) plus room for the headers.
qint64 WorstCaseBytes(const QImage& image) {
    const qint64 width = (qint64(image.width()) + 15) / 16 * 16;
    const qint64 height = (qint64(image.height()) + 15) / 16 * 16;
    return width * height * 3 + 4096;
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
    quality = std::clamp(quality, 1, 100);

    // Pages of the unused tail are never touched, so the worst-case size costs address
    // space only; squeeze() then gives it back without copying.
    QByteArray bytes(WorstCaseBytes(bgr), Qt::Uninitialized);
    TPixelBufferPool::AdviseHugePages(bytes.data(), std::size_t(bytes.size()));
    TFixedDestination fixed{};
    fixed.Pub.next_output_byte = reinterpret_cast<JOCTET*>(bytes.data());
    fixed.Pub.free_in_buffer = std::size_t(bytes.size());
    fixed.Pub.init_destination = InitDestination;
    fixed.Pub.empty_output_buffer = BufferFull;
    fixed.Pub.term_destination = TermDestination;
    QString reason;
    if (Attempt(bgr, quality, &fixed, nullptr, nullptr, &reason)) {
        bytes.resize(bytes.size() - qsizetype(fixed.Pub.free_in_buffer));
        bytes.squeeze();
        return bytes;
    }
    if (!fixed.Overflowed)
        throw EImageError(QStringLiteral("JPEG encoding failed: %1").arg(reason));

    // Not expected with the bound above; a growing buffer still gets the picture written.
    bytes = QByteArray();
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool ok = Attempt(bgr, quality, nullptr, &buffer, &size, &reason);
    if (!ok) {
        std::free(buffer);
        throw EImageError(QStringLiteral("JPEG encoding failed: %1").arg(reason));
    }
    bytes = QByteArray(reinterpret_cast<const char*>(buffer), qsizetype(size));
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
