/*
 * Checks JPEG encoding by decoding the result again, by comparing it byte for byte with other
 * encodes and with the cjpeg tool, and by writing it to files. The byte comparisons hold only
 * while the encoder is deterministic and depends on nothing but colours and quality. The file
 * tests cover replacing an existing file and failing halfway, where the old contents must survive
 * and no extra file may remain.
 */
#include "codecs/TJpegEncoder.h"
#include "PixelCompare.h"
#include "codecs/EImageError.h"
#include "codecs/TJpegDecoder.h"
#include "support/TFileSizeLimit.h"
#include "support/TTempFolder.h"
#include "support/TestPictures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <cstdint>
#include <gtest/gtest.h>

using PixelCompare::Compare;

namespace {

const QImage& Photo() {
    static const QImage photo = TestPictures::PhotoLike(161, 97, 21);
    return photo;
}

TEST(JpegEncoder, RoundTripStaysCloseAndQualityOrdersTheSizes) {
    TJpegDecoder decoder;
    qsizetype previous = 0;
    for (int quality : {30, 75, 90, 100}) {
        const QByteArray jpeg = TJpegEncoder::Encode(Photo(), quality);
        // The qualities rise through the list, so each file must be strictly larger than the one
        // before; the first is compared with 0.
        EXPECT_GT(jpeg.size(), previous) << "quality " << quality;
        previous = jpeg.size();
        const QImage back = decoder.Decode(jpeg, QStringLiteral("q"));
        EXPECT_LT(Compare(back, Photo()).Mean, quality >= 90 ? 3.0 : 6.0) << quality;
    }
    // Pins the default quality to 90.
    EXPECT_EQ(TJpegEncoder::Encode(Photo()), TJpegEncoder::Encode(Photo(), 90));
}

TEST(JpegEncoder, EveryInputFormatGivesTheBytesOfTheSameColours) {
    const QByteArray reference = TJpegEncoder::Encode(Photo(), 90);
    for (auto format : {QImage::Format_RGB888, QImage::Format_RGB32, QImage::Format_ARGB32,
                        QImage::Format_ARGB32_Premultiplied, QImage::Format_RGBX8888}) {
        // The photo is opaque, so alpha and premultiplied formats hold the same colours and must
        // give the same bytes.
        EXPECT_EQ(TJpegEncoder::Encode(Photo().convertToFormat(format), 90), reference)
            << "format " << format;
    }
    // Grey and palette pictures are encoded as their colours.
    const QImage grey = Photo().convertToFormat(QImage::Format_Grayscale8);
    TJpegDecoder decoder;
    EXPECT_LT(
        Compare(decoder.Decode(TJpegEncoder::Encode(grey, 95), QStringLiteral("g")), grey).Mean,
        2.0);
    // A null picture has nothing to encode and must raise the codec's own error.
    EXPECT_THROW(TJpegEncoder::Encode(QImage()), EImageError);
}

TEST(JpegEncoder, NoiseAtQuality100FitsTheOutputBuffer) {
    // The largest output per pixel there is; odd sizes pad the last MCUs.
    QImage noise(131, 67, QImage::Format_BGR888);
    // A fixed seed gives the same noise in every run, so a failure can be repeated.
    std::uint32_t state = 12345;
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width() * 3; ++x) {
            // Unsigned arithmetic wraps modulo 2^32, which this generator relies on. The top byte
            // is taken below because the low bits of such a generator repeat after short periods.
            state = state * 1664525u + 1013904223u;
            noise.scanLine(y)[x] = static_cast<unsigned char>(state >> 24);
        }
    const QByteArray jpeg = TJpegEncoder::Encode(noise, 100);
    // 131 x 67 x 3 is 26331 raw bytes, so the output must exceed 13165. This confirms that the
    // noise really puts pressure on the buffer.
    EXPECT_GT(jpeg.size(), 131 * 67 * 3 / 2);
    TJpegDecoder decoder;
    // 4:2:0 cannot keep the colour of noise (and clipping follows), but brightness comes
    // through: unrelated noise would differ by about 47.
    const QImage back = decoder.Decode(jpeg, QStringLiteral("n"));
    EXPECT_LT(Compare(PixelCompare::Grey(back), PixelCompare::Grey(noise)).Mean, 12.0);
}

