#pragma once

#include <QImage>

// The screensaver's own pictures, drawn by code: the logo (301 x 304) shown when there is no
// photo to show, and the picture of the configuration window (227 x 324).
namespace ScreensaverPictures {
QImage Logo();
QImage ConfigurationPicture();
} // namespace ScreensaverPictures
