#pragma once

#include <QPoint>
#include <QRect>
#include <Qt>

// The eight sizing handles around a selected object, numbered clockwise from the top-left
// corner: 1 top-left, 2 top, 3 top-right, 4 right, 5 bottom-right, 6 bottom, 7 bottom-left,
// 8 left. One place for where they are, what they move and how they look under the mouse.
class TSelectionHandles {
public:
    static constexpr int Count = 8;
    static constexpr int Size = 8;
    static constexpr int MinSize = 10;

    // Top-left corner of handle (1 to 8) for a target with these bounds.
    static QPoint Position(int handle, const QRect& target);
    static QRect HandleRect(int handle, const QRect& target);
    static Qt::CursorShape Cursor(int handle);

    static bool MovesLeft(int handle) { return handle == 1 || handle == 7 || handle == 8; }
    static bool MovesTop(int handle) { return handle >= 1 && handle <= 3; }
    static bool MovesRight(int handle) { return handle >= 3 && handle <= 5; }
    static bool MovesBottom(int handle) { return handle >= 5 && handle <= 7; }
    static bool IsCorner(int handle) { return handle % 2 == 1; }
};
