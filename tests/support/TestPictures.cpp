/*
 * Builds picture fixtures in memory: a seeded photo-like image, JPEG streams encoded by libjpeg,
 * PNG streams from libpng or assembled by hand, and BMP files laid out byte by byte. The
 * generators take everything from their arguments and keep no state between calls, so a test can
 * rebuild the same bytes at will. A second group of functions takes finished JPEG or PNG bytes and
 * returns an altered copy, finding the place to edit by marker or by fixed offset. The PNG writer
 * and the function that predicts its decoded pixels draw on the same sample, palette and alpha
 * formulas, so these must change together.
 */
#include "TestPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>
#include <png.h>
#include <stdexcept>
#include <vector>

namespace TestPictures {

namespace {

// Deterministic across platforms and library versions, unlike std::rand or distributions.
class TRandom {
public:
    // The constant keeps seed 0 from giving state 0, which the shifts in Next() could never leave.
    // The multiplier spreads neighbouring seeds over all 64 bits.
    explicit TRandom(unsigned seed)
        : FState(0x9E3779B97F4A7C15ull ^ (std::uint64_t(seed) * 0xD1B54A32D192ED03ull)) {}
    // An xorshift step on the 64-bit state; the result is the upper half of a multiplied copy,
    // while the state itself stays unmultiplied.
    std::uint32_t Next() {
        FState ^= FState >> 12;
        FState ^= FState << 25;
        FState ^= FState >> 27;
        return std::uint32_t((FState * 0x2545F4914F6CDD1Dull) >> 32);
    }
    // Divides by 2^32, so the result is at least 0 and always below 1; Range() relies on that to
    // stay within high.
    double Unit() { return Next() / 4294967296.0; }
    // Both ends are included: Range(20, 235) scales by 216, and the largest product, just under
    // 216, truncates to 215 and gives 235. Needs low <= high.
    int Range(int low, int high) { return low + int(Unit() * (high - low + 1)); }

private:
    std::uint64_t FState;
};

// Depends on position and seed alone, not on a running state, so the grain of a pixel does not
// change with the order in which pixels are visited.
inline std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

inline unsigned char Clamp(int v) {
    return static_cast<unsigned char>(std::clamp(v, 0, 255));
}

struct TColour {
    float B, G, R;
};

// Linear blend: t = 0 gives a, t = 1 gives b. t is not limited here, so callers keep it in range
// or clamp the result.
TColour Mix(const TColour& a, const TColour& b, float t) {
    return {a.B + (b.B - a.B) * t, a.G + (b.G - a.G) * t, a.R + (b.R - a.R) * t};
}

// Braces evaluate their items from left to right, so the three draws go to B, G and R in a fixed
// order. As plain function arguments their order would be up to the compiler.
TColour RandomColour(TRandom& random) {
    return {float(random.Range(20, 235)), float(random.Range(20, 235)),
            float(random.Range(20, 235))};
}

struct TShape {
    bool Ellipse;
    float CentreX, CentreY, RadiusX, RadiusY;
    TColour Light, Dark; // shaded from the top-left to the bottom-right
    float Stripes;       // texture frequency, 0 for none
};

} // namespace

// Paints back to front: sky and ground, then shapes over them, then grain over everything. All
// random draws come from one sequence, so adding, removing or moving a draw changes everything
// drawn after it for every seed.
QImage PhotoLike(int width, int height, unsigned seed) {
    QImage image(width, height, QImage::Format_BGR888);
    // QImage is null for an empty size or when its memory could not be had; the caller gets that
    // null image back.
    if (image.isNull())
        return image;
    TRandom random(seed);
    const TColour skyTop{float(random.Range(150, 230)), float(random.Range(90, 150)),
                         float(random.Range(40, 90))};
    const TColour skyLow{float(random.Range(200, 250)), float(random.Range(180, 230)),
                         float(random.Range(150, 210))};
    const TColour groundNear{float(random.Range(20, 60)), float(random.Range(60, 120)),
                             float(random.Range(50, 100))};
    const TColour groundFar{float(random.Range(60, 110)), float(random.Range(110, 160)),
                            float(random.Range(90, 140))};
    // Lies between 40% and 65% of the height, so a 300-pixel picture has its horizon somewhere
    // from row 120 to row 194.
    const int horizon = int(height * (0.4 + 0.25 * random.Unit()));
    const float scale = float(std::min(width, height));

    // Sky and ground: gradients, the ground with a wavy texture that shrinks with distance.
    float wave[1024];
    // One full sine period in 1024 entries. The power of two lets the lookups below wrap with &
    // 1023 instead of a modulo.
    for (int i = 0; i < 1024; ++i)
        wave[i] = std::sin(float(i) * 6.2831853f / 1024.0f);
    for (int y = 0; y < height; ++y) {
        unsigned char* row = image.scanLine(y);
        if (y < horizon) {
            const TColour c = Mix(skyTop, skyLow, float(y) / float(std::max(horizon, 1)));
            for (int x = 0; x < width; ++x) {
                row[3 * x] = Clamp(int(c.B));
                row[3 * x + 1] = Clamp(int(c.G));
                row[3 * x + 2] = Clamp(int(c.R));
            }
        } else {
            // The added ones keep the divisor above 0 and depth strictly between 0 and 1, also for
            // a ground of a single row.
            const float depth = float(y - horizon + 1) / float(height - horizon + 1);
            const TColour c = Mix(groundFar, groundNear, depth);
            // Length of the first wave in pixels: x * 1024 / step passes through the table once
            // every step pixels. Depth 0.5 gives 4096 / 38, so 107 pixels. The lower bound of 1
            // guards the division.
            const int step = std::max(1, int(4096.0f / (8.0f + depth * 60.0f)));
            const int phase = int(depth * 9000.0f);
            for (int x = 0; x < width; ++x) {
                const float t = 14.0f * wave[(x * 1024 / step + phase) & 1023] +
                                8.0f * wave[(x * 7 + y * 3) & 1023];
                row[3 * x] = Clamp(int(c.B + t));
                row[3 * x + 1] = Clamp(int(c.G + t));
                row[3 * x + 2] = Clamp(int(c.R + t));
            }
        }
    }

    // Objects: shaded ellipses and boxes with soft edges, some striped.
    const int shapeCount = 6 + int(random.Next() % 6);
    // A shape takes a varying number of draws, since only striped ones draw a frequency. Later
    // shapes cover earlier ones.
    for (int s = 0; s < shapeCount; ++s) {
        TShape shape;
        shape.Ellipse = random.Next() % 3 != 0;
        shape.CentreX = float(random.Unit() * width);
        // The centre lies from 30% of the height above the horizon to 20% below it, so shapes
        // cluster around the horizon and may stick out of the picture.
        shape.CentreY = float(horizon + (random.Unit() - 0.6) * height * 0.5);
        shape.RadiusX = scale * float(0.05 + 0.2 * random.Unit());
        shape.RadiusY = scale * float(0.05 + 0.2 * random.Unit());
        shape.Light = RandomColour(random);
        // Moves 60% of the way to black, which leaves 40% of each light component.
        shape.Dark = Mix(shape.Light, TColour{0, 0, 0}, 0.6f);
        shape.Stripes = random.Next() % 2 ? float(random.Range(8, 40)) : 0.0f;
        // The bounding box has 2 pixels to spare against truncation and is cut to the picture, so
        // the loops below never write outside a row.
        const int top = std::max(0, int(shape.CentreY - shape.RadiusY - 2));
        const int bottom = std::min(height, int(shape.CentreY + shape.RadiusY + 2));
        const int left = std::max(0, int(shape.CentreX - shape.RadiusX - 2));
        const int right = std::min(width, int(shape.CentreX + shape.RadiusX + 2));
        // Width of the soft rim, about 1.5 pixels, in units of the shorter radius. With a radius
        // of 30 it is 0.05, so coverage falls from 1 at d = 0.95 to 0 at d = 1.
        const float edge = 1.5f / std::min(shape.RadiusX, shape.RadiusY);
        for (int y = top; y < bottom; ++y) {
            unsigned char* row = image.scanLine(y);
            const float dy = (float(y) - shape.CentreY) / shape.RadiusY;
            for (int x = left; x < right; ++x) {
                const float dx = (float(x) - shape.CentreX) / shape.RadiusX;
                // Distance from the centre, scaled so that 1 is the outline: Euclidean for an
                // ellipse, the larger axis distance for a box.
                const float d = shape.Ellipse ? std::sqrt(dx * dx + dy * dy)
                                              : std::max(std::fabs(dx), std::fabs(dy));
                if (d >= 1.0f)
                    continue;
                const float cover = std::min(1.0f, (1.0f - d) / edge); // soft edge
                // dx + dy runs from -2 at the top-left corner of a box to 2 at the bottom-right,
                // which the factor maps to 0..1.
                TColour c = Mix(shape.Light, shape.Dark, 0.25f * (dx + dy + 2.0f));
                if (shape.Stripes > 0) {
                    // dx + 1 spans 0..2, so the table is passed Stripes / 2 times across the
                    // shape: a value of 8 gives 4 light and dark bands.
                    const float t = 10.0f * wave[int((dx + 1.0f) * shape.Stripes * 256) & 1023];
                    c = {c.B + t, c.G + t, c.R + t};
                }
                unsigned char* p = row + 3 * x;
                // Blends over what is already there, so the rim takes on the colour of the
                // background or of an earlier shape.
                p[0] = Clamp(int(p[0] + (c.B - p[0]) * cover));
                p[1] = Clamp(int(p[1] + (c.G - p[1]) * cover));
                p[2] = Clamp(int(p[2] + (c.R - p[2]) * cover));
            }
        }
    }

    // Sensor grain: small, mostly in brightness.
    for (int y = 0; y < height; ++y) {
        unsigned char* row = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            // Separate bits of one hash drive the parts of the grain: bits 0-2 shift all channels
            // by -3..4, bit 3 may raise blue by one and bit 4 may lower red by one.
            const std::uint32_t h = Hash(std::uint32_t(x), std::uint32_t(y), seed);
            const int luma = int(h & 7) - 3;
            row[3 * x] = Clamp(row[3 * x] + luma + int((h >> 3) & 1));
            row[3 * x + 1] = Clamp(row[3 * x + 1] + luma);
            row[3 * x + 2] = Clamp(row[3 * x + 2] + luma - int((h >> 4) & 1));
        }
    }
    return image;
}

