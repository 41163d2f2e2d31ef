#pragma once

#include <QPoint>

// The tail of a balloon: two base points on the body's outline and the tip, in the
// coordinates of the drawing rectangle's origin.
struct TTailTriangle {
    QPoint Base1; // (X1, Y1)
    QPoint Base2; // (X2, Y2)
    QPoint Tip;

    TTailTriangle Shifted(int dx, int dy) const {
        return {Base1 + QPoint(dx, dy), Base2 + QPoint(dx, dy), Tip + QPoint(dx, dy)};
    }
    bool operator==(const TTailTriangle&) const = default;
};
