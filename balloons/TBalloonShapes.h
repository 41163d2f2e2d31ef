#pragma once

#include "TBalloonModel.h"

#include <QPolygon>
#include <QRect>
#include <QSize>
#include <array>

// A box given by its corners as the drawing calls take them: the outline runs along Left and
// Top and just inside Right and Bottom.
struct TBox {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TBox&) const = default;
};

// Where each kind of balloon draws its parts inside a drawing rectangle r (on screen the
// control's own rectangle at (0, 0); in the composite save the scaled object on the photo).
// W and H are the model's own width and height.
class TBalloonShapes {
public:
    // The rounded body of a talk balloon (corner ellipse CornerDegree by CornerDegree).
    static TBox TalkBody(const TBalloonModel& model, const QRect& r);
    // The talk tail, shifted onto the drawing rectangle.
    static TTailTriangle TalkTail(const TBalloonModel& model, const QRect& r);
    // The two rows (or, for side tails, columns) of the body's outline that an unfilled talk
    // balloon leaves open between the tail's base points.
    static QRect TailGap(TBalloonFocus focus, const TTailTriangle& tail);

    static TBox ThinkBody(const TBalloonModel& model, const QRect& r);
    // Only the corner foci get bubbles.
    static bool HasBubbles(TBalloonFocus focus);
    // The small bubble at the tip, then the bigger one next to the body.
    static std::array<TBox, 2> ThinkBubbles(const TBalloonModel& model, const QRect& r);

    // The 25 points of the stress outline, the last one repeating the first.
    static QPolygon StressOutline(const TBalloonModel& model, const QRect& r);

    static TBox TextObjectFrame(const TBalloonModel& model, const QRect& r);

    // The box the text is fitted into: width and height before a quarter turn, exchanged
    // after it.
    static QSize TextBox(const TBalloonModel& model);
};
