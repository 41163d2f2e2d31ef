#include "codecs/TExifOrientation.h"
#include "PixelCompare.h"
#include "codecs/TJpegDecoder.h"
#include "codecs/TJpegEncoder.h"
#include "support/TestPictures.h"

#include <QBuffer>
#include <QImageReader>
#include <gtest/gtest.h>

using TestPictures::ExifBlock;
using TestPictures::TExifOptions;

namespace {

int ReadBlock(const QByteArray& payload) {
    return TExifOrientation::Read(reinterpret_cast<const unsigned char*>(payload.constData()),
                                  std::size_t(payload.size()));
}

TEST(ExifOrientation, EveryValueInEitherByteOrderIsRead) {
    for (int orientation = 1; orientation <= 8; ++orientation)
        for (bool bigEndian : {false, true})
            EXPECT_EQ(ReadBlock(ExifBlock(orientation, {.BigEndian = bigEndian})), orientation)
                << orientation << (bigEndian ? " MM" : " II");
}

TEST(ExifOrientation, MissingOddOrDamagedTagsCountAsUpright) {
    const QByteArray six = ExifBlock(6);
    QByteArray badOrder = six;
    badOrder[6] = 'X';
    badOrder[7] = 'X';
    QByteArray ifdOutside = six;
    ifdOutside[10] = char(0xF0); // IFD0 offset far past the block
    QByteArray manyEntries = six;
    manyEntries[14] = char(0xFF); // 0xFF01 entries claimed in a 26-byte block
    manyEntries[15] = char(0xFF);
    const struct {
        const char* Name;
        QByteArray Payload;
    } cases[] = {
        {"empty", QByteArray()},
        {"no_exif_header", six.mid(6)},
        {"only_the_header", six.left(6)},
        {"zero", ExifBlock(0)},
        {"nine", ExifBlock(9)},
        {"all_ones", ExifBlock(0xFFFF)},
        {"long_instead_of_short", ExifBlock(6, {.Type = 4})},
        {"two_values", ExifBlock(6, {.Count = 2})},
        {"only_the_thumbnail_is_turned",
         ExifBlock(2, {.ThumbnailOrientation = 6, .MainTag = 0x0128})}, // resolution unit
        {"bad_byte_order", badOrder},
        {"ifd_outside_the_block", ifdOutside},
        {"more_entries_than_the_block_holds", manyEntries},
        {"cut_in_the_tiff_header", six.left(10)},
        {"cut_in_the_entry", six.left(20)},
        {"cut_before_the_link_to_the_next_ifd", six.left(28)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadBlock(c.Payload), TExifOrientation::Upright) << c.Name;
    // The photo's own tag counts, whatever its thumbnail's says.
    EXPECT_EQ(ReadBlock(ExifBlock(8, {.ThumbnailOrientation = 1})), 8);
}

// Four quadrants of plain colour: each corner tells where the stored corner went.
QImage Quadrants(int width, int height) {
    QImage image(width, height, QImage::Format_BGR888);
    image.fill(Qt::white);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool right = x >= width / 2, bottom = y >= height / 2;
            if (!right && !bottom)
                image.setPixel(x, y, qRgb(255, 0, 0));
            else if (right && !bottom)
                image.setPixel(x, y, qRgb(0, 255, 0));
            else if (!right)
                image.setPixel(x, y, qRgb(0, 0, 255));
        }
    return image;
}

bool Near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
               std::abs(qBlue(a) - qBlue(b)) <
           90;
}

struct TCornerCase {
    int Orientation;
    QRgb TopLeft, TopRight, BottomLeft; // of the upright picture
};

// The stored picture has red, green, blue and white at its top-left, top-right,
// bottom-left and bottom-right corners. Where they belong, by the tag's definition of
// where the stored first row and first column lie in the upright picture.
constexpr QRgb Red = 0xFFFF0000, Green = 0xFF00FF00, Blue = 0xFF0000FF, White = 0xFFFFFFFF;
const TCornerCase CornerCases[] = {
    {1, Red, Green, Blue}, {2, Green, Red, White}, {3, White, Blue, Green}, {4, Blue, White, Red},
    {5, Red, Blue, Green}, {6, Blue, Red, White},  {7, White, Green, Blue}, {8, Green, White, Red},
};

