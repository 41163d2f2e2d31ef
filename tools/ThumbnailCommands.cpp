#include "EToolError.h"
#include "TToolArguments.h"
#include "ToolCommands.h"
#include "codecs/EImageError.h"
#include "codecs/TBmpFile.h"
#include "codecs/TJpegDecoder.h"
#include "common/PathRoutines.h"
#include "common/PictureFitting.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace {

// The thumbnail card refuses pictures above this many pixels.
constexpr qint64 MaxThumbnailPixels = 11'520'000;

struct TThumbnail {
    QImage Image;
    QSize FullSize;
};

bool IsJpegName(const QString& name) {
    const QString upper = name.toUpper();
    return upper.contains(u".JPG") || upper.contains(u".JPEG");
}

TThumbnail Decode(TJpegDecoder& decoder, const QString& path) {
    if (IsJpegName(PathName(path))) {
        TJpegDecoder::TThumbnail eighth = decoder.DecodeEighthFile(path);
        return {eighth.Image, eighth.FullSize};
    }
    const QImage bitmap = TBmpFile::Read(path);
    return {bitmap, bitmap.size()};
}

} // namespace

void ThumbnailsCommand(TToolContext& context, const QStringList& words) {
    const TToolArguments arguments(words, {QStringLiteral("size"), QStringLiteral("out")});
    if (arguments.Positional().size() != 1)
        throw EToolError::Usage(QStringLiteral("thumbnails needs FOLDER"));
    bool ok = true;
    const int size = arguments.Has(QStringLiteral("size"))
                         ? arguments.Option(QStringLiteral("size")).toInt(&ok)
                         : 100;
    if (!ok || size < 1 || size > 4096)
        throw EToolError::Usage(QStringLiteral("--size wants a number from 1 to 4096"));
    const QString folder = arguments.Positional()[0];
    if (!QFileInfo(folder).isDir())
        throw EToolError::Failure(QStringLiteral("%1 is not a folder").arg(folder));
    const QString out = arguments.Option(QStringLiteral("out"));
    if (!out.isEmpty() && !QDir().mkpath(out))
        throw EToolError::Failure(QStringLiteral("Cannot create folder %1").arg(out));

    TJpegDecoder decoder; // reused for every picture
    const QStringList names =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names) {
        if (!IsImageFileName(name))
            continue;
        context.Out << ToolField(name) << '\t';
        try {
            const TThumbnail thumbnail = Decode(decoder, QDir(folder).filePath(name));
            if (qint64(thumbnail.FullSize.width()) * thumbnail.FullSize.height() >
                MaxThumbnailPixels)
                throw EImageError(QStringLiteral("%1 x %2 is too large for a thumbnail")
                                      .arg(thumbnail.FullSize.width())
                                      .arg(thumbnail.FullSize.height()));
            if (!out.isEmpty()) {
                const QSize fitted = FitPictureInBox(thumbnail.Image.size(), size, size);
                const QImage scaled =
                    thumbnail.Image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                if (!scaled.save(QDir(out).filePath(name + QStringLiteral(".png")), "PNG"))
                    throw EImageError(QStringLiteral("cannot write %1.png").arg(name));
            }
            context.Out << thumbnail.FullSize.width() << '\t' << thumbnail.FullSize.height();
        } catch (const EImageError& error) {
            context.Out << "error: " << ToolField(error.Message());
        }
        context.Out << '\n';
    }
}
