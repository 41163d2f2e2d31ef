/*
 * Gives the rest of the program plain functions for display, printer and desktop settings and
 * passes each call straight to the platform classes. No state is kept here, so results come back
 * as the platform layer reports them.
 */
#include "SystemRoutines.h"

#include "platform/TDisplay.h"
#include "platform/TPrinters.h"
#include "platform/TSystemSettings.h"

TDisplayMetrics GetDisplayMetrics() {
    // Copied field by field, so callers need only this module's struct, not the platform header.
    const TDisplay::TMode mode = TDisplay::Metrics();
    return {mode.Width, mode.Height, mode.BitsPerPixel};
}

bool DisplayModeAvailable(int width, int height, int bitsPerPixel) {
    return TDisplay::ModeAvailable({width, height, bitsPerPixel});
}

int SetDisplayMode(int width, int height, int bitsPerPixel) {
    return TDisplay::SetMode({width, height, bitsPerPixel});
}

bool DefaultPrinterAvailable() {
    return TPrinters::DefaultPrinterAvailable();
}

QString DefaultPrinterName() {
    return TPrinters::DefaultPrinterName();
}

void SetSystemScreensaver(const QString& programPath) {
    TSystemSettings::SetSystemScreensaver(programPath);
}

bool SetDesktopWallpaper(const QString& bitmapPath) {
    return TSystemSettings::SetDesktopWallpaper(bitmapPath);
}
