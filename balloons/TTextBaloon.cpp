#include "TTextBaloon.h"

#include "TBalloonPainter.h"
#include "TCompositeScale.h"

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

void TTextBaloon::DrawComposite(QPainter& painter, const TCompositeFrame& frame) const {
    TBalloonModel model = TCompositeScale::Balloon(Model(), frame);
    model.SetMouseIsDown(false);
    // Locked as while the save draws it: a text object's guide box is no part of the photo.
    model.SetPaintLock(true);
    // The object's own layout serves when the size is the same; otherwise it is made again.
    TMemValue cache = TextCacheValue();
    TBalloonPainter::PrepareComposite(painter, model);
    TBalloonPainter::Paint(painter, model.Bounds(), model, cache);
}
