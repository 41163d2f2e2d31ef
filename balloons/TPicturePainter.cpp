/*
 * Draws a picture object in layers: the stretched picture or the dashed placeholder first, the
 * border line over it. Paint takes the stretched picture from the caller's cache and has Stretched
 * make it again only when the picture, the inner size, the border or the transparency differs, or
 * the cache is marked dirty.
 */
#include "TPicturePainter.h"

#include "TBalloonFont.h"
#include "TPictureModel.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// A picture with the pixels of its key colour see-through.
QImage Keyed(const QImage& picture) {
    // Alpha is masked off here and in the loop, so pixels are matched by red, green and blue
    // alone.
    const QRgb key = TPictureModel::KeyColour(picture) & RGB_MASK;
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if ((row[x] & RGB_MASK) == key)
                row[x] = 0;
    }
    return keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void Frame(QPainter& painter, const QRect& r, const QColor& colour, int width) {
    // A line wider than the object is cut to fit: width 5 on an object 3 pixels high becomes 3.
    width = std::min({width, r.width(), r.height()});
    if (width <= 0)
        return;
    painter.fillRect(QRect(r.x(), r.y(), r.width(), width), colour);
    // QRect::bottom() is the last row inside: with y 0, height 100 and width 3 the band covers
    // rows 97 to 99.
    painter.fillRect(QRect(r.x(), r.bottom() - width + 1, r.width(), width), colour);
    painter.fillRect(QRect(r.x(), r.y(), width, r.height()), colour);
    painter.fillRect(QRect(r.right() - width + 1, r.y(), width, r.height()), colour);
}

void Placeholder(QPainter& painter, const QRect& r, int b) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    // From (b, b) to (width - 2b, height - 2b), the outline running just inside the far corner.
    painter.drawRect(QRectF(r.x() + b, r.y() + b, r.width() - 3 * b - 1, r.height() - 3 * b - 1));
    const QFont font = TBalloonFont().At(6);
    painter.setFont(font);
    // drawText places the baseline, so the ascent is added to bring the top of the text to the
    // wanted row.
    painter.drawText(QPoint(r.x() + 2, r.y() + 1 + QFontMetrics(font).ascent()),
                     QLatin1String(TPicturePainter::PlaceholderText));
    painter.restore();
}

} // namespace

QImage TPicturePainter::Stretched(const QImage& picture, QSize size, bool transparent) {
    if (picture.isNull() || size.isEmpty())
        return QImage();
    // Keyed before scaling: smooth scaling blends neighbouring pixels, and the blends would no
    // longer equal the key colour.
    const QImage source = transparent ? Keyed(picture) : picture;
    if (source.size() == size)
        return source;
    return source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void TPicturePainter::Paint(QPainter& painter, const QRect& r, const TPictureLook& look,
                            TPictureCache& cache) {
    const int b = look.BorderVisible ? 1 : 0;
    if (look.Picture.isNull()) {
        if (!look.Printing)
            Placeholder(painter, r, b);
    } else {
        const QSize inner(r.width() - 2 * b, r.height() - 2 * b);
        // A changed QImage has a new cacheKey, so an edited picture is noticed without comparing
        // pixels.
        if (cache.Dirty || cache.Inner != inner || cache.Border != b ||
            cache.PictureKey != look.Picture.cacheKey() || cache.Transparent != look.Transparent) {
            cache.Image = Stretched(look.Picture, inner, look.Transparent);
            cache.Inner = inner;
            cache.Border = b;
            cache.PictureKey = look.Picture.cacheKey();
            cache.Transparent = look.Transparent;
            cache.Dirty = false;
            ++cache.Builds;
        }
        if (!cache.Image.isNull())
            painter.drawImage(QPoint(r.x() + b, r.y() + b), cache.Image);
    }
    // Drawn last, because the picture is inset by one pixel only and a wider pen runs over its
    // edge.
    if (look.BorderVisible)
        Frame(painter, r, look.LineColor, look.PenWidth);
}
