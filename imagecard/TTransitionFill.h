#pragma once

#include <QColor>
#include <QSize>
#include <functional>

class QPainter;

// The player's transition fills over its picture area, one step at a time:
//   0 plain rectangle; 1 squares growing from the centre by one pixel a step;
//   2 diamonds growing from the centre; 3 horizontal lines every 10 pixels in 10 passes;
//   4 vertical lines every 10 pixels in 10 passes.
// Each step draws on top of the earlier ones; after the last step the area is covered.
class TTransitionFill {
public:
    static constexpr int KindCount = 5;
    static constexpr int ColorCount = 14;
    static constexpr int LineSpacing = 10;

    // Steps of a kind for an area; 0 for an empty area.
    static int StepCount(int kind, QSize area);
    static void PaintStep(QPainter& painter, int kind, QSize area, int step, const QColor& color);
    // Whether the player pauses after this step (the line passes do, 1 ms each).
    static bool PausesAfter(int kind);

    static QColor Color(int index);
    // A colour of the table; random(n) answers a number from 0 to n - 1.
    static QColor RandomColor(const std::function<int(int)>& random);
};
