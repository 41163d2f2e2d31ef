/*
 * Finds where a dragged object may go by adding the pointer's offset from the press point to its
 * corner and clamping the result to the panel.
 */
#include "TObjectPlacement.h"

#include <algorithm>

QPoint TObjectPlacement::Clamped(QPoint topLeft, QSize size, QSize parent) {
    // The limit of 0 is applied last: 300 wide in a panel of 200 gives -100, then 0.
    const int left = std::max(std::min(topLeft.x(), parent.width() - size.width()), 0);
    const int top = std::max(std::min(topLeft.y(), parent.height() - size.height()), 0);
    return {left, top};
}

QPoint TObjectPlacement::Dragged(QPoint topLeft, QSize size, QPoint pressed, QPoint pointer,
                                 QSize parent) {
    return Clamped(topLeft + pointer - pressed, size, parent);
}
