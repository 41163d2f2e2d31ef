#pragma once

#include <QByteArray>
#include <QImage>

// Pictures made by code for tests and benchmarks.
namespace TestPictures {

// A camera-like picture (shapes, gradients, texture and grain) in 24-bit BGR; the same seed
// gives the same pixels. Compresses like a photo, unlike noise or flat colour.
QImage PhotoLike(int width, int height, unsigned seed = 1);

} // namespace TestPictures