// Takes all shared darkness into k and scales the rest by the brightest channel, so at least one
// of c, m and y is 0. For RGB (200, 100, 50) light is 200, which gives k = 55, c = 0, m = 127 and
// y = 191; light / 2 makes the divisions round.
void InksOf(QRgb colour, int& c, int& m, int& y, int& k) {
    const int r = qRed(colour), g = qGreen(colour), b = qBlue(colour);
    const int light = std::max({r, g, b});
    k = 255 - light;
    // Pure black has no brightest channel to divide by, so it becomes black ink alone.
    if (light == 0) {
        c = m = y = 0;
        return;
    }
    c = 255 - (r * 255 + light / 2) / light;
    m = 255 - (g * 255 + light / 2) / light;
    y = 255 - (b * 255 + light / 2) / light;
}

// Sets up libjpeg in the order it demands: error handler, create, destination, input format,
// defaults, overrides, start. The picture is then fed row by row, converted to the input layout
// the colour mode needs.
QByteArray JpegBytes(const QImage& image, const TJpegOptions& options) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // Must be set before jpeg_create_compress, which already reports through it. The standard
    // handler ends the process on a fatal error, so no return path is needed here.
    info.err = jpeg_std_error(&errors); // a fixture maker: its input is always valid
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the buffer and may replace it as it grows. The pointer and size are final
    // only after jpeg_finish_compress, and the buffer is then ours to free.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    const TJpegColour colour = options.Colour;
    const bool inks = colour == TJpegColour::CmykAdobe || colour == TJpegColour::CmykPlain ||
                      colour == TJpegColour::Ycck;
    if (colour == TJpegColour::Gray) {
        info.input_components = 1;
        info.in_color_space = JCS_GRAYSCALE;
    } else if (inks) {
        info.input_components = 4;
        info.in_color_space = JCS_CMYK;
    } else {
        info.input_components = 3;
        info.in_color_space = JCS_RGB;
    }
    // Derives the stored colour space from in_color_space, so that has to be set already; it also
    // resets the other parameters, so the overrides have to follow.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, options.Quality, TRUE);
    if (colour == TJpegColour::Rgb)
        jpeg_set_colorspace(&info, JCS_RGB);
    if (colour == TJpegColour::Ycck)
        jpeg_set_colorspace(&info, JCS_YCCK);
    if (colour == TJpegColour::CmykPlain)
        info.write_Adobe_marker = FALSE;
    // The defaults give the first component factors of 2x2 against 1x1 for chroma; setting it to
    // 1x1 brings YCbCr to 4:4:4.
    if (!options.Subsample420 || colour == TJpegColour::Rgb) {
        info.comp_info[0].h_samp_factor = 1;
        info.comp_info[0].v_samp_factor = 1;
    }
    info.restart_in_rows = options.RestartRows;
    // The scan script depends on the number of components and the stored colour space, so this
    // comes after the calls that settle them.
    if (options.Progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    // Four samples per pixel is the widest layout (inks); gray and RGB rows use only the front
    // part.
    std::vector<JSAMPLE> row(std::size_t(rgb.width()) * 4);
    // Adobe files carry inverted inks (255 = no ink); plain CMYK carries the inks themselves.
    const bool inverted = colour != TJpegColour::CmykPlain;
    // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
    while (info.next_scanline < info.image_height) {
        const unsigned char* source = rgb.constScanLine(int(info.next_scanline));
        for (int x = 0; x < rgb.width(); ++x) {
            const int r = source[3 * x], g = source[3 * x + 1], b = source[3 * x + 2];
            if (colour == TJpegColour::Gray) {
                row[std::size_t(x)] = JSAMPLE(qGray(r, g, b));
            } else if (inks) {
                int c, m, y, k;
                InksOf(qRgb(r, g, b), c, m, y, k);
                const int v[4] = {c, m, y, k};
                for (int i = 0; i < 4; ++i)
                    row[std::size_t(4 * x + i)] = JSAMPLE(inverted ? 255 - v[i] : v[i]);
            } else {
                std::memcpy(&row[std::size_t(3 * x)], source + 3 * x, 3);
            }
        }
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&info, &pointer, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Copies the bytes, so the buffer can be freed right after. jpeg_destroy_compress does not
    // free it.
    QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

namespace {

// Start of each marker segment: position of its 0xFF.
std::vector<qsizetype> Markers(const QByteArray& jpeg, unsigned char code) {
    // Compares byte pairs without following segment lengths, and returns positions in ascending
    // order. A stream without the marker gives an empty list, so callers check before using
    // front().
    std::vector<qsizetype> found;
    const auto* p = reinterpret_cast<const unsigned char*>(jpeg.constData());
    for (qsizetype i = 0; i + 1 < jpeg.size(); ++i)
        if (p[i] == 0xFF && p[i + 1] == code)
            found.push_back(i);
    return found;
}

// End of the scan that starts at sos: the next marker that is not a stuffed 0xFF00 or a
// restart marker.
qsizetype ScanEnd(const QByteArray& jpeg, qsizetype sos) {
    const auto* p = reinterpret_cast<const unsigned char*>(jpeg.constData());
    // The big-endian length counts its own two bytes but not the marker, so sos + 2 + length is
    // the first byte of coded data. A header of length 12 puts it at sos + 14.
    const qsizetype headerLength = (p[sos + 2] << 8) | p[sos + 3];
    for (qsizetype i = sos + 2 + headerLength; i + 1 < jpeg.size(); ++i)
        if (p[i] == 0xFF && p[i + 1] != 0 && !(p[i + 1] >= 0xD0 && p[i + 1] <= 0xD7))
            return i;
    // Without a further marker the scan reaches to the end of the data.
    return jpeg.size();
}

} // namespace

// Hops from one SOS to the end of its scan and on to the next SOS. A stream without any starts at
// -1 and gives 0.
int ScanCount(const QByteArray& jpeg) {
    int count = 0;
    for (qsizetype at = Markers(jpeg, 0xDA).empty() ? -1 : Markers(jpeg, 0xDA).front();
         at >= 0 && at < jpeg.size();) {
        ++count;
        const qsizetype end = ScanEnd(jpeg, at);
        const auto* p = reinterpret_cast<const unsigned char*>(jpeg.constData());
        // Skip other segments (tables) between scans.
        at = -1;
        for (qsizetype i = end; i + 1 < jpeg.size(); ++i)
            if (p[i] == 0xFF && p[i + 1] == 0xDA) {
                at = i;
                break;
            }
    }
    return count;
}

// Cuts the first scan, header and coded data, out of a progressive file and inserts as many copies
// as are lacking: with 10 scans present, scanCount 12 adds 2. Asking for fewer than present
// throws, since scans are never removed.
QByteArray JpegWithScans(const QImage& image, int scanCount) {
    TJpegOptions options;
    options.Progressive = true;
    const QByteArray original = JpegBytes(image, options);
    const int existing = ScanCount(original);
    if (scanCount < existing)
        throw std::invalid_argument("fewer scans than the progressive script has");
    const qsizetype first = Markers(original, 0xDA).front();
    const qsizetype end = ScanEnd(original, first);
    const QByteArray scan = original.mid(first, end - first);
    // Copies right after the first (DC) scan: each sets the same DC values again, so the
    // picture comes out as without them.
    QByteArray result = original.left(end);
    result.reserve(original.size() + scan.size() * (scanCount - existing));
    for (int i = existing; i < scanCount; ++i)
        result += scan;
    // The remaining scans and the end marker follow unchanged, so refinements still come after the
    // scan they build on.
    result += original.mid(end);
    return result;
}

// Works on its own copy of the bytes. Only the size fields of one frame header change, so the
// coded data still belongs to the old size.
QByteArray WithJpegSize(QByteArray jpeg, int width, int height) {
    for (unsigned char code : {0xC0, 0xC1, 0xC2}) {
        const std::vector<qsizetype> at = Markers(jpeg, code);
        if (at.empty())
            continue;
        // FF Cn, length (2), precision (1), height (2), width (2)
        const qsizetype p = at.front() + 5;
        // JPEG stores numbers with the high byte first: a height of 1000 is written as 03 E8. Each
        // field has 16 bits, so 65535 is the largest size.
        jpeg[p] = char(height >> 8);
        jpeg[p + 1] = char(height & 0xFF);
        jpeg[p + 2] = char(width >> 8);
        jpeg[p + 3] = char(width & 0xFF);
        return jpeg;
    }
    throw std::invalid_argument("no SOF marker");
}

namespace {

// Appends a TIFF field in the block's byte order.
void AppendField(QByteArray& block, quint32 value, int bytes, bool bigEndian) {
    // Emits the lowest bytes * 8 bits of value: 0x0112 in two bytes becomes 01 12 big-endian and
    // 12 01 little-endian.
    for (int i = 0; i < bytes; ++i) {
        const int shift = bigEndian ? 8 * (bytes - 1 - i) : 8 * i;
        block.append(char((value >> shift) & 0xFF));
    }
}

// One IFD holding one orientation entry; the next IFD follows right after when asked.
void AppendOrientationIfd(QByteArray& block, int tag, int orientation, const TExifOptions& options,
                          bool another) {
    const bool be = options.BigEndian;
    AppendField(block, 1, 2, be); // one entry
    AppendField(block, quint32(tag), 2, be);
    AppendField(block, quint32(options.Type), 2, be);
    AppendField(block, quint32(options.Count), 4, be);
    // Always written as two bytes plus two of padding, whatever Type and Count claim, so the entry
    // keeps its 12 bytes.
    AppendField(block, quint32(orientation), 2, be); // a SHORT value sits left-justified
    AppendField(block, 0, 2, be);
    // Offsets count from the TIFF header, so the 6 bytes of the "Exif" prefix are taken off, and 4
    // are added to step over this field. For the first IFD the block holds 28 bytes here, giving
    // 26. An offset of 0 ends the chain.
    AppendField(block, another ? quint32(block.size() - 6 + 4) : 0, 4, be);
}

} // namespace

QByteArray ExifBlock(int orientation, const TExifOptions& options) {
    // The explicit length keeps the two zero bytes, at which a plain C string would end.
    QByteArray block("Exif\0\0", 6);
    block.append(options.BigEndian ? "MM" : "II");
    AppendField(block, 42, 2, options.BigEndian);
    AppendField(block, 8, 4, options.BigEndian); // IFD0 right after the TIFF header
    AppendOrientationIfd(block, options.MainTag, orientation, options,
                         options.ThumbnailOrientation != 0);
    if (options.ThumbnailOrientation != 0)
        AppendOrientationIfd(block, 0x0112, options.ThumbnailOrientation, options, false);
    return block;
}

QByteArray WithApp1(const QByteArray& jpeg, const QByteArray& payload) {
    // The segment length is a 16-bit number that includes its own two bytes, so 65533 bytes of
    // payload make the largest value, 65535.
    if (!jpeg.startsWith("\xFF\xD8") || payload.size() > 65533)
        throw std::invalid_argument("not a JPEG or an APP1 payload too long");
    QByteArray segment("\xFF\xE1", 2);
    segment.append(char((payload.size() + 2) >> 8));
    segment.append(char((payload.size() + 2) & 0xFF));
    return jpeg.left(2) + segment + payload + jpeg.mid(2);
}

// Follows segment lengths, so "Exif" bytes inside another segment do not count. Stops with false
// at the first SOS, at a byte that is not 0xFF where a marker should be, or when under 4 bytes
// remain.
bool HasExif(const QByteArray& jpeg) {
    // Segments from SOI up to the first SOS.
    for (qsizetype at = 2; at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xFF;) {
        const int marker = uchar(jpeg[at + 1]);
        if (marker == 0xDA)
            return false;
        const int length = uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]);
        if (marker == 0xE1 && jpeg.mid(at + 4, 6) == QByteArray("Exif\0\0", 6))
            return true;
        at += 2 + length;
    }
    return false;
}

