#pragma once

#include <QColor>
#include <QPixmap>

// The player's own pictures, drawn by code: the button faces, the about box picture and the
// program icon.
namespace PlayerPictures {

enum class TButtonFace { Play, Pause, Stop, First, Prior, Next, Last, Close };

QPixmap ButtonFace(TButtonFace face, QColor ink, int size = 29);
QPixmap AboutPicture(int size = 64);

} // namespace PlayerPictures
