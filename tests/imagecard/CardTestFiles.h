#pragma once

#include "support/TTempFolder.h"

#include <QImage>
#include <QString>

// Picture files for the card tests, written by code into a temporary folder.
namespace CardTestFiles {

// A JPEG of the given size (quality 90). Large sizes use a plain picture so that making
// them stays quick.
QString Jpeg(const TTempFolder& folder, const QString& name, int width, int height,
             unsigned seed = 1);
// The same with an EXIF orientation tag: the pixels as stored, to be turned when shown.
QString TaggedJpeg(const TTempFolder& folder, const QString& name, int width, int height,
                   int orientation);
QString Png(const TTempFolder& folder, const QString& name, int width, int height);
QString Bmp(const TTempFolder& folder, const QString& name, int width, int height);
// A small JPEG whose header says it is 10001 x 10000 pixels, above the suite's 100 megapixels:
// refused before anything is decoded.
QString OverLimitJpeg(const TTempFolder& folder, const QString& name);
// Bytes that are no picture, under a picture's name.
QString Garbage(const TTempFolder& folder, const QString& name);

} // namespace CardTestFiles
