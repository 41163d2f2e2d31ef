#include "EToolError.h"
#include "TToolArguments.h"
#include "ToolCommands.h"
#include "common/PathRoutines.h"
#include "common/PictureFitting.h"
#include "imagecard/TThumbnailDecoder.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace {

bool SaveThumbnail(const QImage& image, int size, const QString& path) {
    const QSize fitted = FitPictureInBox(image.size(), size, size);
    return image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(path, "PNG");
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

    // The photo overview's own decoder: same pixel limit, refused before decoding.
    TThumbnailDecoder decoder; // reused for every picture
    const QStringList names =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names) {
        if (!IsImageFileName(name))
            continue;
        context.Out << ToolField(name) << '\t';
        const TThumbnailResult thumbnail = decoder.Decode(QDir(folder).filePath(name));
        if (thumbnail.Status == TThumbnailResult::TStatus::TooLarge) {
            context.Out << "error: "
                        << QStringLiteral("%1 x %2 is too large for a thumbnail")
                               .arg(thumbnail.FullSize.width())
                               .arg(thumbnail.FullSize.height());
        } else if (!thumbnail.Loaded()) {
            context.Out << "error: " << ToolField(thumbnail.Message);
        } else if (!out.isEmpty() &&
                   !SaveThumbnail(thumbnail.Image, size,
                                  QDir(out).filePath(name + QStringLiteral(".png")))) {
            context.Out << "error: " << ToolField(QStringLiteral("cannot write %1.png").arg(name));
        } else {
            context.Out << thumbnail.FullSize.width() << '\t' << thumbnail.FullSize.height();
        }
        context.Out << '\n';
    }
}
