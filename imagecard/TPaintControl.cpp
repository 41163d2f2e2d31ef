/*
 * Passes each paint event to the owner's function with the whole widget rectangle, and draws
 * nothing while none is set.
 */
#include "TPaintControl.h"

#include <QPainter>

TPaintControl::TPaintControl(QWidget* parent)
    : QWidget(parent) {}

void TPaintControl::paintEvent(QPaintEvent* /*event*/) {
    if (!FPainter)
        return;
    QPainter painter(this);
    FPainter(painter, rect());
}
