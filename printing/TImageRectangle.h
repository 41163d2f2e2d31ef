#pragma once

#include <QRect>

// One cell of a contact sheet, in virtual page pixels. Right and Bottom are exclusive, so
// Right - Left is the cell's width.
struct TImageRectangle {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    QRect Rect() const { return QRect(Left, Top, Width(), Height()); }
    bool operator==(const TImageRectangle&) const = default;
};
