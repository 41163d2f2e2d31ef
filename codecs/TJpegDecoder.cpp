#include "TJpegDecoder.h"

#include "CodecFiles.h"
#include "EImageError.h"
#include "TExifOrientation.h"
#include "TJpegErrorManager.h"
#include "TPictureLimits.h"
#include "TPixelBufferPool.h"

#include <algorithm>
#include <cstring>
#include <vector>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN,
              "JCS_EXT_BGRX is QImage::Format_RGB32 only on little-endian machines");

struct TJpegDecoder::TState {
    TJpegErrorManager Errors;
    jpeg_decompress_struct Info;
    std::shared_ptr<TPixelBufferPool> Pool = std::make_shared<TPixelBufferPool>();
    std::vector<JSAMPROW> Rows;
    std::vector<JSAMPLE> CmykRow;
};

namespace {

enum class TMode { Full, Eighth, Reduced, FastReduced };

constexpr int ExifMarker = JPEG_APP0 + 1;

// The first APP1 segment that holds an EXIF block, as libjpeg kept it while reading the
// header; upright when there is none.
int OrientationOf(const jpeg_decompress_struct& info) {
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next)
        if (marker->marker == ExifMarker && marker->data_length >= 6 &&
            std::memcmp(marker->data, "Exif\0\0", 6) == 0)
            return TExifOrientation::Read(marker->data, marker->data_length);
    return TExifOrientation::Upright;
}

// The libjpeg sequences. Each returns false after a libjpeg error (message in the error
// manager); nothing with a destructor lives in these frames, so the longjmp is safe.

bool ReadJpegHeader(j_decompress_ptr cinfo, TJpegErrorManager& errors, const QByteArray& data) {
    if (setjmp(errors.Jump))
        return false;
    jpeg_mem_src(cinfo, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(cinfo, TRUE);
    return true;
}

// The smallest scale n/8 (libjpeg's IDCT scaling) at which the picture still covers atLeast.
unsigned ReducedScale(j_decompress_ptr cinfo, QSize atLeast) {
    for (unsigned n = 1; n < 8; ++n) {
        const unsigned long w = (cinfo->image_width * n + 7) / 8;
        const unsigned long h = (cinfo->image_height * n + 7) / 8;
        if (w >= unsigned(std::max(atLeast.width(), 1)) &&
            h >= unsigned(std::max(atLeast.height(), 1)))
            return n;
    }
    return 8;
}

bool PrepareOutput(j_decompress_ptr cinfo, TJpegErrorManager& errors, TMode mode,
                   J_COLOR_SPACE outSpace, QSize atLeast) {
    if (setjmp(errors.Jump))
        return false;
    cinfo->out_color_space = outSpace;
    if (mode == TMode::Full || mode == TMode::Reduced) {
        cinfo->scale_num = mode == TMode::Reduced ? ReducedScale(cinfo, atLeast) : 1;
        cinfo->scale_denom = mode == TMode::Reduced ? 8 : 1;
        cinfo->dct_method = JDCT_ISLOW;
        cinfo->do_fancy_upsampling = TRUE;
    } else {
        cinfo->scale_num = mode == TMode::FastReduced ? ReducedScale(cinfo, atLeast) : 1;
        cinfo->scale_denom = 8;
        cinfo->dct_method = JDCT_IFAST;
        cinfo->do_fancy_upsampling = FALSE;
    }
    cinfo->buffered_image = FALSE;
    jpeg_calc_output_dimensions(cinfo);
    return true;
}

// CMYK as libjpeg delivers it, to blue-green-red. Adobe writes the ink values inverted
// (255 = no ink), which is what nearly every CMYK JPEG in the wild carries.
void CmykToBgr(const JSAMPLE* cmyk, unsigned char* out, JDIMENSION width, bool inverted,
               int outBytes) {
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, out += outBytes) {
        int c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        // Here each value is the share of light that passes (255 = no ink).
        out[0] = static_cast<unsigned char>((y * k + 127) / 255);
        out[1] = static_cast<unsigned char>((m * k + 127) / 255);
        out[2] = static_cast<unsigned char>((c * k + 127) / 255);
        if (outBytes == 4)
            out[3] = 0xff;
    }
}

