/*
 * Checks JPEG decoding against three kinds of reference: the source picture within a tolerance,
 * Qt's reader pixel for pixel, and the decoder's own earlier results. A parameterised fixture
 * takes a list of colour kinds through the full and the one-eighth decode in both output formats.
 * The plain tests after it cover truncated data, many scans, reuse of pixel buffers, recovery
 * after errors and reading the size alone. One decoder often serves several calls in a test, so
 * state left over from an earlier call would show up as a difference.
 */
#include "codecs/TJpegDecoder.h"
#include "PixelCompare.h"
#include "codecs/EImageError.h"
#include "support/TTempFolder.h"
#include "support/TestPictures.h"

#include <QBuffer>
#include <QImageReader>
#include <gtest/gtest.h>

using PixelCompare::Compare;
using TestPictures::TJpegColour;
using TestPictures::TJpegOptions;

namespace {

// Qt's own JPEG reader runs the same libjpeg with the accurate IDCT and fancy upsampling: an
// independent route to the exact pixels a full decode must give.
QImage DecodedByQt(const QByteArray& jpeg) {
    QBuffer buffer;
    // The data must be set before the buffer is opened, because QBuffer ignores setData while it
    // is open.
    buffer.setData(jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    return reader.read();
}

const QImage& Photo() {
    static const QImage photo = TestPictures::PhotoLike(203, 117, 7); // odd sizes: edge blocks
    return photo;
}

struct TColourCase {
    const char* Name;
    TJpegColour Colour;
    bool Progressive;
    double MeanTolerance; // against the source picture (or its grey version)
};

const TColourCase ColourCases[] = {
    {"ycbcr_baseline", TJpegColour::YCbCr, false, 3.0},
    {"ycbcr_progressive", TJpegColour::YCbCr, true, 3.0},
    {"grayscale", TJpegColour::Gray, false, 2.0},
    {"rgb", TJpegColour::Rgb, false, 2.0},
    {"cmyk_adobe_inverted", TJpegColour::CmykAdobe, false, 4.0},
    {"cmyk_plain_inks", TJpegColour::CmykPlain, false, 4.0},
    {"ycck", TJpegColour::Ycck, false, 4.0},
    {"cmyk_progressive", TJpegColour::CmykAdobe, true, 4.0},
};

// The photo encoded in the case's colour kind, and the colours a decode should give back.
class JpegColourKinds : public testing::TestWithParam<TColourCase> {
protected:
    // Members are initialised in the order they are declared, so c must stay first: jpeg and
    // expected both read it.
    const TColourCase& c = GetParam();
    const QByteArray jpeg = TestPictures::JpegBytes(Photo(), OptionsOf(c));
    const QImage expected = c.Colour == TJpegColour::Gray ? PixelCompare::Grey(Photo()) : Photo();

private:
    // Static, because it runs while the fixture's members are still being initialised; it works
    // from its argument alone. Options not set here keep their defaults.
    static TJpegOptions OptionsOf(const TColourCase& colourCase) {
        TJpegOptions options;
        options.Colour = colourCase.Colour;
        options.Progressive = colourCase.Progressive;
        return options;
    }
};

TEST_P(JpegColourKinds, FullDecodeGivesTheColoursInBothOutputs) {

    TJpegDecoder decoder;
    const QImage bgr = decoder.Decode(jpeg, QStringLiteral("t.jpg"));
    ASSERT_EQ(bgr.format(), QImage::Format_BGR888);
    ASSERT_EQ(bgr.size(), Photo().size());
    // The mean is used because lossy coding and reduced colour resolution can put single pixels at
    // sharp edges far off.
    EXPECT_LT(Compare(bgr, expected).Mean, c.MeanTolerance);

    const QImage rgb32 =
        decoder.Decode(jpeg, QStringLiteral("t.jpg"), TJpegDecoder::TOutput::Rgb32);
    ASSERT_EQ(rgb32.format(), QImage::Format_RGB32);
    // Compare converts both pictures to RGB888 and so drops the fourth byte; the loop below has to
    // check that one separately.
    EXPECT_EQ(Compare(rgb32, bgr).Max, 0) << "the two outputs must hold the same colours";
    bool opaque = true;
    for (int y = 0; y < rgb32.height(); ++y)
        for (int x = 0; x < rgb32.width(); ++x)
            opaque =
                opaque && qAlpha(reinterpret_cast<const QRgb*>(rgb32.constScanLine(y))[x]) == 255;
    EXPECT_TRUE(opaque) << "RGB32 needs 0xff in the unused byte";

    // The RGB and CMYK kinds are not compared with Qt and rest on the tolerance against the source
    // above.
    if (c.Colour == TJpegColour::YCbCr || c.Colour == TJpegColour::Gray) {
        const QImage qt = DecodedByQt(jpeg);
        ASSERT_FALSE(qt.isNull());
        EXPECT_EQ(Compare(bgr, qt).Max, 0) << "best-quality decode differs from Qt's";
    }
}

TEST_P(JpegColourKinds, EighthDecodeIsTheAverageAtOneEighth) {

    TJpegDecoder decoder;
    for (auto output : {TJpegDecoder::TOutput::Bgr24, TJpegDecoder::TOutput::Rgb32}) {
        const TJpegDecoder::TThumbnail thumb =
            decoder.DecodeEighth(jpeg, QStringLiteral("t.jpg"), output);
        // FullSize stays the size of the whole picture although only the reduced one was decoded.
        EXPECT_EQ(thumb.FullSize, QSize(203, 117));
        ASSERT_EQ(thumb.Image.size(), QSize(26, 15)) << "203/8 and 117/8 rounded up";
        // Each thumbnail pixel is the DC of one 8 x 8 block: compare with a box average.
        const QImage reference =
            expected.scaled(25, 14, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The 26th column and 15th row come from blocks only partly inside the picture, since 25 x
        // 8 = 200 of 203 columns, so they are cut off. The reference squeezes the full width into
        // 25 columns, 8.12 source pixels each instead of 8, and the tolerance has to absorb that
        // drift.
        EXPECT_LT(Compare(thumb.Image.copy(0, 0, 25, 14), reference).Mean, 12.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, JpegColourKinds, testing::ValuesIn(ColourCases),
                         [](const auto& p) { return std::string(p.param.Name); });

TEST(JpegDecoder, RestartMarkersAnd444DecodeLikeQt) {
    TJpegOptions options;
    // A restart marker resets the decoder's DC prediction, so a mistake in handling it would shift
    // the colours of the blocks that follow.
    options.RestartRows = 1;
    options.Subsample420 = false;
    const QByteArray jpeg = TestPictures::JpegBytes(Photo(), options);
    TJpegDecoder decoder;
    EXPECT_EQ(Compare(decoder.Decode(jpeg, QStringLiteral("r.jpg")), DecodedByQt(jpeg)).Max, 0);
}

TEST(JpegDecoder, TruncatedAtHalfShowsTheDecodedTopAndGreyBelow) {
    const QImage photo = TestPictures::PhotoLike(256, 256, 3);
    const QByteArray jpeg = TestPictures::JpegBytes(photo);
    TJpegDecoder decoder;
    // The deep copy gives the reference its own pixels, independent of whatever the next decode
    // does with the decoder's buffers.
    const QImage whole = decoder.Decode(jpeg, QStringLiteral("whole.jpg")).copy();
    const QImage cut = decoder.Decode(jpeg.left(jpeg.size() / 2), QStringLiteral("cut.jpg"));
    ASSERT_EQ(cut.size(), whole.size());
    // The first rows were complete in the file.
    EXPECT_EQ(Compare(cut.copy(0, 0, 256, 32), whole.copy(0, 0, 256, 32)).Max, 0);
    // libjpeg fills what is missing with empty blocks: mid grey.
    const QImage bottom = cut.copy(0, 240, 256, 16);
    QImage grey(bottom.size(), QImage::Format_BGR888);
    grey.fill(QColor(128, 128, 128));
    // One level of difference is allowed for rounding.
    EXPECT_LE(Compare(bottom, grey).Max, 1);
}

TEST(JpegDecoder, ProgressiveTruncatedKeepsTheCoarserScans) {
    const QImage photo = TestPictures::PhotoLike(128, 96, 4);
    TJpegOptions options;
    options.Progressive = true;
    const QByteArray jpeg = TestPictures::JpegBytes(photo, options);
    TJpegDecoder decoder;
    // A progressive file sends coarse data for the whole picture first, so losing the last quarter
    // costs detail everywhere instead of the bottom rows. That is why the whole picture is
    // compared here.
    const QImage cut = decoder.Decode(jpeg.left(jpeg.size() * 3 / 4), QStringLiteral("p.jpg"));
    // Every block has at least its DC scan: a blurred but complete picture.
    EXPECT_LT(Compare(cut, photo).Mean, 20.0);
}

TEST(JpegDecoder, ExactlyTheScanLimitDecodesTheSamePicture) {
    const QImage photo = TestPictures::PhotoLike(64, 48, 5);
    TJpegOptions options;
    options.Progressive = true;
    TJpegDecoder decoder;
    const QImage normal =
        decoder.Decode(TestPictures::JpegBytes(photo, options), QStringLiteral("a")).copy();
    // The same photo spread over 100 scans must end in the same pixels as the ordinary progressive
    // file. The scan count is asserted first, or the test could pass without reaching the limit.
    const QByteArray hundred = TestPictures::JpegWithScans(photo, 100);
    ASSERT_EQ(TestPictures::ScanCount(hundred), 100);
    EXPECT_EQ(Compare(decoder.Decode(hundred, QStringLiteral("b")), normal).Max, 0);
}

TEST(JpegDecoder, PooledBufferNeverChangesAPictureStillInUse) {
    // Large enough (> 1 MB) to come from the decoder's buffer pool.
    const QByteArray first = TestPictures::JpegBytes(TestPictures::PhotoLike(800, 600, 1));
    // 800 x 600 x 3 bytes is 1,440,000. Both pictures have the same size, so a buffer released by
    // one would fit the other.
    const QByteArray second = TestPictures::JpegBytes(TestPictures::PhotoLike(800, 600, 2));
    TJpegDecoder decoder;
    const QImage kept = decoder.Decode(first, QStringLiteral("1"));
    const QImage keptCopy = kept.copy();
    // kept is still alive here, so this decode must not write into its pixels.
    QImage other = decoder.Decode(second, QStringLiteral("2"));
    EXPECT_EQ(Compare(kept, keptCopy).Max, 0);
    const QImage otherCopy = other.copy();
    // Dropping the last reference releases the buffer; the next decode may get it back with old
    // pixels in it and must overwrite them all.
    other = QImage(); // back to the pool
    const QImage again = decoder.Decode(second, QStringLiteral("2"));
    EXPECT_EQ(Compare(again, otherCopy).Max, 0);
    // A picture may outlive its decoder and still be edited.
    QImage survivor;
    {
        TJpegDecoder shortLived;
        survivor = shortLived.Decode(first, QStringLiteral("1"));
    }
    // The decoder is gone by now, so the pixel memory must not depend on it.
    survivor.setPixel(0, 0, qRgb(1, 2, 3));
    EXPECT_EQ(survivor.pixel(0, 0), qRgb(1, 2, 3));
    // Column 0 holds the edited pixel, so the comparison starts at column 1 and covers the other
    // 799.
    EXPECT_EQ(Compare(survivor.copy(1, 0, 799, 600), keptCopy.copy(1, 0, 799, 600)).Max, 0);
}

TEST(JpegDecoder, KeepsWorkingAfterAFailure) {
    const QByteArray good = TestPictures::JpegBytes(Photo());
    TJpegDecoder decoder;
    const QImage before = decoder.Decode(good, QStringLiteral("a")).copy();
    // Forty bytes end before any picture data, so this is an error, unlike the half file above
    // that still gives a picture.
    EXPECT_THROW(decoder.Decode(good.left(40), QStringLiteral("b")), EImageError);
    EXPECT_THROW(decoder.DecodeEighth(QByteArray("nonsense"), QStringLiteral("c")), EImageError);
    // The same decoder must give identical pixels after both failures, so an error may leave
    // nothing behind that affects later calls.
    EXPECT_EQ(Compare(decoder.Decode(good, QStringLiteral("a")), before).Max, 0);
    EXPECT_EQ(decoder.ReadSize(good, QStringLiteral("a")), QSize(203, 117));
}

TEST(JpegDecoder, FilesAreReadAndMissingFilesNamed) {
    TTempFolder folder;
    const QString path = folder.Write(QStringLiteral("p.jpg"), TestPictures::JpegBytes(Photo()));
    TJpegDecoder decoder;
    EXPECT_EQ(decoder.DecodeFile(path).size(), QSize(203, 117));
    EXPECT_EQ(decoder.DecodeEighthFile(path).FullSize, QSize(203, 117));
    try {
        decoder.DecodeFile(folder.File(QStringLiteral("missing.jpg")));
        FAIL();
    } catch (const EImageError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("missing.jpg")));
    }
}

TEST(JpegDecoder, ReadSizeReportsTheStoredSizeWithoutDecoding) {
    // Only the size in the header is changed; the data is still that of a 203 x 117 photo.
    // Decoding 65000 x 65000 at three bytes a pixel would need over 12 GB, so ReadSize has to
    // answer from the header alone.
    const QByteArray huge =
        TestPictures::WithJpegSize(TestPictures::JpegBytes(Photo()), 65000, 65000);
    TJpegDecoder decoder;
    EXPECT_EQ(decoder.ReadSize(huge, QStringLiteral("h")), QSize(65000, 65000));
}

} // namespace
