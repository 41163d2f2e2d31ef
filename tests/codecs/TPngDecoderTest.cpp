#include "codecs/TPngDecoder.h"
#include "codecs/EImageError.h"
#include "support/TTempFolder.h"
#include "support/TestPictures.h"

#include <cstdlib>
#include <gtest/gtest.h>

using TestPictures::TPngOptions;

namespace {

struct TPngCase {
    const char* Name;
    TPngOptions Options;
    bool HasAlpha; // after Keep: alpha channel or tRNS
};

constexpr int Gray = 0, Rgb = 2, Palette = 3, GrayAlpha = 4, Rgba = 6;

const TPngCase PngCases[] = {
    {"gray_1", {Gray, 1, false, false}, false},
    {"gray_2", {Gray, 2, false, false}, false},
    {"gray_4", {Gray, 4, false, false}, false},
    {"gray_8", {Gray, 8, false, false}, false},
    {"gray_16", {Gray, 16, false, false}, false},
    {"gray_8_trns", {Gray, 8, false, true}, true},
    {"gray_2_trns", {Gray, 2, false, true}, true},
    {"gray_16_trns", {Gray, 16, false, true}, true},
    {"rgb_8", {Rgb, 8, false, false}, false},
    {"rgb_16", {Rgb, 16, false, false}, false},
    {"rgb_8_trns", {Rgb, 8, false, true}, true},
    {"rgb_16_trns", {Rgb, 16, false, true}, true},
    {"palette_1", {Palette, 1, false, false}, false},
    {"palette_2", {Palette, 2, false, false}, false},
    {"palette_4", {Palette, 4, false, false}, false},
    {"palette_8", {Palette, 8, false, false}, false},
    {"palette_8_trns", {Palette, 8, false, true}, true},
    {"palette_4_trns", {Palette, 4, false, true}, true},
    {"gray_alpha_8", {GrayAlpha, 8, false, false}, true},
    {"gray_alpha_16", {GrayAlpha, 16, false, false}, true},
    {"rgba_8", {Rgba, 8, false, false}, true},
    {"rgba_16", {Rgba, 16, false, false}, true},
    {"interlaced_rgb_8", {Rgb, 8, true, false}, false},
    {"interlaced_gray_1", {Gray, 1, true, false}, false},
    {"interlaced_palette_4_trns", {Palette, 4, true, true}, true},
    {"interlaced_rgba_16", {Rgba, 16, true, false}, true},
};

// Largest channel difference; alpha only when asked. 16-bit samples may round either way.
int MaxDifference(const QImage& ours, const QImage& expected, bool withAlpha) {
    int worst = 0;
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x) {
            const QRgb a = ours.pixel(x, y), b = expected.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
            if (withAlpha)
                worst = std::max(worst, std::abs(qAlpha(a) - qAlpha(b)));
        }
    return worst;
}

class PngKinds : public testing::TestWithParam<TPngCase> {};

TEST_P(PngKinds, DecodesThePatternWithAndWithoutAlpha) {
    const TPngCase& c = GetParam();
    // 37 x 23: odd sizes exercise the partial bytes of low depths and every interlace pass.
    const QByteArray png = TestPictures::PngBytes(37, 23, c.Options);
    const QImage reference = TestPictures::PngExpected(37, 23, c.Options);
    const int tolerance = c.Options.BitDepth == 16 ? 1 : 0;

    const QImage dropped = TPngDecoder::Decode(png, QStringLiteral("t.png"));
    ASSERT_EQ(dropped.format(), QImage::Format_BGR888);
    ASSERT_EQ(dropped.size(), QSize(37, 23));
    EXPECT_LE(MaxDifference(dropped, reference, false), tolerance);

    const QImage kept =
        TPngDecoder::Decode(png, QStringLiteral("t.png"), TPngDecoder::TAlpha::Keep);
    ASSERT_EQ(kept.format(), c.HasAlpha ? QImage::Format_ARGB32 : QImage::Format_BGR888);
    EXPECT_LE(MaxDifference(kept, reference, true), tolerance);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PngKinds, testing::ValuesIn(PngCases),
                         [](const auto& p) { return std::string(p.param.Name); });

TEST(PngDecoder, SamplesLandInBlueGreenRedOrder) {
    // The maker's samples at (0, 0) are channel x 5 (8 bits) and channel x 11111 (16 bits).
    const QImage eight = TPngDecoder::Decode(TestPictures::PngBytes(2, 2, {Rgb, 8, false, false}),
                                             QStringLiteral("a"));
    const unsigned char* p = eight.constScanLine(0);
    EXPECT_EQ(p[0], 10); // blue
    EXPECT_EQ(p[1], 5);  // green
    EXPECT_EQ(p[2], 0);  // red
    const QImage sixteen = TPngDecoder::Decode(
        TestPictures::PngBytes(2, 2, {Rgb, 16, false, false}), QStringLiteral("b"));
    EXPECT_EQ(sixteen.pixel(0, 0), qRgb(0, 43, 86)); // 11111/257 = 43.2, 22222/257 = 86.5
}

TEST(PngDecoder, TransparentPixelsKeepTheirColourWhenAlphaIsDropped) {
    const QByteArray png = TestPictures::PngBytes(8, 1, {Palette, 8, false, true});
    const QImage kept = TPngDecoder::Decode(png, QStringLiteral("a"), TPngDecoder::TAlpha::Keep);
    const QImage dropped = TPngDecoder::Decode(png, QStringLiteral("a"));
    // Palette entry 0 (pixel 0) is fully transparent in the maker's tRNS.
    EXPECT_EQ(qAlpha(kept.pixel(0, 0)), 0);
    EXPECT_EQ(dropped.pixel(0, 0) & 0xFFFFFF, kept.pixel(0, 0) & 0xFFFFFF);
}

TEST(PngDecoder, ReadSizeAndFiles) {
    TTempFolder folder;
    const QByteArray png = TestPictures::PngBytes(21, 9, {});
    EXPECT_EQ(TPngDecoder::ReadSize(png, QStringLiteral("a")), QSize(21, 9));
    // The size of an over-limit picture is still reported; only decoding refuses it.
    EXPECT_EQ(
        TPngDecoder::ReadSize(TestPictures::PngHeaderOnly(30000, 30000, 0, 1), QStringLiteral("a")),
        QSize(30000, 30000));
    const QString path = folder.Write(QStringLiteral("a.png"), png);
    EXPECT_EQ(TPngDecoder::DecodeFile(path).size(), QSize(21, 9));
    EXPECT_THROW(TPngDecoder::DecodeFile(folder.File(QStringLiteral("none.png"))), EImageError);
}

} // namespace
