#include "TThumbnailDecoder.h"

#include "TCardFitting.h"

#include "codecs/EImageError.h"
#include "codecs/TImageFile.h"
#include "common/PictureFitting.h"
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

QImage TThumbnailDecoder::FitToBox(const QImage& picture, int box, QSize fullSize) {
    if (box <= 0 || (picture.width() <= box && picture.height() <= box))
        return picture;
    // Fitted from the photo's own proportions, rounded as every other fitting of the program:
    // a cached thumbnail and a fresh decode give the same size, and so do a grid and the tool.
    const QSize shape = fullSize.isEmpty() ? picture.size() : fullSize;
    const QSize fitted =
        FitPictureInBox(shape, box, box).boundedTo(picture.size()).expandedTo({1, 1});
    return picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

TThumbnailResult TThumbnailDecoder::Decode(const TThumbnailRequest& request,
                                           const TThumbnailCache* cache,
                                           std::optional<TCacheStore>* store) {
    TThumbnailCache::TStamp stamp;
    const bool described = cache && cache->Stamp(request.Path, stamp);
    if (described && request.Box > 0 && request.Box <= TThumbnailCache::LargeSide) {
        TThumbnailResult cached;
        if (FromCache(request, *cache, stamp, cached))
            return cached;
    }
    const bool storing = described && store;
    QImage large;
    TThumbnailResult result = DecodeKeepingBuffer(
        request.Path,
        storing ? QSize(TThumbnailCache::LargeSide, TThumbnailCache::LargeSide) : QSize(), large);
    // Reuse pays for camera-sized files; one huge file must not stay in memory for good.
    if (FBuffer.size() > MaxKeptBuffer)
        FBuffer = QByteArray();
    if (result.Loaded()) {
        if (storing && !large.isNull())
            *store = TCacheStore{stamp, TThumbnailCache::LargeImage(large), result.FullSize};
        result.Image = FitToBox(result.Image, request.Box, result.FullSize);
    }
    return result;
}

bool TThumbnailDecoder::FromCache(const TThumbnailRequest& request, const TThumbnailCache& cache,
                                  const TThumbnailCache::TStamp& stamp, TThumbnailResult& result) {
    std::optional<TThumbnailCache::TEntry> entry = cache.Lookup(stamp);
    if (!entry)
        return false;
    QSize full = entry->FullSize;
    if (full.isEmpty()) {
        // Another program's thumbnail need not record the size: the header tells.
        try {
            full = TImageFile::ReadSize(request.Path);
        } catch (const EImageError&) {
            return false;
        }
    }
    result = TThumbnailResult{};
    result.Path = request.Path;
    result.FullSize = full;
    result.FromCache = true;
    if (TCardFitting::IsTooLargeForThumbnail(full)) {
        result.Status = TThumbnailResult::TStatus::TooLarge;
        return true;
    }
    result.HighQuality = TCardFitting::IsSmallPicture(full);
    // The size the card fits, as a decode would have given it.
    result.PictureSize =
        TImageFile::KindOf(request.Path) == TImageFile::TKind::Jpeg && !result.HighQuality
            ? EighthOf(full)
            : full;
    result.Image = FitToBox(entry->Image, request.Box, full).convertToFormat(QImage::Format_RGB32);
    result.Status = TThumbnailResult::TStatus::Loaded;
    return true;
}

TThumbnailResult TThumbnailDecoder::DecodeKeepingBuffer(const QString& path, QSize cacheSize,
                                                        QImage& large) {
    TThumbnailResult result;
    result.Path = path;
    try {
        if (TImageFile::KindOf(path) == TImageFile::TKind::Jpeg)
            DecodeJpeg(result, cacheSize, large);
        else
            DecodeOther(result, cacheSize, large);
    } catch (const EImageError& error) {
        result = TThumbnailResult{};
        result.Path = path;
        result.Message = error.Message();
        large = QImage();
    } catch (const std::bad_alloc&) {
        result = TThumbnailResult{};
        result.Path = path;
        result.Message = QStringLiteral("Out of memory decoding %1").arg(path);
        large = QImage();
    }
    return result;
}

void TThumbnailDecoder::DecodeJpeg(TThumbnailResult& result, QSize cacheSize, QImage& large) {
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
        result.PictureSize = result.Image.size();
    } else if (!cacheSize.isEmpty()) {
        // The cache keeps larger thumbnails than an eighth of a medium photo would give.
        const QSize wanted = full.scaled(cacheSize, Qt::KeepAspectRatio).boundedTo(full);
        result.Image =
            FJpeg.DecodeFastAtLeast(data, result.Path, wanted, TJpegDecoder::TOutput::Rgb32).Image;
        result.PictureSize = EighthOf(full);
    } else {
        result.Image = FJpeg.DecodeEighth(data, result.Path, TJpegDecoder::TOutput::Rgb32).Image;
        result.PictureSize = result.Image.size();
    }
    if (!cacheSize.isEmpty())
        large = result.Image;
    result.Status = TThumbnailResult::TStatus::Loaded;
}

void TThumbnailDecoder::DecodeOther(TThumbnailResult& result, QSize cacheSize, QImage& large) {
    const QSize full = TImageFile::ReadSize(result.Path);
    result.FullSize = full;
    result.PictureSize = full;
    if (TCardFitting::IsTooLargeForThumbnail(full)) {
        result.Status = TThumbnailResult::TStatus::TooLarge;
        return;
    }
    QImage picture = TImageFile::Load(result.Path);
    if (!cacheSize.isEmpty())
        large = TThumbnailCache::LargeImage(picture);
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
