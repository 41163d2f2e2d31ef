/*
 * Moves and scales one object to match its refitted photo: the offset from the photo's corner
 * follows the window, the size follows the photo.
 */
#include "TResizePass.h"

namespace {
// value * num / den in real arithmetic, truncated once at the end: truncating a factor
// first loses pixels.
int Scaled(int value, int num, int den) {
    // Scaled(7, 150, 100) is 10.5 and gives 10. den must not be zero, which both callers' checks
    // ensure.
    return static_cast<int>(static_cast<long double>(value) * num / den);
}
} // namespace

QRect TResizePass::ScaleObject(const QRect& object, const QRect& oldPhoto, const QRect& newPhoto,
                               QSize lastForm, QSize newForm) {
    if (oldPhoto.width() <= 0 || oldPhoto.height() <= 0)
        return object;
    const bool hasLast = lastForm.width() > 0 && lastForm.height() > 0;
    const int dx = object.left() - oldPhoto.left();
    const int dy = object.top() - oldPhoto.top();
    QRect result;
    // Left and top come before width and height: setLeft and setTop hold the opposite edge still
    // and would change a size already set.
    result.setLeft((hasLast ? Scaled(dx, newForm.width(), lastForm.width()) : dx) +
                   newPhoto.left());
    result.setTop((hasLast ? Scaled(dy, newForm.height(), lastForm.height()) : dy) +
                  newPhoto.top());
    result.setWidth(Scaled(object.width(), newPhoto.width(), oldPhoto.width()));
    result.setHeight(Scaled(object.height(), newPhoto.height(), oldPhoto.height()));
    return result;
}
