#include "TTextBaloon.h"

#include "TBalloonPainter.h"

TTextBaloon::TTextBaloon(QWidget* parent)
    : TClientTextBalloon(parent) {}

void TTextBaloon::SetRotateType(TRotateType rotate) {
    if (ChangeModel([rotate](TBalloonModel& m) { return m.SetRotateType(rotate); }))
        SetModified(true);
    update();
}

void TTextBaloon::PaintObject(QPainter& painter) {
    TBalloonPainter::Paint(painter, rect(), Model(), TextCache());
}
