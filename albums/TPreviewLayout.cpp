#include "TPreviewLayout.h"

#include <algorithm>

namespace {
// Extended precision, as the other shrink loops: 20 x 0.95 must give 19.
constexpr long double ShrinkStep = 0.95L;

int Cut(long double value) {
    return static_cast<int>(value);
}
} // namespace

bool TPreviewLayout::FitApplies(QSize picture, QSize area, bool fit, TKind kind) {
    if (!fit || picture.isEmpty())
        return false;
    if (kind == TKind::Picture)
        return true;
    return picture.width() >= area.width() - Margin || picture.height() >= area.height() - Margin;
}

QRect TPreviewLayout::Place(QSize picture, QSize area, bool fit, TKind kind) {
    if (picture.isEmpty())
        return QRect();
    int width = picture.width();
    int height = picture.height();
    if (FitApplies(picture, area, fit, kind)) {
        // An area no larger than the margin would never let the shrinking end: fit into one
        // pixel there.
        const int limitWidth = std::max(1, area.width() - Margin);
        const int limitHeight = std::max(1, area.height() - Margin);
        width = limitWidth;
        height = limitHeight;
        // The exact quotient, cut once: 512 / 2048 * 1024 is 256 (not 0, as with each step
        // cut), and 512 / 1000 * 1000 is 512 (not 511, as in floating point).
        if (picture.width() > picture.height())
            height = static_cast<int>(qint64(width) * picture.height() / picture.width());
        else
            width = static_cast<int>(qint64(height) * picture.width() / picture.height());
        while (height > limitHeight || width > limitWidth) {
            height = Cut(height * ShrinkStep);
            width = Cut(width * ShrinkStep);
        }
    }
    const int left = std::max(0, (area.width() - 6) / 2 - width / 2);
    const int top = std::max(0, (area.height() - 6) / 2 - height / 2);
    return QRect(left, top, width, height);
}

bool TPreviewLayout::FullScreenEnabled(QSize picture, QSize area, bool fit) {
    if (fit || picture.isEmpty())
        return false;
    return picture.width() > area.width() - Margin || picture.height() > area.height() - Margin;
}
