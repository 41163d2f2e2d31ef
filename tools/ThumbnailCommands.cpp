#include "EToolError.h"
#include "TToolArguments.h"
#include "ToolCommands.h"
#include "common/PathRoutines.h"
#include "common/PictureFitting.h"
#include "common/TSettings.h"
#include "imagecard/TThumbnailCache.h"
#include "imagecard/TThumbnailQueue.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <functional>

namespace {

// Pictures requested ahead of the one being printed, per worker: enough to keep every core
// busy, few enough that the decoded thumbnails waiting for their turn stay small in memory
// however large the folder.
constexpr int AheadPerWorker = 4;

bool SaveThumbnail(const QImage& image, int size, const QString& path) {
    const QSize fitted = FitPictureInBox(image.size(), size, size);
    return image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(path, "PNG");
}

void PrintThumbnail(TToolContext& context, const QString& name, const TThumbnailResult& thumbnail,
                    int size, const QString& out) {
    context.Out << ToolField(name) << '\t';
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

} // namespace

void ThumbnailsCommand(TToolContext& context, const QStringList& words) {
    const TToolArguments arguments(words, {QStringLiteral("size"), QStringLiteral("out")},
                                   {QStringLiteral("no-cache")});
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

    QStringList names;
    for (const QString& name :
         QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        if (IsImageFileName(name))
            names << name;
    if (names.isEmpty())
        return;

    // The photo overview's own pipeline: a decoder per core, same pixel limits, the desktop's
    // thumbnail cache read and filled the same way, results handed out on this thread in the
    // order they were requested, so in folder order. The queue writes what it still holds
    // for the cache before it goes.
    TThumbnailQueue queue;
    if (!arguments.Has(QStringLiteral("no-cache")) && TSettings().ThumbnailCache())
        queue.SetCache(TThumbnailCache::ForUser());
    const TThumbnailQueue::TClientId client = queue.NewClient();
    const qsizetype ahead = qsizetype(queue.Workers()) * AheadPerWorker;
    qsizetype requested = 0;
    qsizetype printed = 0;
    QEventLoop loop;
    std::function<void()> requestMore;
    const auto print = [&](const TThumbnailResult& thumbnail) {
        PrintThumbnail(context, names[printed], thumbnail, size, out);
        if (++printed == names.size())
            loop.quit();
        else
            requestMore();
    };
    requestMore = [&] {
        for (; requested < names.size() && requested - printed < ahead; ++requested)
            queue.Request(client, TThumbnailRequest{QDir(folder).filePath(names[requested]), size},
                          print);
    };
    requestMore();
    loop.exec();
}
