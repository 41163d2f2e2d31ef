#include "BitmapRoutines.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int BytesPerPixel = 3;
// Rotations copy in square tiles so that both the rows read and the columns written stay in
// cache; a straight loop over a 12 MP picture misses on every written pixel.
constexpr int Tile = 64;

void MakeBgr24(QImage& bitmap) {
    if (bitmap.format() != QImage::Format_BGR888)
        bitmap = bitmap.convertToFormat(QImage::Format_BGR888);
}

// The colour routines work on a copy "drawn" onto a new bitmap: transparent pixels of the
// source land on white, as on a fresh canvas.
QImage Bgr24Copy(const QImage& source) {
    if (!source.hasAlphaChannel())
        return source.convertToFormat(QImage::Format_BGR888);
    QImage canvas(source.size(), QImage::Format_BGR888);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.drawImage(0, 0, source);
    painter.end();
    return canvas;
}

inline void SwapPixel(uchar* a, uchar* b) {
    std::swap(a[0], b[0]);
    std::swap(a[1], b[1]);
    std::swap(a[2], b[2]);
}

inline void CopyPixel(uchar* to, const uchar* from) {
    to[0] = from[0];
    to[1] = from[1];
    to[2] = from[2];
}

void MirrorRow(uchar* row, int width) {
    uchar* left = row;
    uchar* right = row + static_cast<qsizetype>(width - 1) * BytesPerPixel;
    while (left < right) {
        SwapPixel(left, right);
        left += BytesPerPixel;
        right -= BytesPerPixel;
    }
}

std::vector<uchar*> RowPointers(QImage& image) {
    std::vector<uchar*> rows(static_cast<size_t>(image.height()));
    uchar* first = image.bits(); // detaches once
    const qsizetype stride = image.bytesPerLine();
    for (size_t y = 0; y < rows.size(); ++y)
        rows[y] = first + static_cast<qsizetype>(y) * stride;
    return rows;
}

// Turns by a quarter. Old pixel (c, r) of a W x H bitmap goes down (clockwise) or up a column
// of the new H x W bitmap: clockwise to (H - 1 - r, c), counter-clockwise to (r, W - 1 - c).
QImage TurnQuarter(const QImage& old, bool clockwise) {
    const int w = old.width();
    const int h = old.height();
    QImage turned(h, w, QImage::Format_BGR888);
    turned.setDotsPerMeterX(old.dotsPerMeterY());
    turned.setDotsPerMeterY(old.dotsPerMeterX());
    uchar* const bits = turned.bits();
    const qsizetype stride = turned.bytesPerLine();
    const qsizetype step = clockwise ? stride : -stride;
    for (int r0 = 0; r0 < h; r0 += Tile) {
        const int r1 = std::min(r0 + Tile, h);
        for (int c0 = 0; c0 < w; c0 += Tile) {
            const int c1 = std::min(c0 + Tile, w);
            for (int r = r0; r < r1; ++r) {
                const uchar* from = old.constScanLine(r) + static_cast<qsizetype>(c0) * 3;
                const qsizetype x = clockwise ? h - 1 - r : r;
                const qsizetype y = clockwise ? c0 : w - 1 - c0;
                uchar* to = bits + y * stride + x * BytesPerPixel;
                for (int c = c0; c < c1; ++c, from += BytesPerPixel, to += step)
                    CopyPixel(to, from);
            }
        }
    }
    return turned;
}

struct TPixel {
    int B = 0;
    int G = 0;
    int R = 0;
};

inline TPixel PixelAt(const QImage& bitmap, int x, int y) {
    const uchar* p = bitmap.constScanLine(y) + static_cast<qsizetype>(x) * BytesPerPixel;
    return {p[0], p[1], p[2]};
}

// Writes op(source pixel) into target. A target of the right size that owns its pixels is
// written in place: effect dialogs apply a routine again and again to the same target, and a
// fresh 36 MB picture costs more in page faults than the pixel work itself.
template <typename TPixelOp> void MapPixels(const QImage& source, QImage& target, TPixelOp op) {
    QImage result;
    if (target.format() == QImage::Format_BGR888 && target.size() == source.size() &&
        target.isDetached() && target.constBits() != source.constBits())
        result.swap(target);
    else
        result = QImage(source.size(), QImage::Format_BGR888);
    const int w = source.width();
    const std::vector<uchar*> rows = RowPointers(result);
    for (int y = 0; y < source.height(); ++y) {
        const uchar* in = source.constScanLine(y);
        uchar* out = rows[static_cast<size_t>(y)];
        for (int x = 0; x < w; ++x, in += BytesPerPixel, out += BytesPerPixel)
            op(in, out);
    }
    result.setDotsPerMeterX(source.dotsPerMeterX());
    result.setDotsPerMeterY(source.dotsPerMeterY());
    target.swap(result);
}

} // namespace

void MirrorBitmap(QImage& bitmap) {
    if (bitmap.isNull())
        return;
    MakeBgr24(bitmap);
    const int w = bitmap.width();
    for (uchar* row : RowPointers(bitmap))
        MirrorRow(row, w);
}

