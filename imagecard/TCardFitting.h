#pragma once

#include <QRect>
#include <QSize>

// Geometry of an image card, kept apart from the widgets so it can be checked without a
// screen. All shrink loops guard against bounds of zero or less (they would never end).
class TCardFitting {
public:
    // Pictures shown in editing mode never exceed this many pixels (1024 x 768).
    static constexpr long long MaxDisplayPixels = 786'432;
    // Thumbnail mode switches to editing mode for pictures up to this size on both sides.
    static constexpr int SmallPictureSide = 640;

    // The reduced copy shown in editing mode: the picture fitted to the screen keeping its
    // aspect, shrunk by 0.98 steps to at most MaxDisplayPixels, never larger than the picture.
    static QSize ScreenDisplaySize(QSize picture, QSize screen);

    // Where the displayed picture goes inside the inner panel. In high-quality mode a picture
    // smaller than the panel is never enlarged; with shrinkOnly a picture that fits the panel
    // keeps its own size. The result lies strictly inside the panel. An empty picture gives
    // a null rectangle (nothing to fit); an empty panel a 0 x 0 rectangle at its centre.
    static QRect FitInPanel(QSize picture, QSize panel, bool highQuality, bool shrinkOnly = false);

    // The album icon shown on a selected card: 50 x 70 with one side reduced to the
    // picture's aspect, at its fixed place on the open book.
    static QRect AlbumIconRect(QSize picture);

    static bool IsSmallPicture(QSize picture);
    // Thumbnail mode takes every picture within the suite's picture limits (TPictureLimits):
    // decoding at one eighth keeps even the largest cheap.
    static bool IsTooLargeForThumbnail(QSize picture);
};
