#pragma once

#include <QByteArray>
#include <QImage>

// Pictures made by code for tests and benchmarks.
namespace TestPictures {

// A camera-like picture (shapes, gradients, texture and grain) in 24-bit BGR; the same seed
// gives the same pixels. Compresses like a photo, unlike noise or flat colour.
QImage PhotoLike(int width, int height, unsigned seed = 1);

enum class TJpegColour {
    YCbCr,
    Gray,
    Rgb,       // stored as RGB (Adobe transform 0), no colour conversion
    CmykAdobe, // inverted inks with an Adobe marker, as Photoshop writes them
    CmykPlain, // plain inks, no Adobe marker
    Ycck       // Adobe YCCK
};

struct TJpegOptions {
    int Quality = 90;
    bool Progressive = false;
    TJpegColour Colour = TJpegColour::YCbCr;
    bool Subsample420 = true; // else 4:4:4
    int RestartRows = 0;
};

// JPEG bytes of the picture written through libjpeg directly.
QByteArray JpegBytes(const QImage& image, const TJpegOptions& options = {});

// The picture's colours as CMYK inks (0 = no ink) of the same conversion the decoder inverts.
void InksOf(QRgb colour, int& c, int& m, int& y, int& k);

// A progressive JPEG whose first scan is repeated until the file has scanCount scans; libjpeg
// decodes the copies (with warnings) to the same picture.
QByteArray JpegWithScans(const QImage& image, int scanCount);

// Counts the SOS markers of a JPEG stream.
int ScanCount(const QByteArray& jpeg);

// Overwrites the frame size of a JPEG's SOF marker.
QByteArray WithJpegSize(QByteArray jpeg, int width, int height);

struct TExifOptions {
    bool BigEndian = false; // "MM" byte order, else "II"
    int Type = 3;           // TIFF field type of the orientation entry (3 = SHORT)
    int Count = 1;
    int ThumbnailOrientation = 0; // when not 0, a second IFD (the thumbnail's) with this tag
    int MainTag = 0x0112;         // another tag number puts the value under that tag instead
};

// The payload of an EXIF APP1 segment ("Exif\0\0" and a TIFF block) whose main IFD holds
// one entry: the orientation tag.
QByteArray ExifBlock(int orientation, const TExifOptions& options = {});
// The JPEG with an APP1 segment holding the payload right after its SOI marker.
QByteArray WithApp1(const QByteArray& jpeg, const QByteArray& payload);
// True when the JPEG has an APP1 segment holding EXIF data before its picture data.
bool HasExif(const QByteArray& jpeg);

struct TPngOptions {
    int ColorType = 2; // PNG_COLOR_TYPE_*: 0 gray, 2 RGB, 3 palette, 4 gray+alpha, 6 RGBA
    int BitDepth = 8;
    bool Interlaced = false;
    bool Transparency = false; // a tRNS chunk (gray, RGB: one key colour; palette: alphas)
};

// PNG bytes through libpng, with a deterministic pattern of all sample values the depth has.
QByteArray PngBytes(int width, int height, const TPngOptions& options);

// What PngBytes' pixels are in 8-bit non-premultiplied ARGB (QImage::Format_ARGB32), worked
// out from the pattern's definition: low depths scaled to 0..255, 16 bits rounded to 8,
// palette colours looked up, tRNS key colours and palette alphas as alpha.
QImage PngExpected(int width, int height, const TPngOptions& options);

// One PNG chunk: length, type, body and checksum.
QByteArray PngChunk(const char* type, const QByteArray& body);
// The PNG with the chunk put right after its IHDR chunk.
QByteArray WithPngChunk(const QByteArray& png, const QByteArray& chunk);

// A PNG header (signature and IHDR) with the given size followed by a valid but tiny IDAT;
// enough for a decoder to see the size and try.
QByteArray PngHeaderOnly(int width, int height, int colorType, int bitDepth);

// Bitmap bytes written by hand: 24 bits (bottom-up or top-down), 32 bits or 8 bits with a
// grey palette.
QByteArray BmpBytes(const QImage& image, int bitCount = 24, bool topDown = false);

// Little-endian field write into a byte array (for damaged headers).
void PutU32(QByteArray& data, int at, quint32 value);
void PutU16(QByteArray& data, int at, quint16 value);

} // namespace TestPictures
