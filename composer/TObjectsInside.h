#pragma once

#include <QRect>
#include <vector>

// Whether the objects on a photo lie within the displayed photo: parts outside it are not
// saved, so the photo frame turns red and the status bar warns.
class TObjectsInside {
public:
    // Edges as left + width and top + height, all in the inner panel's coordinates.
    static bool Inside(const QRect& object, const QRect& photo);
    static bool AnyOutside(const std::vector<QRect>& objects, const QRect& photo);
};
