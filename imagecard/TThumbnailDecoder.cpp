#include "TThumbnailDecoder.h"

#include "TCardFitting.h"

#include "codecs/EImageError.h"
#include "codecs/TImageFile.h"
#include "platform/TRegularFile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One eighth, rounded up as libjpeg's scaled decode does.
QSize EighthOf(QSize size) {
    return QSize((size.width() + 7) / 8, (size.height() + 7) / 8);
}

class TFileHandle {
public:
    explicit TFileHandle(int fd)
        : FFd(fd) {}
    ~TFileHandle() {
        if (FFd >= 0)
            ::close(FFd);
    }
    TFileHandle(const TFileHandle&) = delete;
    TFileHandle& operator=(const TFileHandle&) = delete;
    int Fd() const { return FFd; }

private:
    int FFd;
};

} // namespace

bool TThumbnailDecoder::ReadFile(const QString& path, QString& message) {
    FLength = 0;
    QString reason; // a pipe named like a photo is refused before it could block the open
    TFileHandle file(TRegularFile::OpenDescriptor(path, O_RDONLY, reason));
    struct stat info {};
    if (file.Fd() < 0 || ::fstat(file.Fd(), &info) != 0) {
        message = QStringLiteral("Cannot open %1: %2").arg(path, reason);
        return false;
    }
    const qsizetype size = static_cast<qsizetype>(info.st_size);
    if (FBuffer.size() < size)
        FBuffer.resize(size);
    char* data = FBuffer.data();
    while (FLength < size) {
        const ssize_t got = ::read(file.Fd(), data + FLength, static_cast<size_t>(size - FLength));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break; // the file shrank meanwhile: decode what is there
        FLength += got;
    }
    return true;
}

TThumbnailResult TThumbnailDecoder::Decode(const QString& path) {
    TThumbnailResult result = DecodeKeepingBuffer(path);
    // Reuse pays for camera-sized files; one huge file must not stay in memory for good.
    if (FBuffer.size() > MaxKeptBuffer)
        FBuffer = QByteArray();
    return result;
}

TThumbnailResult TThumbnailDecoder::DecodeKeepingBuffer(const QString& path) {
    TThumbnailResult result;
    result.Path = path;
    try {
        if (TImageFile::KindOf(path) == TImageFile::TKind::Jpeg)
            DecodeJpeg(result);
        else
            DecodeOther(result);
    } catch (const EImageError& error) {
        result = TThumbnailResult{};
        result.Path = path;
        result.Message = error.Message();
    } catch (const std::bad_alloc&) {
        result = TThumbnailResult{};
        result.Path = path;
        result.Message = QStringLiteral("Out of memory decoding %1").arg(path);
    }
    return result;
}

void TThumbnailDecoder::DecodeJpeg(TThumbnailResult& result) {
    if (!ReadFile(result.Path, result.Message))
        return;
    // Borrows the reused buffer; nothing keeps the view beyond this call.
    const QByteArray data = QByteArray::fromRawData(FBuffer.constData(), FLength);
    const QSize full = FJpeg.ReadSize(data, result.Path); // upright, as decoded below
    result.FullSize = full;
    if (TCardFitting::IsTooLargeForThumbnail(full)) {
        result.Status = TThumbnailResult::TStatus::TooLarge;
        return;
    }
    if (TCardFitting::IsSmallPicture(full)) {
        result.Image = FJpeg.Decode(data, result.Path, TJpegDecoder::TOutput::Rgb32);
        result.HighQuality = true;
    } else {
        TJpegDecoder::TThumbnail thumbnail =
            FJpeg.DecodeEighth(data, result.Path, TJpegDecoder::TOutput::Rgb32);
        result.Image = std::move(thumbnail.Image);
    }
    result.PictureSize = result.Image.size();
    result.Status = TThumbnailResult::TStatus::Loaded;
}

void TThumbnailDecoder::DecodeOther(TThumbnailResult& result) {
    const QSize full = TImageFile::ReadSize(result.Path);
    result.FullSize = full;
    result.PictureSize = full;
    if (TCardFitting::IsTooLargeForThumbnail(full)) {
        result.Status = TThumbnailResult::TStatus::TooLarge;
        return;
    }
    QImage picture = TImageFile::Load(result.Path);
    if (TCardFitting::IsSmallPicture(picture.size())) {
        result.HighQuality = true;
        result.Image = picture.convertToFormat(QImage::Format_RGB32);
    } else {
        // Only the reduced copy is kept, at the scale a JPEG thumbnail has.
        result.Image =
            picture
                .scaled(EighthOf(picture.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32);
    }
    result.PictureSize = picture.size();
    result.FullSize = picture.size();
    result.Status = TThumbnailResult::TStatus::Loaded;
}
