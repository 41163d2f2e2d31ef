#pragma once

#include <QString>

// The photo-info file "Photoinfo.ini" in a photo's folder, section [photo]: one key per photo
// whose value is the mobile device the photo was made for.

// Drops every blank, full stop, underscore, "/" and "\" and lower-cases the rest.
QString PhotoInfoKey(const QString& fileName);
void WritePhotoInfo(const QString& photoPath, const QString& deviceName);
// A path longer than 2 characters loses one trailing and one leading double quote first.
QString ReadPhotoInfo(const QString& photoPath);
