/*
 * Works out the rubber band for a dragged selection handle. Every Move starts from the rectangle
 * at the press and the whole pointer offset, so rounding does not add up between moves. Released
 * turns the last band into usable bounds.
 */
#include "THandleDrag.h"

#include "TSelectionHandles.h"

#include <algorithm>
#include <cmath>

THandleDrag::THandleDrag(int handle, const QRect& origin, QSize span)
    : FHandle(handle)
    , FOrigin(origin)
    , FSpan(span)
    , FBand{origin.left(), origin.top(), origin.width(), origin.height()} {}

// A corner ignores the pointer's vertical offset for the height: with a span of 200 by 100, a band
// 60 wide becomes 30 high.
bool THandleDrag::Move(QPoint delta) {
    TBand band = FBand;
    const int dx = delta.x();
    const int dy = delta.y();
    if (TSelectionHandles::MovesLeft(FHandle)) {
        // Left and width change by opposite amounts, which holds the right edge still.
        band.Left = FOrigin.left() + dx;
        band.Width = FOrigin.width() - dx;
    }
    if (TSelectionHandles::MovesTop(FHandle)) {
        band.Top = FOrigin.top() + dy;
        band.Height = FOrigin.height() - dy;
    }
    if (TSelectionHandles::MovesRight(FHandle))
        band.Width = FOrigin.width() + dx;
    if (TSelectionHandles::MovesBottom(FHandle))
        band.Height = FOrigin.height() + dy;
    // Corners keep the proportion of the handle spans, taken from the band's width of now.
    if (TSelectionHandles::IsCorner(FHandle) && FSpan.width() != 0)
        band.Height = static_cast<int>(
            std::trunc(static_cast<double>(FSpan.height()) / FSpan.width() * band.Width));
    const bool changed = !(band == FBand);
    FBand = band;
    return changed;
}

QRect THandleDrag::Released() const {
    return QRect(FBand.Left, FBand.Top, std::max(FBand.Width, TSelectionHandles::MinSize),
                 std::max(FBand.Height, TSelectionHandles::MinSize));
}
