#pragma once

#include <QImage>
#include <QRect>

class QPainter;

// Pixel routines on 24-bit bitmaps (QImage::Format_BGR888). The in-place routines convert a
// picture of another format to 24 bits first.
void MirrorBitmap(QImage& bitmap);
void FlipBitmap(QImage& bitmap);
void RotateBitmap180(QImage& bitmap);
void RotateGraphic90(QImage& bitmap); // clockwise
void RotateBitmap270(QImage& bitmap); // counter-clockwise

struct TColorParams {
    int X = 0;
    int Y = 0;
    int Value = 0; // tolerance or threshold
};
// Source drawn onto a new 24-bit bitmap first; the result replaces target. A null source
// leaves target alone.
// Pixels within the tolerance of pixel (X, Y) take the bottom-left pixel's colour. False, and
// target left alone, when the source is null or (X, Y) lies outside it.
bool ReplaceColorWithTransparent(const QImage& source, const TColorParams& params, QImage& target);
// All of red, green and blue above the threshold: white; otherwise black.
void MakeBlackWhite(const QImage& source, const TColorParams& params, QImage& target);

// A border flood fill: every pixel connected to start (left, right, up, down) that is not of
// the border colour takes the fill colour. Nothing happens when start lies off the picture or
// has the border colour itself.
void FloodFillToBorder(QImage& bitmap, QPoint start, QRgb fill, QRgb border);

// Draws the bitmap as 24 bits, stretched to the rectangle.
void StretchDrawBitmap(QPainter& painter, const QRect& rect, const QImage& bitmap);
