#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

class QPainter;

// What a picture object shows: its current picture, stretched to the object, optionally with
// its key colour see-through and a border line around it.
struct TPictureLook {
    QImage Picture;
    bool Transparent = false;
    bool BorderVisible = false;
    QColor LineColor = Qt::black;
    int PenWidth = 1;
    // Printing or rendering: an object without a picture draws no placeholder.
    bool Printing = false;
};

// The picture stretched to the object's inner size, kept while nothing it was made from
// changes, so that repaints and drags do not stretch the picture again.
struct TPictureCache {
    QImage Image;
    QSize Inner{-1, -1};
    int Border = -1;
    qint64 PictureKey = 0;
    bool Transparent = false;
    bool Dirty = true;
    // Stretches made so far (tests and benchmarks see whether the cache was used).
    int Builds = 0;
};

// Draws picture objects, on screen and into the saved photo alike.
class TPicturePainter {
public:
    // The object at r: the border (inset by one pixel) when visible, the picture inside it,
    // or for an object without a picture the dashed "Plaatje" placeholder (not while
    // printing).
    static void Paint(QPainter& painter, const QRect& r, const TPictureLook& look,
                      TPictureCache& cache);
    // The picture at size; transparent pixels (those of the key colour) get no alpha.
    static QImage Stretched(const QImage& picture, QSize size, bool transparent);

    static constexpr const char* PlaceholderText = "Plaatje";
};
