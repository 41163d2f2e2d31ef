/*
 * Computes sizes and positions for inserted pictures as pure functions without shared state. A
 * picture gets its working size from WorkingSize, while the object showing it starts from
 * StartSize, may be enlarged by Grown and is placed by Centred.
 */
#include "TInsertGeometry.h"

#include <cmath>

namespace {
// Extended precision, as every 0.99 shrink of the suite: 1000 x 0.99 must give 990.
constexpr long double Shrink = 0.99L;

int Trunc(double value) {
    return static_cast<int>(std::trunc(value));
}
} // namespace

// With a semicolon present, commas belong to the names: a,b.jpg;c.jpg gives a,b.jpg and c.jpg.
QStringList TInsertGeometry::SplitList(const QString& text) {
    const QChar separator = text.contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char(',');
    QStringList names;
    for (QString name : text.split(separator)) {
        if (name.startsWith(QLatin1Char('"')))
            name.remove(0, 1);
        if (name.endsWith(QLatin1Char('"')))
            name.chop(1);
        names << name;
    }
    return names;
}

QSize TInsertGeometry::WorkingSize(QSize picture, const QRect& display, QSize full) {
    if (picture.isEmpty() || full.isEmpty())
        return QSize();
    const double pw = picture.width();
    const double ph = picture.height();
    long long f;
    long long e;
    if (display.width() > display.height()) {
        f = std::min(full.width(), MaxWorkingSide);
        e = Trunc(ph / pw * f);
    } else {
        e = std::min(full.height(), MaxWorkingSide);
        f = Trunc(pw / ph * e);
    }
    // A square picture on a landscape display starts at 1600 x 1600 and ends at 1384 x 1384 after
    // 14 steps.
    while (f * e > MaxWorkingPixels) {
        f = static_cast<long long>(f * Shrink);
        e = static_cast<long long>(e * Shrink);
    }
    // A very thin picture can truncate to 0 on one side, so each side is at least 1.
    return QSize(int(std::max(f, 1LL)), int(std::max(e, 1LL)));
}

// Keeps the side on which the picture is longer: 100 x 100 becomes 100 x 75 for a 400 x 300
// picture. A square picture keeps the width.
QSize TInsertGeometry::FittedToAspect(QSize object, QSize picture) {
    if (picture.isEmpty())
        return object;
    const double pw = picture.width();
    const double ph = picture.height();
    if (picture.width() < picture.height())
        return QSize(Trunc(pw * object.height() / ph), object.height());
    return QSize(object.width(), Trunc(ph * object.width() / pw));
}

QSize TInsertGeometry::StartSize(QSize picture, const QRect& display) {
    QSize size = FittedToAspect(QSize(100, 100), picture);
    // A photo shown at no size at all would never be fitted.
    if (display.width() <= 0 || display.height() <= 0)
        return size;
    // Ends for certain, since truncation takes at least one pixel off each nonzero side.
    while (size.height() > display.height() || size.width() > display.width())
        size = QSize(int(size.width() * Shrink), int(size.height() * Shrink));
    return size;
}

QSize TInsertGeometry::Grown(QSize start, QSize full) {
    // An object of no size would never grow.
    if (start.isEmpty())
        return start;
    QSize size = start;
    double w = start.width();
    double h = start.height();
    // Growth runs in doubles because truncated sizes would stall: 50 x 1.01 truncates to 50 again.
    while (w < full.width() && h < full.height()) {
        size = QSize(Trunc(w), Trunc(h));
        w *= 1.01;
        h *= 1.01;
    }
    return size;
}

QPoint TInsertGeometry::Centred(QSize object, const QRect& display) {
    return QPoint(display.left() + (display.width() - object.width()) / 2,
                  display.top() + (display.height() - object.height()) / 2);
}
