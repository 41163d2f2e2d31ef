#pragma once

#include <QString>

// Loads path with its extension changed to ".bmp" and saves it as JPEG (quality 90) with the
// extension changed to ".jpg". Throws EImageError.
void BmpToJpg(const QString& path);
// Loads source with its extension changed to ".jpg" and saves it as a 24-bit bitmap at
// target with its extension changed to ".bmp". Throws EImageError.
void JpgToBmp24(const QString& source, const QString& target);
