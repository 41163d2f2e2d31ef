/*
 * Draws the player's button symbols and its about picture as square pixmaps on a transparent
 * ground. Coordinates are fractions of the requested size, so one set of numbers serves every
 * size.
 */
#include "PlayerPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace PlayerPictures {

namespace {

// A triangle pointing left or right inside the box.
void Triangle(QPainter& painter, QRectF box, bool right) {
    // The upright side lies on the box's edge and the tip halfway up the opposite one.
    QPolygonF shape;
    if (right)
        shape << box.topLeft() << QPointF(box.right(), box.center().y()) << box.bottomLeft();
    else
        shape << box.topRight() << QPointF(box.left(), box.center().y()) << box.bottomRight();
    painter.drawPolygon(shape);
}

} // namespace

QPixmap ButtonFace(TButtonFace face, QColor ink, int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Shapes are filled without an outline, which would make them larger than their box; Close
    // alone sets a pen again.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    const qreal s = size;
    // At size 100 the box runs from (30, 28) to (70, 72) and the bar is 10 wide.
    const QRectF box(s * 0.3, s * 0.28, s * 0.4, s * 0.44);
    const qreal bar = s * 0.1;
    switch (face) {
    case TButtonFace::Play:
        Triangle(painter, box, true);
        break;
    case TButtonFace::Pause:
        // At size 100 the bars cover x 30 to 43 and 57 to 70, with a gap of 14.
        painter.drawRect(QRectF(box.left(), box.top(), s * 0.13, box.height()));
        painter.drawRect(QRectF(box.right() - s * 0.13, box.top(), s * 0.13, box.height()));
        break;
    case TButtonFace::Stop:
        painter.drawRect(QRectF(s * 0.3, s * 0.3, s * 0.4, s * 0.4));
        break;
    case TButtonFace::First:
        painter.drawRect(QRectF(box.left(), box.top(), bar, box.height()));
        // The box loses the bar's width on the left, so the triangle's tip touches the bar: bar 30
        // to 40, triangle 40 to 70 at size 100. Last mirrors this.
        Triangle(painter, box.adjusted(bar, 0, 0, 0), false);
        break;
    case TButtonFace::Prior:
        Triangle(painter, box, false);
        break;
    case TButtonFace::Next:
        Triangle(painter, box, true);
        break;
    case TButtonFace::Last:
        painter.drawRect(QRectF(box.right() - bar, box.top(), bar, box.height()));
        Triangle(painter, box.adjusted(0, 0, -bar, 0), true);
        break;
    case TButtonFace::Close: {
        // Lines need a pen, as the brush does not draw them. The round caps reach half the pen's
        // width beyond the ends of the cross.
        painter.setPen(QPen(ink, s * 0.09, Qt::SolidLine, Qt::RoundCap));
        const QRectF cross(s * 0.32, s * 0.32, s * 0.36, s * 0.36);
        painter.drawLine(cross.topLeft(), cross.bottomRight());
        painter.drawLine(cross.topRight(), cross.bottomLeft());
        break;
    }
    }
    return picture;
}

QPixmap AboutPicture(int size) {
    // A slide frame with a small landscape in it.
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    // Painted from back to front: frame, sky, sun, hills. Each covers part of what came before, so
    // the order matters.
    painter.setPen(QPen(QColor(60, 60, 60), s * 0.03));
    painter.setBrush(QColor(235, 235, 225));
    painter.drawRoundedRect(QRectF(s * 0.05, s * 0.05, s * 0.9, s * 0.9), s * 0.08, s * 0.08);
    const QRectF window(s * 0.2, s * 0.2, s * 0.6, s * 0.6);
    // Only the frame has an outline; the landscape is plain fills.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(110, 170, 235));
    painter.drawRect(window);
    painter.setBrush(QColor(255, 210, 60));
    painter.drawEllipse(QPointF(s * 0.64, s * 0.34), s * 0.07, s * 0.07);
    QPainterPath hills;
    hills.moveTo(window.bottomLeft());
    hills.lineTo(s * 0.2, s * 0.6);
    // Two curves form the skyline and meet at (50, 62) at size 100; their middle points only pull
    // the line upwards and are not on it.
    hills.quadTo(s * 0.35, s * 0.45, s * 0.5, s * 0.62);
    hills.quadTo(s * 0.65, s * 0.5, s * 0.8, s * 0.58);
    // A QRectF's right and bottom are its true edges, so the hills end flush with the sky at (80,
    // 80), and closing the path runs along the bottom.
    hills.lineTo(window.bottomRight());
    hills.closeSubpath();
    painter.setBrush(QColor(60, 140, 70));
    painter.drawPath(hills);
    return picture;
}

} // namespace PlayerPictures