namespace {

// The io pointer is the QByteArray that PngBytes passes to png_set_write_fn, which has to outlive
// the write struct's use of it.
void AppendToArray(png_structp png, png_bytep data, png_size_t length) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), qsizetype(length));
}

// Nothing to flush in memory. A null pointer instead would make libpng use its default, which
// treats the io pointer as a FILE.
void NoFlush(png_structp) {}

int Channels(int colorType) {
    switch (colorType) {
    case PNG_COLOR_TYPE_GRAY:
    case PNG_COLOR_TYPE_PALETTE:
        return 1;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        return 2;
    case PNG_COLOR_TYPE_RGB:
        return 3;
    default:
        return 4;
    }
}

// Sample value of channel c at (x, y); runs through every value the depth has.
unsigned Sample(int x, int y, int c, int depth) {
    const unsigned max = (1u << depth) - 1u;
    // Neighbouring 16-bit samples differ by 4099 (0x1003), so both the high and the low byte
    // change from pixel to pixel and a swapped byte order shows.
    if (depth == 16)
        return unsigned(x * 4099 + y * 257 + c * 11111) & max;
    return unsigned(x * 7 + y * 13 + c * 5 + (x * y) / 3) & max;
}

} // namespace

namespace {

// The casts wrap at 256: entry 3 is red 111, green 280 - 256 = 24, blue 252.
png_color PaletteColour(int i) {
    return {png_byte(i * 37), png_byte(i * 91 + 7), png_byte(255 - i)};
}

png_byte PaletteAlpha(int i) {
    return png_byte(i * 53);
}

} // namespace