void FlipBitmap(QImage& bitmap) {
    if (bitmap.isNull())
        return;
    MakeBgr24(bitmap);
    const size_t rowBytes = static_cast<size_t>(bitmap.width()) * BytesPerPixel;
    const std::vector<uchar*> rows = RowPointers(bitmap);
    for (size_t top = 0, bottom = rows.size() - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(rows[top], rows[top] + rowBytes, rows[bottom]);
}

void RotateBitmap180(QImage& bitmap) {
    if (bitmap.isNull())
        return;
    MakeBgr24(bitmap);
    const int w = bitmap.width();
    const std::vector<uchar*> rows = RowPointers(bitmap);
    size_t top = 0;
    size_t bottom = rows.size() - 1;
    for (; top < bottom; ++top, --bottom) {
        uchar* a = rows[top];
        uchar* b = rows[bottom] + static_cast<qsizetype>(w - 1) * BytesPerPixel;
        for (int x = 0; x < w; ++x, a += BytesPerPixel, b -= BytesPerPixel)
            SwapPixel(a, b);
    }
    if (top == bottom)
        MirrorRow(rows[top], w); // the middle row of an odd height
}

void RotateGraphic90(QImage& bitmap) {
    if (bitmap.isNull())
        return;
    MakeBgr24(bitmap);
    bitmap = TurnQuarter(bitmap, true); // new (x, y) = old (y, H - 1 - x)
}

void RotateBitmap270(QImage& bitmap) {
    if (bitmap.isNull())
        return;
    MakeBgr24(bitmap);
    bitmap = TurnQuarter(bitmap, false); // new (x, y) = old (W - 1 - y, x)
}

bool ReplaceColorWithTransparent(const QImage& source, const TColorParams& params, QImage& target) {
    if (source.isNull())
        return false;
    // The reference pixel must lie on the picture; reading beside it would read other
    // memory. The target is then left as it was.
    if (params.X < 0 || params.Y < 0 || params.X >= source.width() || params.Y >= source.height())
        return false;
    const QImage bitmap = Bgr24Copy(source);
    const TPixel reference = PixelAt(bitmap, params.X, params.Y);
    // A bitmap shown transparently uses its bottom-left pixel as the transparent colour.
    const TPixel transparent = PixelAt(bitmap, 0, bitmap.height() - 1);
    const int tolerance = params.Value;
    MapPixels(bitmap, target, [&](const uchar* in, uchar* out) {
        if (std::abs(in[0] - reference.B) <= tolerance &&
            std::abs(in[1] - reference.G) <= tolerance &&
            std::abs(in[2] - reference.R) <= tolerance) {
            out[0] = static_cast<uchar>(transparent.B);
            out[1] = static_cast<uchar>(transparent.G);
            out[2] = static_cast<uchar>(transparent.R);
        } else {
            CopyPixel(out, in);
        }
    });
    return true;
}

void MakeBlackWhite(const QImage& source, const TColorParams& params, QImage& target) {
    if (source.isNull())
        return;
    const int threshold = params.Value;
    MapPixels(Bgr24Copy(source), target, [threshold](const uchar* in, uchar* out) {
        const uchar level = (in[0] > threshold && in[1] > threshold && in[2] > threshold) ? 255 : 0;
        out[0] = level;
        out[1] = level;
        out[2] = level;
    });
}

void FloodFillToBorder(QImage& bitmap, QPoint start, QRgb fill, QRgb border) {
    if (bitmap.isNull() || !bitmap.rect().contains(start))
        return;
    MakeBgr24(bitmap);
    const int w = bitmap.width();
    const int h = bitmap.height();
    const std::vector<uchar*> rows = RowPointers(bitmap);
    const auto isBorder = [&](int x, int y) {
        const uchar* p = rows[size_t(y)] + static_cast<qsizetype>(x) * BytesPerPixel;
        return p[2] == qRed(border) && p[1] == qGreen(border) && p[0] == qBlue(border);
    };
    if (isBorder(start.x(), start.y()))
        return;
    // Visited marks: the fill colour may equal a colour already there.
    std::vector<bool> done(size_t(w) * size_t(h), false);
    const uchar fillPixel[3] = {uchar(qBlue(fill)), uchar(qGreen(fill)), uchar(qRed(fill))};
    std::vector<QPoint> pending{start};
    while (!pending.empty()) {
        const QPoint seed = pending.back();
        pending.pop_back();
        const int y = seed.y();
        if (done[size_t(y) * size_t(w) + size_t(seed.x())] || isBorder(seed.x(), y))
            continue;
        // The run of the row through the seed, then the rows above and below it.
        int left = seed.x();
        while (left > 0 && !isBorder(left - 1, y) && !done[size_t(y) * size_t(w) + size_t(left - 1)])
            --left;
        int right = seed.x();
        while (right + 1 < w && !isBorder(right + 1, y) &&
               !done[size_t(y) * size_t(w) + size_t(right + 1)])
            ++right;
        for (int x = left; x <= right; ++x) {
            done[size_t(y) * size_t(w) + size_t(x)] = true;
            CopyPixel(rows[size_t(y)] + static_cast<qsizetype>(x) * BytesPerPixel, fillPixel);
        }
        for (const int ny : {y - 1, y + 1}) {
            if (ny < 0 || ny >= h)
                continue;
            bool inRun = false;
            for (int x = left; x <= right; ++x) {
                const bool open = !done[size_t(ny) * size_t(w) + size_t(x)] && !isBorder(x, ny);
                if (open && !inRun)
                    pending.emplace_back(x, ny);
                inRun = open;
            }
        }
    }
}

void StretchDrawBitmap(QPainter& painter, const QRect& rect, const QImage& bitmap) {
    if (bitmap.isNull())
        return;
    const QImage bgr24 = bitmap.format() == QImage::Format_BGR888
                             ? bitmap
                             : bitmap.convertToFormat(QImage::Format_BGR888);
    painter.save();
    // A plain stretched copy: no smoothing, no blending.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(rect, bgr24);
    painter.restore();
}
