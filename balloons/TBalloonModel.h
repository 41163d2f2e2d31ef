#pragma once

#include "TBalloonFont.h"
#include "TBalloonTypes.h"
#include "TTailTriangle.h"

#include <QColor>
#include <QRect>
#include <QString>

// Everything that decides how a balloon looks, as a value: the control's rectangle, its tail
// and the margins that make room for it, the line and fill, the font and the text.
//
// The setters do what the balloon's properties do to the geometry (the control grows or
// shrinks around its tail so that the body stays where it is). The balloon control keeps one
// of these; the composite save copies it, scales the copy and paints it elsewhere, so the
// screen and the file are drawn from the same state by the same routines.
class TBalloonModel {
public:
    // A balloon as constructed: 220 x 100 at (0, 0), 200 x 100 body with a 20-pixel tail on
    // the right, transparent, black line, "Comic Sans MS".
    TBalloonModel();

    QRect Bounds() const { return FBounds; }
    void SetBounds(const QRect& bounds) { FBounds = bounds; }
    int Width() const { return FBounds.width(); }
    int Height() const { return FBounds.height(); }

    TBalloonType BalloonType() const { return FBalloonType; }
    // Stress balloons lose their tail; text objects get a focus size of 0. True when changed.
    bool SetBalloonType(TBalloonType type);

    TBalloonFocus BalloonFocus() const { return FBalloonFocus; }
    // Moves the tail: the control shrinks by the old margins and grows by the new ones.
    void SetBalloonFocus(TBalloonFocus focus);
    bool BalloonFocusVisible() const { return FBalloonFocusVisible; }
    // Any change removes the tail, whichever the new value.
    bool SetBalloonFocusVisible(bool visible);
    double BalloonFocusSize() const { return FBalloonFocusSize; }
    // Stored truncated to whole pixels; the margins follow.
    bool SetBalloonFocusSize(double size);
    double TailLeft() const { return FTailLeft; }
    double TailRight() const { return FTailRight; }
    double TailTop() const { return FTailTop; }
    double TailBottom() const { return FTailBottom; }

    int LineWidth() const { return FLineWidth; }
    bool SetLineWidth(int width);
    int CornerDegree() const { return FCornerDegree; }
    bool SetCornerDegree(int degree);
    bool BorderVisible() const { return FBorderVisible; }
    // On: one pixel out on every side; off: one pixel in.
    bool SetBorderVisible(bool visible);
    TRotateType RotateType() const { return FRotateType; }
    // A quarter turn exchanges width and height.
    bool SetRotateType(TRotateType rotate);
    double ScalePerc() const { return FScalePerc; }
    void SetScalePerc(double scale) { FScalePerc = scale; }

    QColor BalloonColor() const { return FBalloonColor; }
    // A new colour also makes the fill take effect.
    bool SetBalloonColor(const QColor& color);
    bool ColorSet() const { return FColorSet; }
    QColor LineColor() const { return FLineColor; }
    // Marks the line colour as chosen even when it is unchanged; true when it changed.
    bool SetLineColor(const QColor& color);
    bool LineColorSet() const { return FLineColorSet; }
    bool Transparent() const { return FTransparent; }
    // Transparent means no fill.
    void SetTransparent(bool transparent);

    const TBalloonFont& Font() const { return FFont; }
    bool SetFont(const TBalloonFont& font);
    QString Text() const { return FText; }
    bool SetText(const QString& text);

    bool Printing() const { return FPrinting; }
    void SetPrinting(bool printing) { FPrinting = printing; }
    bool PaintLock() const { return FPaintLock; }
    void SetPaintLock(bool lock) { FPaintLock = lock; }
    bool MouseIsDown() const { return FMouseIsDown; }
    void SetMouseIsDown(bool down) { FMouseIsDown = down; }

    // The tail for a drawing rectangle of height h, in that rectangle's coordinates; Tip,
    // Base1 and Base2 all zero for bfNone (check BalloonFocus first).
    TTailTriangle TailTriangle(int h) const;

    bool operator==(const TBalloonModel&) const = default;

private:
    void UndoFocus(TBalloonFocus focus);
    void ApplyFocus(TBalloonFocus focus);

    QRect FBounds;
    TBalloonType FBalloonType = btTalk;
    TBalloonFocus FBalloonFocus = bfNone;
    bool FBalloonFocusVisible = true;
    double FBalloonFocusSize = 20.0;
    double FTailLeft = 0;
    double FTailRight = 0;
    double FTailTop = 0;
    double FTailBottom = 0;
    int FLineWidth = 1;
    int FCornerDegree = 60;
    bool FBorderVisible = true;
    TRotateType FRotateType = rtNone;
    double FScalePerc = 1.0;

    QColor FBalloonColor = Qt::white;
    bool FColorSet = false;
    QColor FLineColor = Qt::black;
    bool FLineColorSet = false;
    bool FTransparent = true;
    TBalloonFont FFont;
    QString FText;

    bool FPrinting = false;
    bool FPaintLock = false;
    bool FMouseIsDown = false;
};
