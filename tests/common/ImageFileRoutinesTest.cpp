/*
 * Checks the two conversions between JPEG and bitmap files, BmpToJpg and JpgToBmp24, on real files
 * in a temporary folder. Each test writes its source with the codecs, converts it, and reads the
 * result back to compare size and pixels. The remaining tests make the source or the target
 * unusable and expect an EImageError.
 */
#include "common/ImageFileRoutines.h"
#include "codecs/EImageError.h"
#include "codecs/TBmpFile.h"
#include "codecs/TJpegDecoder.h"
#include "codecs/TJpegEncoder.h"
#include "support/TTempFolder.h"

#include <QDir>
#include <QFileInfo>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Smooth colours, so a JPEG round trip stays close to the original everywhere.
QImage Gradient(int w, int h) {
    QImage image(w, h, QImage::Format_BGR888);
    for (int y = 0; y < h; ++y) {
        uchar* p = image.scanLine(y);
        for (int x = 0; x < w; ++x, p += 3) {
            p[0] = static_cast<uchar>(x * 255 / w);
            p[1] = static_cast<uchar>(y * 255 / h);
            p[2] = 128;
        }
    }
    return image;
}

// Compares bytes, so both pictures must have the same size and three bytes a pixel. Stopping at
// width * 3 leaves out the padding at the end of a row, whose contents are undefined.
int LargestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* p = a.constScanLine(y);
        const uchar* q = b.constScanLine(y);
        for (int i = 0; i < a.width() * 3; ++i)
            largest = std::max(largest, std::abs(p[i] - q[i]));
    }
    return largest;
}

class ImageFiles : public testing::Test {
protected:
    TTempFolder FTemp;
};

TEST_F(ImageFiles, BmpToJpgWritesTheJpegBesideTheBitmap) {
    const QImage picture = Gradient(40, 30);
    TBmpFile::Write(picture, FTemp.File(QStringLiteral("SAVETMP.bmp")));
    // The extension passed in does not matter: the .bmp of that name is read and the .jpg written.
    BmpToJpg(FTemp.File(QStringLiteral("SAVETMP.xyz")));
    const QString jpeg = FTemp.File(QStringLiteral("SAVETMP.jpg"));
    ASSERT_TRUE(QFileInfo::exists(jpeg));
    EXPECT_TRUE(QFileInfo::exists(FTemp.File(QStringLiteral("SAVETMP.bmp")))); // caller's
    TJpegDecoder decoder;
    const QImage decoded = decoder.DecodeFile(jpeg);
    ASSERT_EQ(decoded.size(), picture.size());
    EXPECT_LE(LargestDifference(decoded, picture), 12);
    // Quality 90, the encoder's default.
    EXPECT_EQ(FTemp.Read(QStringLiteral("SAVETMP.jpg")), TJpegEncoder::Encode(picture, 90));
}

TEST_F(ImageFiles, JpgToBmp24FindsTheSourceWhateverTheCaseOfItsExtension) {
    const QImage picture = Gradient(33, 17);
    TJpegEncoder::EncodeToFile(picture, FTemp.File(QStringLiteral("IMG_1.JPG")), 95);
    // The file on disk ends in .JPG and is asked for as .jpg, which differ on a case-sensitive
    // file system. The target is named .jpg too, yet the result must be a .bmp.
    JpgToBmp24(FTemp.File(QStringLiteral("IMG_1.jpg")), FTemp.File(QStringLiteral("$$tmp.jpg")));
    const QImage bitmap = TBmpFile::Read(FTemp.File(QStringLiteral("$$tmp.bmp")));
    ASSERT_EQ(bitmap.format(), QImage::Format_BGR888);
    ASSERT_EQ(bitmap.size(), picture.size());
    EXPECT_LE(LargestDifference(bitmap, picture), 12);
}

// The old bitmap is 2 x 2 and the new one 8 x 8, so the size tells which is there. The existing
// file keeps its spelling, and no second file differing only in case may appear beside it.
TEST_F(ImageFiles, JpgToBmp24ReplacesAnExistingTargetOfOtherCase) {
    TJpegEncoder::EncodeToFile(Gradient(8, 8), FTemp.File(QStringLiteral("a.jpg")));
    TBmpFile::Write(Gradient(2, 2), FTemp.File(QStringLiteral("SAVETMP.BMP")));
    JpgToBmp24(FTemp.File(QStringLiteral("a.jpg")), FTemp.File(QStringLiteral("SAVETMP.BMP")));
    EXPECT_FALSE(QFileInfo::exists(FTemp.File(QStringLiteral("SAVETMP.bmp"))));
    EXPECT_EQ(TBmpFile::Read(FTemp.File(QStringLiteral("SAVETMP.BMP"))).size(), QSize(8, 8));
}

TEST_F(ImageFiles, MissingOrBrokenSourcesThrowImageErrors) {
    // Both files begin with a valid signature and break off after it, so a check of the first
    // bytes alone would accept them. The explicit lengths keep the zero byte in the data.
    FTemp.Write(QStringLiteral("broken.jpg"), QByteArray("\xFF\xD8\xFF\xE0 not really", 16));
    FTemp.Write(QStringLiteral("broken.bmp"), QByteArray("BM\x10\x00", 4));
    EXPECT_THROW(BmpToJpg(FTemp.File(QStringLiteral("missing.jpg"))), EImageError);
    EXPECT_THROW(BmpToJpg(FTemp.File(QStringLiteral("broken.jpg"))), EImageError);
    EXPECT_THROW(JpgToBmp24(FTemp.File(QStringLiteral("missing.bmp")),
                            FTemp.File(QStringLiteral("out.bmp"))),
                 EImageError);
    EXPECT_THROW(
        JpgToBmp24(FTemp.File(QStringLiteral("broken.bmp")), FTemp.File(QStringLiteral("out.bmp"))),
        EImageError);
    // A failed conversion must not leave an empty or partial target behind.
    EXPECT_FALSE(QFileInfo::exists(FTemp.File(QStringLiteral("out.bmp"))));
}

TEST_F(ImageFiles, UnwritableTargetsThrowImageErrors) {
    TJpegEncoder::EncodeToFile(Gradient(8, 8), FTemp.File(QStringLiteral("a.jpg")));
    // A path that goes through a plain file cannot be created by any user, whereas a
    // write-protected folder would not stop root.
    const QString notAFolder = FTemp.Write(QStringLiteral("plain"), "x");
    EXPECT_THROW(
        JpgToBmp24(FTemp.File(QStringLiteral("a.jpg")), notAFolder + QStringLiteral("/b.bmp")),
        EImageError);
    TBmpFile::Write(Gradient(8, 8), FTemp.File(QStringLiteral("c.bmp")));
    ASSERT_TRUE(QDir().mkdir(FTemp.File(QStringLiteral("c.jpg")))); // a folder where the JPEG goes
    EXPECT_THROW(BmpToJpg(FTemp.File(QStringLiteral("c.bmp"))), EImageError);
    // The folder in the way must survive: a failed write may not remove or replace it.
    EXPECT_TRUE(QFileInfo(FTemp.File(QStringLiteral("c.jpg"))).isDir());
}

} // namespace
