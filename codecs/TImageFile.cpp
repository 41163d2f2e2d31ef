/*
 * Chooses a codec from the path's suffix alone and passes the work to it; the content is not
 * looked at here, so a PNG named .jpg goes to the JPEG decoder. Full loads share one switch, while
 * the reduced loads treat JPEG apart and fall back to a full load for other kinds. No state is
 * kept between calls: each JPEG read builds its own decoder.
 */
#include "TImageFile.h"

#include "CodecFiles.h"
#include "EImageError.h"
#include "TBmpFile.h"
#include "TJpegDecoder.h"
#include "TJpegEncoder.h"
#include "TPictureLimits.h"
#include "TPngDecoder.h"

#include <QFileInfo>

namespace {

// Being noreturn, it can end a function that returns a value, after a switch whose Unknown case
// breaks out.
[[noreturn]] void RefuseKind(const QString& path, const QString& doing) {
    throw EImageError(QStringLiteral("%1: cannot %2 this kind of file (only .jpg, .jpeg, .png "
                                     "and .bmp are known)")
                          .arg(path, doing));
}

QImage LoadAs(const QString& path, TPngDecoder::TAlpha alpha) {
    switch (TImageFile::KindOf(path)) {
    case TImageFile::TKind::Jpeg: {
        TJpegDecoder decoder;
        return decoder.DecodeFile(path);
    }
    case TImageFile::TKind::Png:
        return TPngDecoder::DecodeFile(path, alpha);
    case TImageFile::TKind::Bmp:
        return TBmpFile::Read(path);
    case TImageFile::TKind::Unknown:
        break;
    }
    RefuseKind(path, QStringLiteral("open"));
}

} // namespace

TImageFile::TKind TImageFile::KindOf(const QString& path) {
    // The last suffix only: holiday.jpg.txt is not a JPEG.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return TKind::Jpeg;
    if (suffix == QLatin1String("png"))
        return TKind::Png;
    if (suffix == QLatin1String("bmp"))
        return TKind::Bmp;
    return TKind::Unknown;
}

QImage TImageFile::Load(const QString& path) {
    return LoadAs(path, TPngDecoder::TAlpha::Drop);
}

QImage TImageFile::LoadWithAlpha(const QString& path) {
    return LoadAs(path, TPngDecoder::TAlpha::Keep);
}

QImage TImageFile::LoadAtLeast(const QString& path, QSize atLeast) {
    if (KindOf(path) != TKind::Jpeg)
        return Load(path);
    // For a stored 4000 x 3000 and atLeast 1000 x 700, 1/8 gives 500 x 375, too small, and 2/8
    // gives 1000 x 750, which is taken.
    TJpegDecoder decoder;
    return decoder
        .DecodeAtLeast(CodecFiles::ReadAll(path), path, atLeast, TJpegDecoder::TOutput::Rgb32)
        .Image;
}

QSize TImageFile::ReadSize(const QString& path) {
    const TKind kind = KindOf(path);
    // Refused before the read, so an unknown kind costs no file access.
    if (kind == TKind::Unknown)
        RefuseKind(path, QStringLiteral("open"));
    const QByteArray data = CodecFiles::ReadAll(path);
    switch (kind) {
    case TKind::Jpeg: {
        TJpegDecoder decoder;
        return decoder.ReadSize(data, path);
    }
    case TKind::Png:
        return TPngDecoder::ReadSize(data, path);
    case TKind::Bmp:
        return TBmpFile::ReadSize(data, path);
    case TKind::Unknown:
        break;
    }
    RefuseKind(path, QStringLiteral("open"));
}

TImageFile::TLoaded TImageFile::LoadForSize(const QString& path,
                                            const std::function<QSize(QSize)>& wanted) {
    if (KindOf(path) != TKind::Jpeg) {
        QImage image = Load(path);
        // Taken before the move below, which may leave image empty.
        const QSize size = image.size();
        return {std::move(image), size};
    }
    const QByteArray data = CodecFiles::ReadAll(path);
    TJpegDecoder decoder;
    // Upright size: width and height are already exchanged for EXIF orientations 5 to 8, so wanted
    // must answer in upright terms too.
    const QSize full = decoder.ReadSize(data, path);
    // Checked before wanted sees the size; the decoder repeats the check when it decodes.
    TPictureLimits::Check(full.width(), full.height(), path);
    TJpegDecoder::TThumbnail scaled = decoder.DecodeAtLeast(data, path, wanted(full));
    return {std::move(scaled.Image), scaled.FullSize};
}

void TImageFile::Save(const QImage& image, const QString& path, int jpegQuality) {
    switch (KindOf(path)) {
    case TKind::Jpeg:
        // The encoder clamps jpegQuality to 1..100; the BMP branch ignores it.
        TJpegEncoder::EncodeToFile(image, path, jpegQuality);
        return;
    case TKind::Bmp:
        TBmpFile::Write(image, path);
        return;
    case TKind::Png:
    case TKind::Unknown:
        break;
    }
    RefuseKind(path, QStringLiteral("save"));
}