bool ReadPixels(j_decompress_ptr cinfo, TJpegErrorManager& errors, JSAMPROW* rows, JSAMPLE* cmykRow,
                int outBytes) {
    if (setjmp(errors.Jump))
        return false;
    jpeg_start_decompress(cinfo);
    const bool inverted = cinfo->saw_Adobe_marker;
    while (cinfo->output_scanline < cinfo->output_height) {
        const JDIMENSION row = cinfo->output_scanline;
        JDIMENSION got;
        if (!cmykRow) {
            got = jpeg_read_scanlines(cinfo, rows + row, cinfo->output_height - row);
        } else {
            got = jpeg_read_scanlines(cinfo, &cmykRow, 1);
            if (got == 1)
                CmykToBgr(cmykRow, rows[row], cinfo->output_width, inverted, outBytes);
        }
        // Only a suspending data source returns no rows; ours never suspends, but rows left
        // unwritten would be uninitialised pixels, so this must not pass as success.
        if (got == 0) {
            std::snprintf(errors.Message, sizeof errors.Message, "%s",
                          "the JPEG decoder delivered no rows");
            return false;
        }
    }
    jpeg_finish_decompress(cinfo);
    return true;
}

} // namespace

TJpegDecoder::TJpegDecoder()
    : FState(std::make_unique<TState>()) {
    TJpegErrorManager::Install(FState->Errors, reinterpret_cast<j_common_ptr>(&FState->Info));
    // jpeg_create_decompress reports failure through error_exit only for a version
    // mismatch or no memory; it keeps the struct usable for every later picture.
    if (setjmp(FState->Errors.Jump))
        throw EImageError(
            QStringLiteral("JPEG decoder cannot start: %1").arg(FState->Errors.Reason()));
    jpeg_create_decompress(&FState->Info);
    // APP1 segments are at most 64 KB; libjpeg keeps them with the header for OrientationOf.
    jpeg_save_markers(&FState->Info, ExifMarker, 0xFFFF);
    FState->Errors.WatchScans(&FState->Info, TPictureLimits::MaxProgressiveScans);
}

TJpegDecoder::~TJpegDecoder() {
    jpeg_destroy_decompress(&FState->Info);
}

namespace {

QString Failure(const QString& sourceName, const TJpegErrorManager& errors) {
    return QStringLiteral("%1: %2").arg(sourceName, errors.Reason());
}

struct TDecoded {
    QImage Image;
    QSize FullSize; // upright
    int Orientation;
};

// Header, limits, allocation, pixels. Any failure leaves the libjpeg state ready for the
// next picture (jpeg_abort_decompress) and throws after libjpeg has returned.
TDecoded Run(jpeg_decompress_struct& info, TJpegErrorManager& errors, TPixelBufferPool& pool,
             std::vector<JSAMPROW>& rows, std::vector<JSAMPLE>& cmykRow, const QByteArray& data,
             const QString& sourceName, TMode mode, TJpegDecoder::TOutput output,
             QSize atLeast = QSize()) {
    errors.Reset();
    struct TAbortOnExit {
        j_decompress_ptr Info;
        ~TAbortOnExit() { jpeg_abort_decompress(Info); }
    } abortOnExit{&info};

    if (data.isEmpty())
        throw EImageError(QStringLiteral("%1: the file is empty").arg(sourceName));
    if (!ReadJpegHeader(&info, errors, data))
        throw EImageError(Failure(sourceName, errors));
    const int orientation = OrientationOf(info);
    const QSize fullSize = TExifOrientation::UprightSize(
        QSize(int(info.image_width), int(info.image_height)), orientation);
    // The whole picture's coefficients may be held in memory even for an eighth.
    TPictureLimits::Check(info.image_width, info.image_height, sourceName);

    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    const bool rgb32 = output == TJpegDecoder::TOutput::Rgb32;
    const J_COLOR_SPACE outSpace = cmyk ? JCS_CMYK : (rgb32 ? JCS_EXT_BGRX : JCS_EXT_BGR);
    // atLeast is upright; the decoder scales the stored picture, whose sides may be swapped.
    if (TExifOrientation::SwapsSides(orientation))
        atLeast.transpose();
    if (!PrepareOutput(&info, errors, mode, outSpace, atLeast))
        throw EImageError(Failure(sourceName, errors));

    const int width = int(info.output_width);
    const int height = int(info.output_height);
    QImage image = pool.Image(width, height, rgb32 ? QImage::Format_RGB32 : QImage::Format_BGR888);
    if (image.isNull())
        throw EImageError(QStringLiteral("%1: not enough memory for %2 x %3 pixels")
                              .arg(sourceName)
                              .arg(width)
                              .arg(height));
    rows.resize(std::size_t(height));
    for (int y = 0; y < height; ++y)
        rows[std::size_t(y)] = image.scanLine(y);
    if (cmyk)
        cmykRow.resize(std::size_t(width) * 4);

    if (!ReadPixels(&info, errors, rows.data(), cmyk ? cmykRow.data() : nullptr, rgb32 ? 4 : 3))
        throw EImageError(Failure(sourceName, errors));
    // A premature end of data is only a warning: libjpeg has filled the missing part (grey
    // for a sequential file, the coarser scans for a progressive one), so every pixel is set.
    image = TExifOrientation::Turned(std::move(image), orientation, &pool);
    if (image.isNull())
        throw EImageError(QStringLiteral("%1: not enough memory to turn %2 x %3 pixels upright")
                              .arg(sourceName)
                              .arg(width)
                              .arg(height));
    return {image, fullSize, orientation};
}

} // namespace

