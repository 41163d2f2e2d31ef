/*
 * Paints a pixmap at its own size or stretched over the widget, and calls the owner's handlers
 * when the mouse enters or leaves. The setters only store a value and ask for a repaint.
 */
#include "TButtonImage.h"

#include <QPainter>

TButtonImage::TButtonImage(QWidget* parent)
    : QWidget(parent) {
    // Transparent: the panel's face shows around and through the picture.
    setAttribute(Qt::WA_TranslucentBackground);
}

void TButtonImage::SetPicture(const QPixmap& picture) {
    FPicture = picture;
    update();
}

void TButtonImage::SetStretch(bool stretch) {
    FStretch = stretch;
    update();
}

void TButtonImage::paintEvent(QPaintEvent* /*event*/) {
    if (FPicture.isNull())
        return;
    QPainter painter(this);
    if (FStretch)
        painter.drawPixmap(rect(), FPicture);
    else
        painter.drawPixmap(0, 0, FPicture);
}

void TButtonImage::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    // Handlers are optional, and calling an empty std::function would throw.
    if (FOnMouseEntered)
        FOnMouseEntered();
}

void TButtonImage::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (FOnMouseLeft)
        FOnMouseLeft();
}
