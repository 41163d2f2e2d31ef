#pragma once

#include <QImage>
#include <algorithm>
#include <cstdlib>

// Colour differences between two pictures of the same size, whatever their formats.
namespace PixelCompare {

struct TDifference {
    double Mean = 0; // mean absolute difference over every colour channel
    int Max = 0;
};

inline TDifference Compare(const QImage& a, const QImage& b) {
    TDifference d;
    if (a.size() != b.size()) {
        d.Mean = d.Max = 1000;
        return d;
    }
    const QImage x = a.convertToFormat(QImage::Format_RGB888);
    const QImage y = b.convertToFormat(QImage::Format_RGB888);
    long long sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const unsigned char* p = x.constScanLine(row);
        const unsigned char* q = y.constScanLine(row);
        for (int i = 0; i < x.width() * 3; ++i) {
            const int diff = std::abs(int(p[i]) - int(q[i]));
            sum += diff;
            d.Max = std::max(d.Max, diff);
        }
    }
    d.Mean = double(sum) / (double(x.width()) * x.height() * 3);
    return d;
}

// The picture as a grey picture (what a grayscale JPEG stores).
inline QImage Grey(const QImage& image) {
    QImage grey = image.convertToFormat(QImage::Format_RGB888);
    for (int row = 0; row < grey.height(); ++row) {
        unsigned char* p = grey.scanLine(row);
        for (int x = 0; x < grey.width(); ++x, p += 3)
            p[0] = p[1] = p[2] = static_cast<unsigned char>(qGray(p[0], p[1], p[2]));
    }
    return grey;
}

} // namespace PixelCompare