// Computes each pixel from Sample() and the palette formulas, without libpng, so a decoder is
// checked against an independent result.
QImage PngExpected(int width, int height, const TPngOptions& options) {
    QImage image(width, height, QImage::Format_ARGB32);
    const int depth = options.BitDepth;
    const int colorType = options.ColorType;
    const unsigned max = (1u << depth) - 1u;
    // Scales with rounding to nearest: at depth 2 the value 1 becomes (255 + 1) / 3 = 85, at depth
    // 16 the value 32768 becomes 128. The product at 16 bits still fits 32 unsigned bits.
    auto to8 = [&](unsigned v) { return int((v * 255u + max / 2) / max); };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int r, g, b, a = 255;
            if (colorType == PNG_COLOR_TYPE_PALETTE) {
                const int index = int(Sample(x, y, 0, depth));
                const png_color c = PaletteColour(index);
                r = c.red;
                g = c.green;
                b = c.blue;
                if (options.Transparency)
                    a = PaletteAlpha(index);
            } else if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
                r = g = b = to8(Sample(x, y, 0, depth));
                if (colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
                    a = to8(Sample(x, y, 1, depth));
                else if (options.Transparency && Sample(x, y, 0, depth) == Sample(1, 0, 0, depth))
                    a = 0;
            } else {
                r = to8(Sample(x, y, 0, depth));
                g = to8(Sample(x, y, 1, depth));
                b = to8(Sample(x, y, 2, depth));
                // The key colour is compared at full depth, before scaling. Two 16-bit colours
                // that round to the same 8 bits therefore stay distinct, and only an exact match
                // in all three channels turns transparent.
                if (colorType == PNG_COLOR_TYPE_RGB_ALPHA)
                    a = to8(Sample(x, y, 3, depth));
                else if (options.Transparency && Sample(x, y, 0, depth) == Sample(1, 0, 0, depth) &&
                         Sample(x, y, 1, depth) == Sample(1, 0, 1, depth) &&
                         Sample(x, y, 2, depth) == Sample(1, 0, 2, depth))
                    a = 0;
            }
            image.setPixel(x, y, qRgba(r, g, b, a));
        }
    return image;
}