QImage TJpegDecoder::Decode(const QByteArray& data, const QString& sourceName, TOutput output) {
    TState& s = *FState;
    return Run(s.Info, s.Errors, *s.Pool, s.Rows, s.CmykRow, data, sourceName, TMode::Full, output)
        .Image;
}

QImage TJpegDecoder::DecodeFile(const QString& path, TOutput output) {
    return Decode(CodecFiles::ReadAll(path), path, output);
}

TJpegDecoder::TThumbnail TJpegDecoder::DecodeEighth(const QByteArray& data,
                                                    const QString& sourceName, TOutput output) {
    TState& s = *FState;
    TDecoded decoded =
        Run(s.Info, s.Errors, *s.Pool, s.Rows, s.CmykRow, data, sourceName, TMode::Eighth, output);
    return {decoded.Image, decoded.FullSize, decoded.Orientation};
}

TJpegDecoder::TThumbnail TJpegDecoder::DecodeAtLeast(const QByteArray& data,
                                                     const QString& sourceName, QSize atLeast,
                                                     TOutput output) {
    TState& s = *FState;
    TDecoded decoded = Run(s.Info, s.Errors, *s.Pool, s.Rows, s.CmykRow, data, sourceName,
                           TMode::Reduced, output, atLeast);
    return {decoded.Image, decoded.FullSize};
}

TJpegDecoder::TThumbnail TJpegDecoder::DecodeFastAtLeast(const QByteArray& data,
                                                         const QString& sourceName, QSize atLeast,
                                                         TOutput output) {
    TState& s = *FState;
    TDecoded decoded = Run(s.Info, s.Errors, *s.Pool, s.Rows, s.CmykRow, data, sourceName,
                           TMode::FastReduced, output, atLeast);
    return {decoded.Image, decoded.FullSize, decoded.Orientation};
}

TJpegDecoder::TThumbnail TJpegDecoder::DecodeEighthFile(const QString& path, TOutput output) {
    return DecodeEighth(CodecFiles::ReadAll(path), path, output);
}

QSize TJpegDecoder::THeader::Size() const {
    return TExifOrientation::UprightSize(StoredSize, Orientation);
}

TJpegDecoder::THeader TJpegDecoder::ReadHeader(const QByteArray& data, const QString& sourceName) {
    TState& s = *FState;
    s.Errors.Reset();
    if (data.isEmpty()) {
        throw EImageError(QStringLiteral("%1: the file is empty").arg(sourceName));
    }
    const bool ok = ReadJpegHeader(&s.Info, s.Errors, data);
    THeader header;
    if (ok) {
        header.StoredSize = QSize(int(s.Info.image_width), int(s.Info.image_height));
        header.Orientation = OrientationOf(s.Info);
    }
    jpeg_abort_decompress(&s.Info);
    if (!ok)
        throw EImageError(Failure(sourceName, s.Errors));
    return header;
}

QSize TJpegDecoder::ReadSize(const QByteArray& data, const QString& sourceName) {
    return ReadHeader(data, sourceName).Size();
}
