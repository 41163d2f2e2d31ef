#pragma once

#include <QRect>
#include <QSize>

// Where the album and picture previews show their picture inside the picture area: the
// display box (the picture's own size, or fitted) and its centred place. Sizes are whole
// pixels, every product and quotient cut toward zero.
class TPreviewLayout {
public:
    enum class TKind {
        Album,  // fits only pictures that reach the area's edges
        Picture // fits every picture, small ones grow
    };

    // The picture keeps this margin to the area's width and height when fitted.
    static constexpr int Margin = 10;

    // The display box in area coordinates; a box larger than the area starts at 0 and is
    // scrolled. An empty picture gives an empty box.
    static QRect Place(QSize picture, QSize area, bool fit, TKind kind);
    // Whether fitting changes the picture's size at all for this kind.
    static bool FitApplies(QSize picture, QSize area, bool fit, TKind kind);
    // The picture preview's "Full screen preview": only while fit is off and the picture is
    // larger than the area less the margin in either direction.
    static bool FullScreenEnabled(QSize picture, QSize area, bool fit);
};