QByteArray PngBytes(int width, int height, const TPngOptions& options) {
    QByteArray bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, AppendToArray, NoFlush);
    const int depth = options.BitDepth;
    const int colorType = options.ColorType;
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), depth, colorType,
                 options.Interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        // One entry for every index the depth can express, so no sample points past the palette.
        const int entries = 1 << depth;
        std::vector<png_color> palette(static_cast<std::size_t>(entries));
        std::vector<png_byte> alphas(static_cast<std::size_t>(entries));
        for (int i = 0; i < entries; ++i) {
            palette[std::size_t(i)] = PaletteColour(i);
            alphas[std::size_t(i)] = PaletteAlpha(i);
        }
        png_set_PLTE(png, info, palette.data(), entries);
        if (options.Transparency)
            png_set_tRNS(png, info, alphas.data(), entries, nullptr);
    } else if (options.Transparency) {
        // The key colour is the one at (1, 0), so some pixels match it.
        png_color_16 key{};
        // libpng writes gray for gray pictures and red, green and blue for RGB, so filling all of
        // them serves both.
        key.gray = png_uint_16(Sample(1, 0, 0, depth));
        key.red = png_uint_16(Sample(1, 0, 0, depth));
        key.green = png_uint_16(Sample(1, 0, 1, depth));
        key.blue = png_uint_16(Sample(1, 0, 2, depth));
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    png_write_info(png, info);
    if (options.Interlaced)
        png_set_interlace_handling(png);

    const int channels = Channels(colorType);
    // Rounds up to whole bytes: 5 pixels of one 2-bit channel are 10 bits and take 2 bytes.
    const std::size_t rowBytes = (std::size_t(width) * channels * depth + 7) / 8;
    std::vector<std::vector<png_byte>> rows(static_cast<std::size_t>(height),
                                            std::vector<png_byte>(rowBytes));
    for (int y = 0; y < height; ++y) {
        png_byte* row = rows[std::size_t(y)].data();
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c) {
                const unsigned v = Sample(x, y, c, depth);
                const std::size_t bit = (std::size_t(x) * channels + std::size_t(c)) * depth;
                if (depth == 16) {
                    row[bit / 8] = png_byte(v >> 8);
                    row[bit / 8 + 1] = png_byte(v & 0xFF);
                } else if (depth == 8) {
                    row[bit / 8] = png_byte(v);
                } else {
                    // At depth 2, pixel 1 starts at bit 2 and is shifted left by 4, just below
                    // pixel 0. The OR needs the row zeroed at the start, which the vector does.
                    row[bit / 8] |= png_byte(v << (8 - depth - bit % 8)); // most significant first
                }
            }
    }
    std::vector<png_bytep> pointers;
    for (auto& row : rows)
        pointers.push_back(row.data());
    // Passes over the rows several times when interlacing, which is why the whole picture is held
    // in memory first.
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

