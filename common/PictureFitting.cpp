#include "PictureFitting.h"

#include <cmath>

namespace {

// Ties go to the even neighbour whatever the floating-point rounding mode is.
int RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    double result = floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0))
        result += 1.0;
    return static_cast<int>(result);
}

constexpr long long MaxLimitedPixels = 1'920'000;
// Extended precision on purpose: with a double 0.99, 1000 x 0.99 truncates to 989.
constexpr long double ShrinkFactor = 0.99L;

} // namespace

QSize FitPictureInBox(QSize picture, int boxWidth, int boxHeight) {
    const int w = picture.width();
    const int h = picture.height();
    if (w <= 0 || h <= 0)
        return QSize(0, 0);
    const double sx = static_cast<double>(boxWidth) / w;
    const double sy = static_cast<double>(boxHeight) / h;
    if (sx >= sy)
        return QSize(RoundHalfEven(w * sy), boxHeight);
    return QSize(boxWidth, RoundHalfEven(h * sx));
}

TLimitedSize LimitPictureSize(QSize picture) {
    TLimitedSize result;
    if (picture.width() <= 0 || picture.height() <= 0)
        return result; // nothing to shrink; a negative pair would otherwise multiply positive
    long long w = picture.width();
    long long h = picture.height();
    while (w * h > MaxLimitedPixels) {
        w = static_cast<long long>(w * ShrinkFactor);
        h = static_cast<long long>(h * ShrinkFactor);
    }
    result.Width = static_cast<int>(w);
    result.Height = static_cast<int>(h);
    result.Pixels = w * h;
    return result;
}
