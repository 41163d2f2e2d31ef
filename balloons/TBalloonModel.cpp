/*
 * Keeps the shape, colours, text and bounds of a speech balloon and works out the triangle of its
 * tail. The bounds cover the body plus a margin on the sides the tail points to, so a change of
 * tail first takes the old margin off and then puts the new one on. The margins in use are stored
 * apart from the chosen tail size, which lets the undo work after the size has changed. Most
 * setters return whether anything changed.
 */
#include "TBalloonModel.h"

#include <cmath>

namespace {
// Rounds towards zero, so 20.7 gives 20 and -0.5 gives 0. The value has to fit in an int.
int Trunc(double value) {
    return static_cast<int>(std::trunc(value));
}
} // namespace

TBalloonModel::TBalloonModel()
    : FBounds(0, 0, 200, 100) {
    // The constructor's tail goes on the right and widens the control to 220.
    SetBalloonFocus(bfRight);
}

// Takes the tail's margins off the bounds, using the stored margins and not the current tail size.
// Left and top margins also move the corner back: with margins of 20, bfTopLeft turns (-20, -20)
// 220 x 120 into (0, 0) 200 x 100.
void TBalloonModel::UndoFocus(TBalloonFocus focus) {
    int left = FBounds.left();
    int top = FBounds.top();
    int width = FBounds.width();
    int height = FBounds.height();
    const int tailLeft = Trunc(FTailLeft);
    const int tailRight = Trunc(FTailRight);
    const int tailTop = Trunc(FTailTop);
    const int tailBottom = Trunc(FTailBottom);
    switch (focus) {
    case bfTopLeft:
        width -= tailLeft, left += tailLeft, height -= tailTop, top += tailTop;
        break;
    case bfTop:
        height -= tailTop, top += tailTop;
        break;
    case bfTopRight:
        width -= tailRight, height -= tailTop, top += tailTop;
        break;
    case bfLeft:
        width -= tailLeft, left += tailLeft;
        break;
    case bfRight:
        width -= tailRight;
        break;
    case bfBottomLeft:
        width -= tailLeft, left += tailLeft, height -= tailBottom;
        break;
    case bfBottom:
        height -= tailBottom;
        break;
    case bfBottomRight:
        width -= tailRight, height -= tailBottom;
        break;
    case bfNone:
        break;
    }
    FBounds = QRect(left, top, width, height);
}

// The mirror of UndoFocus: the control grows outwards and the body stays where it is on the page.
// Size 20 and bfTopLeft turn (0, 0) 200 x 100 into (-20, -20) 220 x 120. A corner counts for two
// sides, and bfNone changes nothing.
void TBalloonModel::ApplyFocus(TBalloonFocus focus) {
    const double size = FBalloonFocusSize;
    const int grow = Trunc(size);
    int left = FBounds.left();
    int top = FBounds.top();
    int width = FBounds.width();
    int height = FBounds.height();
    const bool leftSide = focus == bfTopLeft || focus == bfLeft || focus == bfBottomLeft;
    const bool rightSide = focus == bfTopRight || focus == bfRight || focus == bfBottomRight;
    const bool topSide = focus == bfTopLeft || focus == bfTop || focus == bfTopRight;
    const bool bottomSide = focus == bfBottomLeft || focus == bfBottom || focus == bfBottomRight;
    // The commas keep all the assignments under the one if; as separate statements the later ones
    // would run for every focus.
    if (leftSide)
        FTailLeft = size, width += grow, left -= grow;
    if (rightSide)
        FTailRight = size, width += grow;
    if (topSide)
        FTailTop = size, height += grow, top -= grow;
    if (bottomSide)
        FTailBottom = size, height += grow;
    FBounds = QRect(left, top, width, height);
}

// The order matters: the undo needs the old focus and its margins, and the margins are cleared
// next because ApplyFocus sets only those of its own sides. From bfRight to bfLeft at size 20, (0,
// 0) 220 wide becomes 200 wide, then 220 wide with its left at -20.
void TBalloonModel::SetBalloonFocus(TBalloonFocus focus) {
    UndoFocus(FBalloonFocus);
    FBalloonFocus = focus;
    FTailLeft = FTailRight = FTailTop = FTailBottom = 0;
    ApplyFocus(focus);
}

bool TBalloonModel::SetBalloonFocusVisible(bool visible) {
    if (visible == FBalloonFocusVisible)
        return false;
    FBalloonFocusVisible = visible;
    // A change in either direction removes the tail and its margins, so a caller that wants a tail
    // has to set the focus afterwards.
    SetBalloonFocus(bfNone);
    return true;
}

bool TBalloonModel::SetBalloonFocusSize(double size) {
    if (size == FBalloonFocusSize)
        return false;
    // A whole number is stored, 20.7 as 20, so that the margin taken off later is exactly what was
    // added to the integer bounds.
    FBalloonFocusSize = std::trunc(size);
    // The undo takes off the margins of the old size, the apply puts on the new ones.
    SetBalloonFocus(FBalloonFocus);
    return true;
}

bool TBalloonModel::SetBalloonType(TBalloonType type) {
    if (type == FBalloonType)
        return false;
    FBalloonType = type;
    // A btScreem balloon loses its tail altogether. A btText balloon keeps its focus but with size
    // 0, so its margins vanish; the size stays 0 when the type changes again, until it is set
    // anew.
    if (type == btScreem)
        SetBalloonFocus(bfNone);
    if (type == btText)
        SetBalloonFocusSize(0);
    return true;
}

bool TBalloonModel::SetLineWidth(int width) {
    if (width == FLineWidth)
        return false;
    FLineWidth = width;
    return true;
}