// libjpeg's defaults, so the bytes are those of cjpeg for the same pixels.
class JpegEncoderMatchesCjpeg : public testing::TestWithParam<int> {};

TEST_P(JpegEncoderMatchesCjpeg, SameBytes) {
    const QString cjpeg = QStandardPaths::findExecutable(QStringLiteral("cjpeg"));
    // The tool is optional on a machine, so its absence skips the test instead of failing it.
    if (cjpeg.isEmpty())
        GTEST_SKIP() << "cjpeg is not installed";
    TTempFolder folder;
    const QImage rgb = Photo().convertToFormat(QImage::Format_RGB888);
    QByteArray ppm =
        QStringLiteral("P6\n%1 %2\n255\n").arg(rgb.width()).arg(rgb.height()).toLatin1();
    // Rows are appended one by one because QImage pads them to four bytes: 161 x 3 = 483 bytes
    // take 484 in memory, and a PPM has no padding.
    for (int y = 0; y < rgb.height(); ++y)
        ppm.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
    const QString in = folder.Write(QStringLiteral("in.ppm"), ppm);
    const QString out = folder.File(QStringLiteral("out.jpg"));
    QProcess process;
    process.start(cjpeg, {QStringLiteral("-quality"), QString::number(GetParam()),
                          QStringLiteral("-outfile"), out, in});
    // Both checks come before the comparison, so a tool that hangs or fails is reported as such
    // and not as differing bytes.
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0);
    EXPECT_EQ(TJpegEncoder::Encode(Photo(), GetParam()), folder.Read(QStringLiteral("out.jpg")));
}

INSTANTIATE_TEST_SUITE_P(Qualities, JpegEncoderMatchesCjpeg, testing::Values(100, 90, 75, 40));

TEST(JpegEncoderFile, WritesAndReplaces) {
    TTempFolder folder;
    const QString path = folder.Write(QStringLiteral("photo.jpg"), "old contents");
    TJpegEncoder::EncodeToFile(Photo(), path, 80);
    EXPECT_EQ(folder.Read(QStringLiteral("photo.jpg")), TJpegEncoder::Encode(Photo(), 80));
    // The listing must hold the target alone, so a temporary file left under another name would
    // fail here.
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files), QStringList{QStringLiteral("photo.jpg")});
}

TEST(JpegEncoderFile, FolderThatIsAPlainFileIsAnErrorNamingThePath) {
    TTempFolder folder;
    folder.Write(QStringLiteral("notafolder"), "x");
    // The parent exists but is a file, so the write fails for any user, root included.
    const QString path = folder.File(QStringLiteral("notafolder/photo.jpg"));
    try {
        TJpegEncoder::EncodeToFile(Photo(), path);
        FAIL();
    } catch (const EImageError& e) {
        EXPECT_TRUE(e.Message().contains(path)) << e.Message().toStdString();
    }
}

TEST(JpegEncoderFile, FailedWriteKeepsThePreviousFile) {
    TTempFolder folder;
    // 300 bytes fit under the limit of 1000, and the repeated letter cannot be mistaken for the
    // start of a JPEG.
    const QByteArray previous(300, 'p');
    const QString path = folder.Write(QStringLiteral("photo.jpg"), previous);
    {
        // The new file (several KB) cannot be written past 1000 bytes.
        TFileSizeLimit limit(1000);
        EXPECT_THROW(TJpegEncoder::EncodeToFile(Photo(), path, 100), EImageError);
    }
    // The old bytes survive only if the target is not truncated or overwritten before the new data
    // is complete.
    EXPECT_EQ(folder.Read(QStringLiteral("photo.jpg")), previous);
    // Hidden files are listed as well, since a temporary file may have a name that starts with a
    // dot.
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("photo.jpg")})
        << "no temporary file left behind";
}

} // namespace
