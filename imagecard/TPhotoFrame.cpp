/*
 * Draws a dotted, unfilled, one-pixel outline along the widget's own edge.
 */
#include "TPhotoFrame.h"

#include <QPainter>

TPhotoFrame::TPhotoFrame(QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TPhotoFrame::SetPenColor(const QColor& color) {
    FPenColor = color;
    update();
}

void TPhotoFrame::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setPen(QPen(FPenColor, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen covers one pixel more than the rectangle's size, so a 100-pixel widget needs
    // 99 to show its right and bottom lines.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
