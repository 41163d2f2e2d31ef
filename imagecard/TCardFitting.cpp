/*
 * Computes sizes and positions for image cards from plain sizes, holding no state between calls.
 * The two fitting methods scale a picture to a box, then shrink it in small fixed steps until it
 * meets a limit. Both sides are truncated to whole pixels separately, so the aspect can drift
 * slightly.
 */
#include "TCardFitting.h"

#include "codecs/TPictureLimits.h"
#include "common/PictureFitting.h"

#include <cmath>

namespace {

// The shrink factors are extended precision, like the arithmetic these figures were first
// computed with: 1000 x 0.99 must give 990, which a double 0.99 does not.
constexpr long double ScreenStep = 0.98L;
constexpr long double PanelStep = 0.99L;

// Truncation takes at least one pixel off a positive side (50 x 0.99 gives 49, 1 gives 0), which
// is what ends the calling loops.
int Shrunk(int value, long double factor) {
    return static_cast<int>(std::trunc(static_cast<long double>(value) * factor));
}

} // namespace

QSize TCardFitting::ScreenDisplaySize(QSize picture, QSize screen) {
    if (picture.width() <= 0 || picture.height() <= 0)
        return QSize(0, 0);
    QSize size = picture;
    if (screen.width() > 0 && screen.height() > 0)
        size = FitPictureInBox(picture, screen.width(), screen.height());
    int w = size.width();
    int h = size.height();
    // Multiplied in 64 bits, since two large sides could overflow an int.
    while (static_cast<long long>(w) * h > MaxDisplayPixels) {
        w = Shrunk(w, ScreenStep);
        h = Shrunk(h, ScreenStep);
    }
    if (picture.width() < w && picture.height() < h)
        return picture;
    return QSize(w, h);
}

QRect TCardFitting::FitInPanel(QSize picture, QSize panel, bool highQuality, bool shrinkOnly) {
    const int pw = picture.width();
    const int ph = picture.height();
    if (ph <= 0 || pw <= 0)
        return QRect();
    const int panelW = panel.width();
    const int panelH = panel.height();
    if (panelW <= 0 || panelH <= 0)
        return QRect(qMax(0, panelW) / 2, qMax(0, panelH) / 2, 0, 0);

    int w = pw;
    int h = ph;
    if (!(shrinkOnly && pw <= panelW && ph <= panelH)) {
        long double boxW = panelW;
        long double boxH = panelH;
        // A box of the picture's own size makes percent 100, leaving any shrinking to the loop
        // below.
        if (highQuality && (pw < panelW || ph < panelH)) {
            boxW = pw;
            boxH = ph;
        }
        // Landscape pictures fit by width, the rest by height; computed in real numbers
        // and truncated only when assigned.
        const long double percent = ph < pw ? boxW / pw * 100.0L : boxH / ph * 100.0L;
        w = static_cast<int>(std::trunc(static_cast<long double>(pw) / 100.0L * percent));
        h = static_cast<int>(std::trunc(static_cast<long double>(ph) / 100.0L * percent));
        // Touching the panel's edge counts as too large: 1600 x 800 in 800 x 600 scales to 800 x
        // 400, then one step gives 792 x 396 at (4, 102).
        while (h >= panelH || w >= panelW) {
            w = Shrunk(w, PanelStep);
            h = Shrunk(h, PanelStep);
        }
    }
    return QRect(panelW / 2 - w / 2, panelH / 2 - h / 2, w, h);
}

// A 3000 x 2000 picture gives 50 x 33 at (36, 37); an empty one keeps 50 x 70.
QRect TCardFitting::AlbumIconRect(QSize picture) {
    int w = 50;
    int h = 70;
    if (picture.width() > 0 && picture.height() > 0) {
        if (picture.height() > picture.width())
            w = static_cast<int>(static_cast<long long>(picture.width()) * 70 / picture.height());
        else
            h = static_cast<int>(static_cast<long long>(picture.height()) * 50 / picture.width());
    }
    return QRect((71 - w) / 2 + 26, (75 - h) / 2 + 16, w, h);
}

bool TCardFitting::IsSmallPicture(QSize picture) {
    return picture.width() <= SmallPictureSide && picture.height() <= SmallPictureSide;
}

bool TCardFitting::IsTooLargeForThumbnail(QSize picture) {
    return !TPictureLimits::Allowed(picture.width(), picture.height());
}