namespace {

std::uint32_t Crc32(const QByteArray& data) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char ch : data) {
        crc ^= static_cast<unsigned char>(ch);
        // Bit by bit, lowest first: 0u - (crc & 1u) is all ones when the bit leaving is set and 0
        // otherwise, so the polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

void AppendU32Big(QByteArray& data, std::uint32_t v) {
    data.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
}

// The length covers the body alone, whereas the checksum covers type and body. The type must have
// at least 4 characters, of which 4 are used.
void AppendChunk(QByteArray& png, const char* type, const QByteArray& body) {
    AppendU32Big(png, std::uint32_t(body.size()));
    const QByteArray typed = QByteArray(type, 4) + body;
    png += typed;
    AppendU32Big(png, Crc32(typed));
}

} // namespace

QByteArray PngChunk(const char* type, const QByteArray& body) {
    QByteArray chunk;
    AppendChunk(chunk, type, body);
    return chunk;
}

QByteArray WithPngChunk(const QByteArray& png, const QByteArray& chunk) {
    // Length, type and checksum take 12 bytes around the 13 of IHDR, so the cut is at byte 33.
    // This holds because IHDR has to be the first chunk.
    constexpr int AfterHeader = 8 + 12 + 13; // signature, IHDR
    return png.left(AfterHeader) + chunk + png.mid(AfterHeader);
}

