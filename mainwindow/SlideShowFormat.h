#pragma once

#include <QSize>
#include <QString>

// Slide sizes for "Save Slideshow".

// The photo's size shrunk by 1 % steps (in extended precision, not truncated between
// steps) until it fits maxWidth x maxHeight; never below 1 x 1. Throws std::invalid_argument
// for a bound below 1, where the steps would never end.
QSize SlideSize(QSize photo, int maxWidth, int maxHeight);

// Loads the photo at path; when it does not fit, writes a shrunk copy as JPEG (quality 90)
// to tempFolder + "tmp.JPG" and sets path to it. Returns whether path changed.
// Throws EImageError for a photo that cannot be read or written.
bool ShrinkPhotoForSlide(QString& path, int maxWidth, int maxHeight, const QString& tempFolder);
