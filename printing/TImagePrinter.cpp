#include "TImagePrinter.h"

#include "TCellPlacement.h"
#include "TSheetPhotoLoader.h"
#include "albums/PhotoListText.h"

#include <QHash>
#include <QPainter>

namespace {

QSize VirtualPageSize(const TSheetOptions& options) {
    return options.Landscape()
               ? QSize(TImagePrinter::VirtualLongSide, TImagePrinter::VirtualShortSide)
               : QSize(TImagePrinter::VirtualShortSide, TImagePrinter::VirtualLongSide);
}

} // namespace

TImagePrinter::TImagePrinter(const QString& photoListText, const TSheetOptions& options)
    : FPhotoListText(photoListText)
    , FPrintFiles(SplitPhotoList(photoListText))
    , FOptions(options)
    , FPageSize(VirtualPageSize(options))
    , FGrid(FPageSize.width(), FPageSize.height(), options.ImagesPerPage) {}

int TImagePrinter::PageCount() const {
    const qsizetype n = FPrintFiles.size();
    const int k = std::max(1, FOptions.ImagesPerPage);
    return int(n / k + (n % k > 0 ? 1 : 0));
}

QList<int> TImagePrinter::PhotosOfPage(int page) {
    // The cells of an unsupported count fall back to one; photos still go k to a sheet.
    const qsizetype cells = FGrid.Cells().size();
    const qsizetype n = FPrintFiles.size();
    const int k = std::max(1, FOptions.ImagesPerPage);
    QList<int> photos(cells, -1);
    if (page < 1 || page > PageCount())
        return photos;
    for (qsizetype j = 0; j < cells && j < k; ++j) {
        const qsizetype i = n == 1 ? 0 : qsizetype(k) * (page - 1) + j;
        if (i >= n)
            break;
        photos[j] = int(i);
    }
    return photos;
}

const TDocument& TImagePrinter::RenderPage(int page) {
    if (const TDocument* document = FDocuments.Find(page))
        return *document;
    QImage bitmap(FPageSize, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    {
        QPainter painter(&bitmap);
        Draw(painter, page, 1.0, 1.0, true);
    }
    return FDocuments.Add(page, bitmap.convertToFormat(QImage::Format_BGR888));
}

const TDocument& TImagePrinter::GotoPage(int page) {
    FCurrentPage = page;
    const TDocument& document = RenderPage(page);
    if (FOnPageChanged)
        FOnPageChanged(page);
    return document;
}

void TImagePrinter::DrawPage(QPainter& painter, const QRectF& target, int page) {
    const double scaleX = target.width() / FPageSize.width();
    const double scaleY = target.height() / FPageSize.height();
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scaleX, scaleY);
    Draw(painter, page, scaleX, scaleY, false);
    painter.restore();
}

void TImagePrinter::Draw(QPainter& painter, int page, double scaleX, double scaleY, bool progress) {
    const QList<TImageRectangle>& cells = FGrid.Cells();
    const QList<int> photos = PhotosOfPage(page);
    // One load per photo: a single photo fills every cell of its sheet from one decode.
    QList<TSheetPhotoLoader::TJob> jobs;
    QHash<int, qsizetype> jobOfPhoto;
    int used = 0;
    for (qsizetype j = 0; j < photos.size(); ++j) {
        if (photos[j] < 0)
            continue;
        ++used;
        if (!jobOfPhoto.contains(photos[j])) {
            jobOfPhoto.insert(photos[j], jobs.size());
            jobs.append({FPrintFiles[photos[j]], cells[j]});
        }
    }
    const TSheetPhotoLoader loader(FOptions, scaleX, scaleY);
    const bool report = progress && FOnProgress;
    if (report)
        FOnProgress(0, used);
    const QList<TSheetPhotoLoader::TResult> results = loader.Load(jobs);
    for (const TSheetPhotoLoader::TResult& result : results)
        if (!result.Error.isEmpty() && !FErrors.contains(result.Error))
            FErrors.append(result.Error);

    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    int done = 0;
    for (qsizetype j = 0; j < photos.size(); ++j) {
        if (photos[j] < 0)
            continue;
        const TSheetPhotoLoader::TResult& result = results[jobOfPhoto.value(photos[j])];
        if (!result.PhotoSize.isEmpty()) {
            const QString& path = FPrintFiles[photos[j]];
            const TCellPlacement placement =
                TCellPlacement::Place(cells[j], result.PhotoSize, path, FOptions);
            if (!result.Picture.isNull())
                painter.drawImage(QRectF(placement.PictureRect), result.Picture);
            if (!placement.Caption.isEmpty()) {
                const QFont font = TCellPlacement::CaptionFont(placement.CaptionPixelSize);
                painter.setFont(font);
                painter.setPen(Qt::black);
                painter.drawText(placement.CaptionTopLeft + QPoint(0, QFontMetrics(font).ascent()),
                                 placement.Caption);
            }
            if (placement.Frame) {
                painter.setPen(QPen(Qt::black, 1));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(placement.FrameRect);
            }
        }
        if (report)
            FOnProgress(++done, used);
    }
}
