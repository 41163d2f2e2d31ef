#pragma once

#include <QImage>
#include <QSize>
#include <cstddef>

class TPixelBufferPool;

// The EXIF orientation of a photo: phones store a portrait photo as landscape pixels and say
// in its EXIF block how to turn it. Values as the tag stores them: 1 upright, 2 mirrored
// left-right, 3 turned half round, 4 mirrored upside down, 5 mirrored along the main
// diagonal, 6 to be turned a quarter clockwise, 7 mirrored along the other diagonal, 8 to be
// turned a quarter counter-clockwise.
class TExifOrientation {
public:
    static constexpr int Upright = 1;

    // The orientation tag of the main picture (IFD0) in the payload of an APP1 segment
    // ("Exif\0\0" and a TIFF block), read with libexif. A missing tag, a value outside 1..8,
    // a tag of the wrong type or a block that cannot be parsed count as upright.
    static int Read(const unsigned char* payload, std::size_t size);

    // True for 5 to 8: the upright picture has width and height exchanged.
    static bool SwapsSides(int orientation) { return orientation >= 5 && orientation <= 8; }
    static QSize UprightSize(QSize stored, int orientation);
    // The stored pixels turned upright; any orientation outside 2..8 returns them as they are.
    // 24- and 32-bit formats keep their format. A turn by a quarter needs a second picture,
    // taken from the pool when one is given. A null image when memory runs out.
    static QImage Turned(QImage stored, int orientation, TPixelBufferPool* pool = nullptr);
};
