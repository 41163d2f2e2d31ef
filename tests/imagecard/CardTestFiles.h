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
QString Png(const TTempFolder& folder, const QString& name, int width, int height);
QString Bmp(const TTempFolder& folder, const QString& name, int width, int height);
// Bytes that are no picture, under a picture's name.
QString Garbage(const TTempFolder& folder, const QString& name);

} // namespace CardTestFiles