void ExpectCorners(const QImage& image, const TCornerCase& c, int inset, const char* what) {
    const int right = image.width() - 1 - inset, bottom = image.height() - 1 - inset;
    EXPECT_TRUE(Near(image.pixel(inset, inset), c.TopLeft)) << what << " " << c.Orientation;
    EXPECT_TRUE(Near(image.pixel(right, inset), c.TopRight)) << what << " " << c.Orientation;
    EXPECT_TRUE(Near(image.pixel(inset, bottom), c.BottomLeft)) << what << " " << c.Orientation;
}

TEST(ExifOrientation, DecodesComeOutUprightWithUprightSizes) {
    const QByteArray plain = TJpegEncoder::Encode(Quadrants(160, 96), 95);
    TJpegDecoder decoder;
    for (const TCornerCase& c : CornerCases) {
        const QByteArray jpeg = TestPictures::WithApp1(plain, ExifBlock(c.Orientation));
        const QSize upright = c.Orientation >= 5 ? QSize(96, 160) : QSize(160, 96);
        const TJpegDecoder::THeader header = decoder.ReadHeader(jpeg, QStringLiteral("q"));
        EXPECT_EQ(header.StoredSize, QSize(160, 96));
        EXPECT_EQ(header.Orientation, c.Orientation);
        EXPECT_EQ(decoder.ReadSize(jpeg, QStringLiteral("q")), upright) << c.Orientation;

        for (auto output : {TJpegDecoder::TOutput::Bgr24, TJpegDecoder::TOutput::Rgb32}) {
            const QImage full = decoder.Decode(jpeg, QStringLiteral("q"), output);
            ASSERT_EQ(full.size(), upright) << c.Orientation;
            EXPECT_EQ(full.format(), output == TJpegDecoder::TOutput::Bgr24 ? QImage::Format_BGR888
                                                                            : QImage::Format_RGB32);
            ExpectCorners(full, c, 4, "full");
        }
        const TJpegDecoder::TThumbnail eighth = decoder.DecodeEighth(jpeg, QStringLiteral("q"));
        EXPECT_EQ(eighth.FullSize, upright);
        EXPECT_EQ(eighth.Orientation, c.Orientation);
        ASSERT_EQ(eighth.Image.size(), upright / 8);
        ExpectCorners(eighth.Image, c, 0, "eighth");

        // A decode for showing is reduced only as far as the upright picture still covers
        // the upright size asked for: half of 96 x 160 for a turned one, not more.
        const TJpegDecoder::TThumbnail shown =
            decoder.DecodeAtLeast(jpeg, QStringLiteral("q"), upright / 2);
        EXPECT_EQ(shown.FullSize, upright);
        ASSERT_EQ(shown.Image.size(), upright / 2) << c.Orientation;
        ExpectCorners(shown.Image, c, 2, "reduced");
    }
}

// Qt's reader turns pictures by the same tag through its own code: with the same libjpeg
// settings the pixels must match exactly, odd sizes and partial tiles included.
TEST(ExifOrientation, TurnedPixelsMatchQtsOwnReader) {
    const QByteArray plain = TJpegEncoder::Encode(TestPictures::PhotoLike(203, 117, 3), 90);
    TJpegDecoder decoder;
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const QByteArray jpeg = TestPictures::WithApp1(plain, ExifBlock(orientation));
        QBuffer buffer;
        buffer.setData(jpeg);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "jpeg");
        reader.setAutoTransform(true);
        const QImage expected = reader.read();
        ASSERT_FALSE(expected.isNull());
        for (auto output : {TJpegDecoder::TOutput::Bgr24, TJpegDecoder::TOutput::Rgb32}) {
            const QImage ours = decoder.Decode(jpeg, QStringLiteral("p"), output);
            EXPECT_EQ(PixelCompare::Compare(ours, expected).Max, 0) << orientation;
        }
    }
}

TEST(ExifOrientation, WhatTheSuiteWritesIsUprightWithoutATag) {
    const QByteArray tagged =
        TestPictures::WithApp1(TJpegEncoder::Encode(Quadrants(160, 96), 95), ExifBlock(6));
    ASSERT_TRUE(TestPictures::HasExif(tagged));
    TJpegDecoder decoder;
    const QByteArray saved = TJpegEncoder::Encode(decoder.Decode(tagged, QStringLiteral("t")));
    EXPECT_FALSE(TestPictures::HasExif(saved));
    const QImage again = decoder.Decode(saved, QStringLiteral("s"));
    ASSERT_EQ(again.size(), QSize(96, 160)); // not turned a second time
    ExpectCorners(again, CornerCases[5], 4, "saved");
}

} // namespace
