#include "TCompositeScale.h"

#include <algorithm>
#include <cmath>

namespace {
int Trunc(double value) {
    return static_cast<int>(std::trunc(value));
}
} // namespace

QRect TCompositeScale::Rect(const QRect& bounds, const TCompositeFrame& frame) {
    const QRect photo = frame.DisplayRect;
    if (!frame.Scaled())
        return bounds.translated(-photo.topLeft());
    const double fx = frame.Fx();
    const double fy = frame.Fy();
    return QRect(Trunc((bounds.left() - photo.left()) * fx),
                 Trunc((bounds.top() - photo.top()) * fy), Trunc(bounds.width() * fx),
                 Trunc(bounds.height() * fy));
}

TBalloonModel TCompositeScale::Balloon(const TBalloonModel& screen, const TCompositeFrame& frame) {
    TBalloonModel m = screen;
    const QRect rect = Rect(screen.Bounds(), frame);
    if (frame.Scaled()) {
        const double fx = frame.Fx();
        const double fy = frame.Fy();
        // The tail follows the photo's longer side. (Scaling it by the card's size instead
        // would make the tail, and with it the text box, differ from the screen.)
        const QSize out = frame.OutputSize;
        m.SetBalloonFocusSize(screen.BalloonFocusSize() * (out.width() > out.height() ? fx : fy));
        const double s = std::max(fx, fy);
        m.SetCornerDegree(Trunc(screen.CornerDegree() * s));
        m.SetLineWidth(Trunc(screen.LineWidth() * s));
        m.SetScalePerc(s);
    }
    // After the focus size: setting it regrows the control around the tail.
    m.SetBounds(rect);
    return m;
}

int TCompositeScale::PenWidth(int lineWidth) {
    return std::min(lineWidth, 2);
}
