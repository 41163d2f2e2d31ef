#pragma once

#include <QPoint>
#include <QSize>

// Where an object on a photo may go when it is dragged or nudged: inside its panel.
class TObjectPlacement {
public:
    // topLeft kept inside a panel of size parent. An object larger than the panel stays at the
    // left or top edge, so its own top-left corner remains reachable.
    static QPoint Clamped(QPoint topLeft, QSize size, QSize parent);
    // The object's new top-left corner when the mouse, pressed at pressed (in the object's own
    // coordinates), is now at pointer (in the same coordinates).
    static QPoint Dragged(QPoint topLeft, QSize size, QPoint pressed, QPoint pointer, QSize parent);
};
