/*
 * Maps a handle number to its square around the target and to the mouse cursor that suits its
 * direction. HandleRect builds on Position; nothing is stored.
 */
#include "TSelectionHandles.h"

QPoint TSelectionHandles::Position(int handle, const QRect& t) {
    const int l = t.left();
    const int top = t.top();
    const int w = t.width();
    const int h = t.height();
    switch (handle) {
    case 1:
        // With Size 8 the square spans l - 7 to l, sharing one column and one row with the target.
        return {l - 7, top - 7};
    case 2:
        return {l + w / 2 - 1, top - 7};
    case 3:
        return {l + w - 2, top - 7};
    case 4:
        return {l + w - 2, top + h / 2 - 2};
    case 5:
        return {l + w - 2, top + h - 2};
    case 6:
        return {l + w / 2 - 1, top + h - 2};
    case 7:
        return {l - 7, top + h - 2};
    case 8:
        return {l - 7, top + h / 2 - 2};
    default:
        return {};
    }
}

QRect TSelectionHandles::HandleRect(int handle, const QRect& target) {
    return QRect(Position(handle, target), QSize(Size, Size));
}

Qt::CursorShape TSelectionHandles::Cursor(int handle) {
    switch (handle) {
    case 1:
    case 5:
        return Qt::SizeFDiagCursor;
    case 3:
    case 7:
        return Qt::SizeBDiagCursor;
    case 2:
    case 6:
        return Qt::SizeVerCursor;
    // Handles 4 and 8 end here, as does a number outside 1 to 8.
    default:
        return Qt::SizeHorCursor;
    }
}
