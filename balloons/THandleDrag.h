#pragma once

#include <QPoint>
#include <QRect>

// The rubber band of one handle drag: where the object would go if the mouse were released
// now. The band may turn inside out (a negative width or height) while dragged; the release
// gives at least the minimum size.
class THandleDrag {
public:
    struct TBand {
        int Left = 0;
        int Top = 0;
        int Width = 0;
        int Height = 0;
        bool operator==(const TBand&) const = default;
    };

    // origin: the target's left and top as the frame last took them, and its size now.
    // span: distance from handle 1 to handle 3 and from handle 3 to handle 5 as they stood when
    // the handle was pressed; a corner keeps their proportion.
    THandleDrag(int handle, const QRect& origin, QSize span);

    // The pointer moved by delta from where the handle was pressed; true when the band changed.
    bool Move(QPoint delta);
    const TBand& Band() const { return FBand; }
    // The target's bounds on release.
    QRect Released() const;
    int Handle() const { return FHandle; }

private:
    int FHandle;
    QRect FOrigin;
    QSize FSpan;
    TBand FBand;
};
