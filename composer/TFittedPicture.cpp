/*
 * Draws a picture scaled into the widget and turns mouse positions back into picture pixels.
 * PictureRect is the common ground of painting and mouse handling, so both follow the same
 * geometry. The stretched copy is cached in FShown, dropped on a change and rebuilt by the next
 * paint.
 */
#include "TFittedPicture.h"

#include "balloons/TPicturePainter.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

TFittedPicture::TFittedPicture(QWidget* parent)
    : QWidget(parent) {
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TFittedPicture::SetPicture(const QImage& picture) {
    FPicture = picture;
    // A new picture of equal proportions gives the same drawn size, which the size test in
    // paintEvent would not notice.
    FShown = QImage();
    update();
}

void TFittedPicture::SetTransparent(bool transparent) {
    if (transparent == FTransparent)
        return;
    FTransparent = transparent;
    FShown = QImage();
    update();
}

QRect TFittedPicture::PictureRect() const {
    if (FPicture.isNull() || width() <= 0 || height() <= 0)
        return QRect();
    // The area's size, then the side that would stick out shortened in proportion.
    QSize fitted = size();
    const double pictureRatio = double(FPicture.width()) / FPicture.height();
    // An 800 x 400 picture (ratio 2) in a 400 x 300 area (1.33) keeps width 400 and gets height
    // 200, placed at (0, 50). The minimum of 1 keeps very narrow pictures drawable.
    if (double(fitted.width()) / fitted.height() > pictureRatio)
        fitted.setWidth(std::max(1, int(fitted.height() * pictureRatio)));
    else
        fitted.setHeight(std::max(1, int(fitted.width() / pictureRatio)));
    return QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

QPoint TFittedPicture::PicturePoint(QPoint at) const {
    const QRect r = PictureRect();
    if (r.isEmpty())
        return QPoint();
    const QSize size = FPointSize.isEmpty() ? FPicture.size() : FPointSize;
    // In that example (100, 100) gives x = 800 * 100 / 400 = 200 and y = 400 * 50 / 200 = 100. The
    // product is taken in 64 bits so that it cannot overflow.
    const int x = int(qint64(size.width()) * (at.x() - r.x()) / r.width());
    const int y = int(qint64(size.height()) * (at.y() - r.y()) / r.height());
    return QPoint(std::clamp(x, 0, size.width() - 1), std::clamp(y, 0, size.height() - 1));
}

void TFittedPicture::paintEvent(QPaintEvent*) {
    const QRect r = PictureRect();
    if (r.isEmpty())
        return;
    if (FShown.size() != r.size())
        FShown = TPicturePainter::Stretched(FPicture, r.size(), FTransparent);
    QPainter painter(this);
    painter.drawImage(r.topLeft(), FShown);
}

void TFittedPicture::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FShown = QImage();
}

void TFittedPicture::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (PictureRect().contains(at))
        emit Pressed(PicturePoint(at));
}

void TFittedPicture::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (PictureRect().contains(at))
        emit Moved(PicturePoint(at));
}
