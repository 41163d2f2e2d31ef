#pragma once

#include <QSize>

// Fits a picture into a box keeping its aspect ratio (rounding ties to even).
QSize FitPictureInBox(QSize picture, int boxWidth, int boxHeight);

struct TLimitedSize {
    int Width = 0;
    int Height = 0;
    long long Pixels = 0;
};
// Shrinks by 0.99 (extended precision) per step until at most 1,920,000 pixels.
TLimitedSize LimitPictureSize(QSize picture);
