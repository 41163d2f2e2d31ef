/*
 * Derives one side from the other by the starting ratio and drops the fraction.
 */
#include "TProportion.h"

#include <cmath>

int TProportion::HeightFor(int width) const {
    if (!Usable())
        return 0;
    // The cast avoids integer division: from 800 by 600, width 333 gives 249.75, cut to 249.
    return static_cast<int>(std::trunc(double(FHeight) / FWidth * width));
}

int TProportion::WidthFor(int height) const {
    if (!Usable())
        return 0;
    return static_cast<int>(std::trunc(double(FWidth) / FHeight * height));
}

bool TProportion::InRange(int width, int height) {
    return width >= MinSide && width <= MaxSide && height >= MinSide && height <= MaxSide;
}
