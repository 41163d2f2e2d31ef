/*
 * Compares rectangles by left + width, because QRect::right() is one less; an object touching the
 * photo's edge still counts as inside.
 */
#include "TObjectsInside.h"

bool TObjectsInside::Inside(const QRect& object, const QRect& photo) {
    return object.left() >= photo.left() && object.top() >= photo.top() &&
           object.left() + object.width() <= photo.left() + photo.width() &&
           object.top() + object.height() <= photo.top() + photo.height();
}

bool TObjectsInside::AnyOutside(const std::vector<QRect>& objects, const QRect& photo) {
    for (const QRect& object : objects)
        if (!Inside(object, photo))
            return true;
    return false;
}