QByteArray PngHeaderOnly(int width, int height, int colorType, int bitDepth) {
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr;
    AppendU32Big(ihdr, std::uint32_t(width));
    AppendU32Big(ihdr, std::uint32_t(height));
    // The three zeros are the compression, filter and interlace methods.
    ihdr.append(char(bitDepth)).append(char(colorType)).append(3, '\0');
    AppendChunk(png, "IHDR", ihdr);
    // A palette picture needs its PLTE before the IDAT; two equal entries are enough here.
    if (colorType == PNG_COLOR_TYPE_PALETTE)
        AppendChunk(png, "PLTE", QByteArray(6, '\x40'));
    // An empty zlib stream: one final stored block of no bytes, then its Adler-32.
    AppendChunk(png, "IDAT", QByteArray("\x78\x01\x01\x00\x00\xff\xff\x00\x00\x00\x01", 11));
    AppendChunk(png, "IEND", QByteArray());
    return png;
}

// Overwrites four bytes in place, lowest first; they must already exist in data.
void PutU32(QByteArray& data, int at, quint32 value) {
    for (int i = 0; i < 4; ++i)
        data[at + i] = char((value >> (8 * i)) & 0xFF);
}

void PutU16(QByteArray& data, int at, quint16 value) {
    data[at] = char(value & 0xFF);
    data[at + 1] = char(value >> 8);
}

