/*
 * Paints the screensaver's two pictures in code, so no image files are needed. Logo and
 * ConfigurationPicture each fill a fixed-size image, place the shared Camera drawing in the upper
 * part and centre two lines of text in bands below it.
 */
#include "ScreensaverPictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace ScreensaverPictures {

namespace {

// A camera body with its lens, centred at (x, y), w wide.
void Camera(QPainter& painter, qreal x, qreal y, qreal w) {
    // Every measure derives from w, so the drawing keeps its shape at any size; a width of 180
    // gives a height of 111.6.
    const qreal h = w * 0.62;
    const QRectF body(x - w / 2, y - h / 2, w, h);
    painter.setPen(QPen(QColor(30, 30, 40), w * 0.025));
    painter.setBrush(QColor(70, 80, 95));
    painter.drawRoundedRect(body, w * 0.08, w * 0.08);
    // Reaches 0.01 w into the body so that no gap shows between them.
    painter.drawRect(QRectF(x - w * 0.18, body.top() - w * 0.09, w * 0.36, w * 0.1));
    // Centred up and left of the lens to look like a reflection. Lens points beyond the radius
    // take the last colour.
    QRadialGradient glass(QPointF(x - w * 0.05, y - w * 0.05), w * 0.25);
    glass.setColorAt(0, QColor(160, 200, 255));
    glass.setColorAt(1, QColor(20, 40, 90));
    painter.setBrush(glass);
    painter.drawEllipse(QPointF(x, y), w * 0.22, w * 0.22);
    painter.setBrush(QColor(255, 200, 60));
    painter.drawEllipse(QPointF(body.right() - w * 0.12, body.top() + w * 0.1), w * 0.04, w * 0.04);
}

} // namespace

QImage Logo() {
    QImage logo(301, 304, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the drawing below doesn't cover all of them.
    logo.fill(Qt::black);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    Camera(painter, 150, 120, 180);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(34);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(255, 200, 60));
    painter.drawText(QRect(0, 220, 301, 44), Qt::AlignCenter, QStringLiteral("Velmorax"));
    font.setPixelSize(14);
    font.setBold(false);
    // The painter holds its own copy of the font, so the changed one must be set again.
    painter.setFont(font);
    painter.setPen(QColor(200, 200, 210));
    painter.drawText(QRect(0, 264, 301, 24), Qt::AlignCenter,
                     QStringLiteral("Tolvar photo screensaver"));
    return logo;
}

QImage ConfigurationPicture() {
    QImage picture(227, 324, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 324);
    sky.setColorAt(0, QColor(20, 30, 70));
    sky.setColorAt(1, QColor(120, 60, 110));
    // Covers the whole image, which therefore needs no fill beforehand.
    painter.fillRect(picture.rect(), sky);
    Camera(painter, 113, 130, 150);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(26);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(255, 200, 60));
    painter.drawText(QRect(0, 220, 227, 40), Qt::AlignCenter, QStringLiteral("Velmorax"));
    font.setPixelSize(12);
    font.setBold(false);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The text is wrapped within 207 pixels, leaving 10 free on either side of the 227.
    painter.drawText(QRect(10, 262, 207, 50), Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("Choose the photos in Kwinto, or a slideshow in Slydra."));
    return picture;
}

} // namespace ScreensaverPictures
