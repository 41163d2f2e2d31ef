/*
 * Computes the pixel geometry of each balloon type from the model and a drawing rectangle, without
 * drawing or keeping state. The talk and think bodies are the rectangle less the tail margins,
 * each cut to whole pixels. TextBox works from the model alone and gives the area the text is
 * fitted into. The painter passes the boxes through its Outline helper, which takes one more pixel
 * off the right and bottom.
 */
#include "TBalloonShapes.h"

#include <algorithm>
#include <cmath>

namespace {
int Trunc(double value) {
    return static_cast<int>(std::trunc(value));
}

TBox Normalised(QPoint a, QPoint b) {
    return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()),
            std::max(a.y(), b.y())};
}
} // namespace

// TalkTail has to use the same shift by LineWidth - 1, or the tail would part from the body. For
// 220 x 100 at (0, 0) with TailRight 20, line width 1 gives {0, 0, 199, 99} and 3 gives {2, 2,
// 201, 101}.
TBox TBalloonShapes::TalkBody(const TBalloonModel& m, const QRect& r) {
    const int x = r.x() + m.LineWidth() - 1;
    const int y = r.y() + m.LineWidth() - 1;
    return {x + Trunc(m.TailLeft()), y + Trunc(m.TailTop()),
            x + r.width() - Trunc(m.TailRight()) - 1, y + r.height() - Trunc(m.TailBottom()) - 1};
}

TTailTriangle TBalloonShapes::TalkTail(const TBalloonModel& m, const QRect& r) {
    const int x = r.x() + m.LineWidth() - 1;
    const int y = r.y() + m.LineWidth() - 1;
    return m.TailTriangle(r.height()).Shifted(x, y);
}

QRect TBalloonShapes::TailGap(TBalloonFocus focus, const TTailTriangle& t) {
    if (focus == bfNone)
        return QRect();
    if (focus == bfLeft || focus == bfRight) {
        const int a = std::min(t.Base1.y(), t.Base2.y());
        const int b = std::max(t.Base1.y(), t.Base2.y());
        // Relies on both base points sharing one x. Bases at (199, 40) and (199, 60) open columns
        // 198 and 199 in rows 40 to 60.
        return QRect(t.Base1.x() - 1, a, 2, b - a + 1);
    }
    const int a = std::min(t.Base1.x(), t.Base2.x());
    const int b = std::max(t.Base1.x(), t.Base2.x());
    return QRect(a, t.Base1.y() - 1, b - a + 1, 2);
}

// Unlike in TalkBody, the line width moves only the left and top: 220 x 100 with TailRight 20 and
// line width 3 gives {2, 2, 200, 100}.
TBox TBalloonShapes::ThinkBody(const TBalloonModel& m, const QRect& r) {
    const int inset = m.LineWidth() - 1;
    return {r.x() + inset + Trunc(m.TailLeft()), r.y() + inset + Trunc(m.TailTop()),
            r.x() + r.width() - Trunc(m.TailRight()), r.y() + r.height() - Trunc(m.TailBottom())};
}

bool TBalloonShapes::HasBubbles(TBalloonFocus focus) {
    return focus == bfTopLeft || focus == bfTopRight || focus == bfBottomLeft ||
           focus == bfBottomRight;
}

std::array<TBox, 2> TBalloonShapes::ThinkBubbles(const TBalloonModel& m, const QRect& r) {
    const TTailTriangle t = m.TailTriangle(r.height()).Shifted(r.x(), r.y());
    const int tipX = t.Tip.x();
    const int tipY = t.Tip.y();
    const int x1 = t.Base1.x();
    const int y1 = t.Base1.y();
    // The bubbles touch at the corner (a, y1), the big one twice as wide and 1.5 times as high.
    // Tip (10, 100) and Base1 (45, 80) give a = 20, small {10, 80, 20, 100} and big {20, 50, 40,
    // 80}.
    const int a = Trunc(tipX + (x1 - tipX) / 3.5);
    const TBox small = Normalised(QPoint(a, y1), QPoint(tipX, tipY));
    const TBox big =
        Normalised(QPoint(3 * a - 2 * tipX, Trunc(y1 + 1.5 * (y1 - tipY))), QPoint(a, y1));
    return {small, big};
}

QPolygon TBalloonShapes::StressOutline(const TBalloonModel& m, const QRect& r) {
    const int x = r.x();
    const int y = r.y();
    const int w = m.Width();
    const int h = m.Height();
    const int s = Trunc(m.BalloonFocusSize());
    QPolygon p;
    // Runs clockwise on screen, alternating between points on the edge and points s inside it.
    // Each fraction is truncated by itself, so w / 2 + w / 6 is 66 for a width of 100.
    p << QPoint(x, y + h / 3) << QPoint(x + s, y + h / 4) << QPoint(x, y)
      << QPoint(x + w / 4, y + s) << QPoint(x + w / 3, y) << QPoint(x + w / 2, y + s)
      << QPoint(x + w / 2 + w / 6, y) << QPoint(x + w / 2 + w / 4, y + s) << QPoint(x + w, y)
      << QPoint(x + w - s, y + h / 4) << QPoint(x + w, y + h / 3) << QPoint(x + w - s, y + h / 2)
      << QPoint(x + w, y + h / 2 + h / 6) << QPoint(x + w - s, y + h / 2 + h / 4)
      << QPoint(x + w, y + h) << QPoint(x + w / 2 + w / 4, y + h - s)
      << QPoint(x + w / 2 + w / 6, y + h) << QPoint(x + w / 2, y + h - s)
      << QPoint(x + w / 3, y + h) << QPoint(x + w / 4, y + h - s) << QPoint(x, y + h)
      << QPoint(x + s, y + h / 2 + h / 4) << QPoint(x, y + h / 2 + h / 6)
      << QPoint(x + s, y + h / 2) << QPoint(x, y + h / 3);
    return p;
}

TBox TBalloonShapes::TextObjectFrame(const TBalloonModel& m, const QRect& r) {
    return ThinkBody(m, r);
}

QSize TBalloonShapes::TextBox(const TBalloonModel& m) {
    const double w = m.Width();
    const double h = m.Height();
    const double fs = m.BalloonFocusSize();
    const double sides = m.TailLeft() + m.TailRight();
    int tw = 0;
    int th = 0;
    switch (m.BalloonType()) {
    case btTalk:
        // The focus size also serves as padding on both sides: 220 x 100 with TailRight and focus
        // size 20 gives 160 x 75.
        tw = Trunc(w - sides - 2 * fs);
        th = Trunc(h - m.TailTop() - fs - 5);
        break;
    case btThink:
        tw = Trunc(w - sides - 2 * fs - 20);
        th = Trunc(h - m.TailTop() - 2 * fs);
        break;
    case btScreem:
        tw = Trunc(w - 2 * fs);
        th = Trunc(h - 2 * fs);
        break;
    case btText:
        tw = m.Width() - 2 * Trunc(fs);
        th = m.Height();
        break;
    }
    // PaintText centres each line in the returned width, so after a quarter turn that width must
    // be the extent along the turned line.
    if (m.RotateType() == rt90 || m.RotateType() == rt270)
        std::swap(tw, th);
    return QSize(tw, th);
}