QByteArray BmpBytes(const QImage& image, int bitCount, bool topDown) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int width = rgb.width(), height = rgb.height();
    const int bytesPerPixel = bitCount / 8;
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 15 bytes and take (120 +
    // 31) / 32 * 4 = 16.
    const int rowBytes = (width * bitCount + 31) / 32 * 4;
    const int tableBytes = bitCount == 8 ? 256 * 4 : 0;
    const int offset = 14 + 40 + tableBytes;
    // The zero fill also supplies the header fields not written below, among them compression 0
    // for uncompressed, and the row padding.
    QByteArray data(offset + rowBytes * height, '\0');
    data[0] = 'B';
    data[1] = 'M';
    PutU32(data, 2, quint32(data.size()));
    PutU32(data, 10, quint32(offset));
    PutU32(data, 14, 40);
    PutU32(data, 18, quint32(width));
    // A negative height marks rows stored from the top down; the cast keeps its two's complement
    // bits.
    PutU32(data, 22, quint32(topDown ? -height : height));
    PutU16(data, 26, 1);
    PutU16(data, 28, quint16(bitCount));
    PutU32(data, 34, quint32(rowBytes * height));
    // Entry i is the grey of level i, so the pixel loop can store the grey value itself as the
    // index.
    for (int i = 0; i < 256 && bitCount == 8; ++i)
        PutU32(data, 54 + 4 * i, quint32(i * 0x010101));
    for (int y = 0; y < height; ++y) {
        const unsigned char* source = rgb.constScanLine(y);
        // Bottom-up files hold the last row first: of 3 rows, row 0 goes to place 2.
        const int stored = topDown ? y : height - 1 - y;
        char* target = data.data() + offset + stored * rowBytes;
        for (int x = 0; x < width; ++x) {
            const unsigned char r = source[3 * x], g = source[3 * x + 1], b = source[3 * x + 2];
            if (bitCount == 8) {
                target[x] = char(qGray(r, g, b));
                continue;
            }
            target[bytesPerPixel * x] = char(b);
            target[bytesPerPixel * x + 1] = char(g);
            target[bytesPerPixel * x + 2] = char(r);
            if (bitCount == 32)
                target[bytesPerPixel * x + 3] = char(0xFF);
        }
    }
    return data;
}

} // namespace TestPictures
