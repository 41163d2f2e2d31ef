#pragma once

#include "TClientTextBalloon.h"

// A talk, think or stress balloon or a text object, drawn by the routine of its type with its
// text fitted into it.
class TTextBaloon : public TClientTextBalloon {
    Q_OBJECT

public:
    explicit TTextBaloon(QWidget* parent = nullptr);

    TRotateType RotateType() const { return Model().RotateType(); }
    // A quarter turn exchanges the control's width and height.
    void SetRotateType(TRotateType rotate);

    // A scaled copy drawn by the routine of its type, its text fitted anew for the scaled
    // size; an uncoloured text object draws no guide box there.
    void DrawComposite(QPainter& painter, const TCompositeFrame& frame) const override;

protected:
    void PaintObject(QPainter& painter) override;
};