bool TBalloonModel::SetCornerDegree(int degree) {
    if (degree == FCornerDegree)
        return false;
    FCornerDegree = degree;
    return true;
}

bool TBalloonModel::SetBorderVisible(bool visible) {
    if (visible == FBorderVisible)
        return false;
    FBorderVisible = visible;
    // The border adds one pixel on each side: (0, 0) 200 x 100 becomes (-1, -1) 202 x 102, and
    // hiding it gives the old bounds back.
    FBounds = visible ? FBounds.adjusted(-1, -1, 1, 1) : FBounds.adjusted(1, 1, -1, -1);
    return true;
}

// Swaps width and height back to the unrotated state first, then again if the new rotation is a
// quarter turn. 220 x 100 becomes 100 x 220 at rt90 and stays so from rt90 to rt270, as two swaps
// cancel out. The top left corner stays in place.
bool TBalloonModel::SetRotateType(TRotateType rotate) {
    const auto quarter = [](TRotateType r) { return r == rt90 || r == rt270; };
    if (quarter(FRotateType))
        FBounds.setSize(FBounds.size().transposed());
    const bool changed = rotate != FRotateType;
    FRotateType = rotate;
    if (quarter(rotate))
        FBounds.setSize(FBounds.size().transposed());
    return changed;
}

bool TBalloonModel::SetBalloonColor(const QColor& color) {
    if (color == FBalloonColor)
        return false;
    FBalloonColor = color;
    FColorSet = true;
    return true;
}

bool TBalloonModel::SetLineColor(const QColor& color) {
    // Set before the comparison, so choosing the colour already in use still counts as a choice.
    FLineColorSet = true;
    if (color == FLineColor)
        return false;
    FLineColor = color;
    return true;
}

// FBalloonColor itself is left alone; only the flag that it applies is turned round.
void TBalloonModel::SetTransparent(bool transparent) {
    FTransparent = transparent;
    FColorSet = !transparent;
}

bool TBalloonModel::SetFont(const TBalloonFont& font) {
    if (font == FFont)
        return false;
    FFont = font;
    return true;
}

bool TBalloonModel::SetText(const QString& text) {
    if (text == FText)
        return false;
    FText = text;
    return true;
}

// Gives the tail's two base points on the body and its tip at the edge of the control, or an empty
// triangle without a tail. h only places the base of the bottom tails; tips and middles come from
// the balloon's own width and height.
TTailTriangle TBalloonModel::TailTriangle(int h) const {
    if (FBalloonFocus == bfNone)
        return {};
    const int w = Width();
    const int hc = Height();
    const int lw = FLineWidth;
    const int cd = FCornerDegree;
    const int size = Trunc(FBalloonFocusSize);
    // Depends on the order in which the focus values are declared, so reordering them changes the
    // tail widths.
    const bool topOrLeft = FBalloonFocus >= bfTopLeft && FBalloonFocus <= bfLeft;
    // Up to scale 1 the line width cancels out for the right and bottom tails, and c is just the
    // size; above it c is size + lw - 1.
    const int k = FScalePerc > 1 ? 1 : lw;
    const int c = topOrLeft ? size + lw - 2 : size + lw - k;
    const int top = Trunc(FTailTop);
    // Two pixels inside the body: with h 120 and a margin of 20 the body ends at 100 and the base
    // lies at 98.
    const int bottom = Trunc(h - FTailBottom - 2);
    TTailTriangle t;
    switch (FBalloonFocus) {
    // Corner tails start past the rounding, by half of cd. With size 20, lw 2 and cd 10, c is 20,
    // the base runs from x 26 to 46 at y 20 and the tip is at (1, 0).
    case bfTopLeft:
        t.Base1 = QPoint(lw - 1 + c + cd / 2, top);
        t.Base2 = QPoint(t.Base1.x() + c, top);
        t.Tip = QPoint(lw - 1, 0);
        break;
    case bfTop:
        t.Base1 = QPoint(w / 2 - c / 2, top);
        t.Base2 = QPoint(w / 2 + c / 2, top);
        t.Tip = QPoint(w / 2, 0);
        break;
    case bfTopRight:
        t.Base1 = QPoint(w - c - cd / 2, top);
        t.Base2 = QPoint(t.Base1.x() - c, top);
        t.Tip = QPoint(w, 0);
        break;
    case bfLeft:
        t.Base1 = QPoint(Trunc(FTailLeft), hc / 2 - c / 2);
        t.Base2 = QPoint(t.Base1.x(), hc / 2 + c / 2);
        t.Tip = QPoint(0, hc / 2);
        break;
    // At 220 x 100, size 20 and no enlargement, the base runs from (198, 40) to (198, 60) and the
    // tip is at (220, 50).
    case bfRight:
        t.Base1 = QPoint(w - Trunc(FTailRight) - 2, hc / 2 - c / 2);
        t.Base2 = QPoint(t.Base1.x(), hc / 2 + c / 2);
        t.Tip = QPoint(w, hc / 2);
        break;
    case bfBottomLeft:
        t.Base1 = QPoint(lw + c + cd / 2, bottom);
        t.Base2 = QPoint(t.Base1.x() + c, bottom);
        t.Tip = QPoint(lw - 1, hc);
        break;
    case bfBottom:
        t.Base1 = QPoint(w / 2 - c / 2, bottom);
        t.Base2 = QPoint(w / 2 + c / 2, bottom);
        t.Tip = QPoint(w / 2, hc);
        break;
    case bfBottomRight:
        t.Base1 = QPoint(w - c - cd / 2, bottom);
        t.Base2 = QPoint(t.Base1.x() - c, bottom);
        t.Tip = QPoint(w, hc);
        break;
    case bfNone:
        break;
    }
    return t;
}
