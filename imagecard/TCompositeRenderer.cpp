/*
 * Draws a photo and the objects placed on it into one image and turns that image into a file.
 * Render sizes the photo with OutputSize and lets each object paint itself over it, then Write
 * takes the finished image, has Encode pick the format from the target's name, and saves the
 * bytes. Render neither checks TooLarge nor sorts, so a caller applies TooLarge and DrawOrder
 * beforehand.
 */
#include "TCompositeRenderer.h"

#include "codecs/CodecFiles.h"
#include "codecs/EImageError.h"
#include "codecs/TBmpFile.h"
#include "codecs/TJpegEncoder.h"
#include "common/BitmapRoutines.h"
#include "common/PictureFitting.h"

#include <QFileInfo>
#include <QPainter>
#include <algorithm>

bool TCompositeRenderer::TooLarge(QSize full) {
    // A side of exactly 640 still passes; 641 x 10 is too large.
    return full.width() > MaxSide || full.height() > MaxSide;
}

QSize TCompositeRenderer::OutputSize(QSize full) {
    const TLimitedSize limited = LimitPictureSize(full);
    return QSize(limited.Width, limited.Height);
}

std::vector<const TCompositeObject*>
TCompositeRenderer::DrawOrder(std::vector<const TCompositeObject*> objects, bool stackingOrder) {
    // The vector is a copy, so the caller's order stays untouched. The sort is stable: objects
    // with equal Sequence keep the order they were given in.
    if (stackingOrder)
        std::stable_sort(objects.begin(), objects.end(),
                         [](const TCompositeObject* a, const TCompositeObject* b) {
                             return a->Sequence() < b->Sequence();
                         });
    return objects;
}

QImage TCompositeRenderer::Render(const QImage& full, bool blackWhite, int threshold,
                                  const QRect& display,
                                  const std::vector<const TCompositeObject*>& objects,
                                  const std::function<void()>& step) {
    if (full.isNull())
        throw EImageError(QStringLiteral("There is no photo to save"));
    const QSize size = OutputSize(full.size());
    QImage base = full;
    // The threshold is applied to the full-resolution pixels, before any scaling.
    if (blackWhite) {
        QImage converted;
        MakeBlackWhite(full, TColorParams{0, 0, threshold}, converted);
        base = converted;
    }
    QImage output = base.size() == size
                        ? base.convertToFormat(QImage::Format_RGB32)
                        : base.convertToFormat(QImage::Format_RGB32)
                              .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Qt reports a failed allocation as a null image, not as an exception.
    if (output.isNull())
        throw EImageError(QStringLiteral("Not enough memory to save the photo"));
    // Objects get both the on-screen rectangle and the output size, so they can map panel
    // positions to output pixels.
    const TCompositeFrame frame{display, size};
    QPainter painter(&output);
    for (const TCompositeObject* object : objects) {
        if (step)
            step();
        // Keeps a pen, clip or transform set by one object from reaching the next.
        painter.save();
        object->DrawComposite(painter, frame);
        painter.restore();
    }
    painter.end();
    return output;
}

bool TCompositeRenderer::IsJpegName(const QString& target) {
    // Only the part after the last dot counts: "a.jpg.bmp" is a bitmap, and so is a name without a
    // suffix.
    const QString suffix = QFileInfo(target).suffix().toLower();
    return suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") ||
           suffix == QLatin1String("jpe");
}

QByteArray TCompositeRenderer::Encode(const QImage& output, const QString& target) {
    try {
        return IsJpegName(target) ? TJpegEncoder::Encode(output, 100) : TBmpFile::Encode(output);
    } catch (const EImageError& error) {
        // Puts the target in front of the codec's message, as in "a.jpg: message".
        throw EImageError(QStringLiteral("%1: %2").arg(target, error.Message()));
    }
}

void TCompositeRenderer::Write(const QImage& output, const QString& target) {
    CodecFiles::WriteSafely(target, Encode(output, target));
}
