#pragma once

#include "TCompositeFrame.h"

class QPainter;

// An object that the composite save draws into the photo: it draws a scaled copy of itself
// with the routines it paints on screen with, and leaves itself unchanged.
class TCompositeObject {
public:
    virtual ~TCompositeObject() = default;
    // Place in the photo's stacking order, 0 at the bottom.
    virtual int Sequence() const = 0;
    virtual void DrawComposite(QPainter& painter, const TCompositeFrame& frame) const = 0;
};
