/*
 * Draws one sizing handle and passes left-button drags on to its owner through three callbacks. A
 * press starts the drag, moves are reported only while it lasts, and the release ends it.
 */
#include "TBlock.h"

#include "balloons/TSelectionHandles.h"

#include <QMouseEvent>
#include <QPainter>

TBlock::TBlock(int number, QWidget* parent)
    : QWidget(parent)
    , FNumber(number) {
    setObjectName(QStringLiteral("Handle%1").arg(number));
    resize(TSelectionHandles::Size, TSelectionHandles::Size);
    setCursor(TSelectionHandles::Cursor(number));
}

void TBlock::SetGhost(bool ghost) {
    FGhost = ghost;
    update();
}

void TBlock::paintEvent(QPaintEvent* /*event*/) {
    if (FGhost)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    // Qt's outline is one pixel larger than the given size: on a 7 pixel wide handle it covers
    // columns 1 to 6.
    painter.drawRect(1, 1, width() - 2, height() - 2);
}

void TBlock::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    FPressed = true;
    if (FOnMouseDown)
        FOnMouseDown(this, event->position().toPoint());
}

void TBlock::mouseMoveEvent(QMouseEvent* event) {
    if (FPressed && FOnMouseMove)
        FOnMouseMove(this, event->position().toPoint());
}

void TBlock::mouseReleaseEvent(QMouseEvent* event) {
    if (!FPressed || event->button() != Qt::LeftButton)
        return;
    // Cleared before the callback, because the handle may no longer exist when the callback
    // returns.
    FPressed = false;
    // The frame frees this handle on release: nothing of it may be used afterwards.
    if (FOnMouseUp)
        FOnMouseUp(this, event->position().toPoint());
}
