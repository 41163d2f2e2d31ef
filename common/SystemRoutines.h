#pragma once

#include <QString>

// Display, printer and desktop settings.
struct TDisplayMetrics {
    int Width = 0;
    int Height = 0;
    int BitsPerPixel = 0;
};
TDisplayMetrics GetDisplayMetrics();
bool DisplayModeAvailable(int width, int height, int bitsPerPixel);
// -1 when the mode is not offered; 0 done.
int SetDisplayMode(int width, int height, int bitsPerPixel);
bool DefaultPrinterAvailable();
QString DefaultPrinterName();
void SetSystemScreensaver(const QString& programPath);
// False when no desktop adapter could apply it (the choice is remembered all the same).
bool SetDesktopWallpaper(const QString& bitmapPath);
