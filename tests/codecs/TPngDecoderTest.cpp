/*
 * Exercises TPngDecoder on PNG bytes built in memory by TestPictures. A table of colour types, bit
 * depths, interlacing and tRNS is decoded with and without alpha and compared with the maker's own
 * picture of the same pattern. Further tests cover byte order, sizes and files. The rest feed in
 * chunks with false lengths, chunks to be skipped and headers with too little data, and some of
 * these measure memory in a forked child.
 */
#include "codecs/TPngDecoder.h"
#include "codecs/EImageError.h"
#include "support/TTempFolder.h"
#include "support/TestPictures.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using TestPictures::TPngOptions;

namespace {

// One kind of PNG to make. Name becomes the suffix of the generated test, so it must be unique and
// hold only letters, digits and underscores.
struct TPngCase {
    const char* Name;
    TPngOptions Options;
    bool HasAlpha; // after Keep: alpha channel or tRNS
};

// The colour type numbers of the PNG header, which is why 1 and 5 are absent. They go straight
// into TPngOptions.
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
    // The loops run over the size of the first picture, so both must be equally large; callers
    // that cannot be sure have to compare sizes first.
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

// Each kind is decoded twice from the same bytes. The default call must give three bytes a pixel
// whatever the file holds, so its alpha is left out of the comparison. With Keep, the alpha is
// compared too.
TEST_P(PngKinds, DecodesThePatternWithAndWithoutAlpha) {
    const TPngCase& c = GetParam();
    // 37 x 23: odd sizes exercise the partial bytes of low depths and every interlace pass.
    const QByteArray png = TestPictures::PngBytes(37, 23, c.Options);
    const QImage reference = TestPictures::PngExpected(37, 23, c.Options);
    // Reducing 16 bits to 8 can round up or down, so one level of difference is accepted there.
    // Lower depths convert exactly and must match to the bit.
    const int tolerance = c.Options.BitDepth == 16 ? 1 : 0;

    const QImage dropped = TPngDecoder::Decode(png, QStringLiteral("t.png"));
    ASSERT_EQ(dropped.format(), QImage::Format_BGR888);
    ASSERT_EQ(dropped.size(), QSize(37, 23));
    EXPECT_LE(MaxDifference(dropped, reference, false), tolerance);

    const QImage kept =
        TPngDecoder::Decode(png, QStringLiteral("t.png"), TPngDecoder::TAlpha::Keep);
    // Keep alone does not produce ARGB32: a picture with neither an alpha channel nor tRNS still
    // comes out as BGR888. Its pixels then read as alpha 255, which the reference must match.
    ASSERT_EQ(kept.format(), c.HasAlpha ? QImage::Format_ARGB32 : QImage::Format_BGR888);
    EXPECT_LE(MaxDifference(kept, reference, true), tolerance);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PngKinds, testing::ValuesIn(PngCases),
                         [](const auto& p) { return std::string(p.param.Name); });

TEST(PngDecoder, SamplesLandInBlueGreenRedOrder) {
    // The maker's samples at (0, 0) are channel x 5 (8 bits) and channel x 11111 (16 bits).
    const QImage eight = TPngDecoder::Decode(TestPictures::PngBytes(2, 2, {Rgb, 8, false, false}),
                                             QStringLiteral("a"));
    // The raw bytes are read here because pixel() would hide the order in memory. Red, green and
    // blue are channels 0, 1 and 2, so their samples are 0, 5 and 10 and lie reversed in the row.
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
    // The mask removes the alpha byte, which differs between the two pictures, and leaves the
    // three colour bytes. Blending the pixel with a background instead of dropping its alpha would
    // show here.
    EXPECT_EQ(dropped.pixel(0, 0) & 0xFFFFFF, kept.pixel(0, 0) & 0xFFFFFF);
}

// Covers the size taken from the bytes alone, decoding from a path, and a missing file, which has
// to surface as an EImageError like a bad picture does.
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

// How much the peak memory of a process grows while it decodes the bytes, in a child process
// so that the figure is this decode's own.
long PeakGrowthMb(const QByteArray& png) {
    // The child starts as a copy of this process, with the PNG bytes already in its memory, so
    // only what decoding adds raises the peak between the two readings.
    const pid_t child = fork();
    if (child == 0) {
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        // A refusal is an expected outcome here. The exception must not leave the child, or it
        // would run on into the test framework as a second copy of the test program.
        try {
            TPngDecoder::Decode(png, QStringLiteral("h.png"));
        } catch (const EImageError&) {
        }
        getrusage(RUSAGE_SELF, &after);
        // An exit status carries only 8 bits, so the figure is capped at 250; a growth of 256 MB
        // would otherwise read as 0. Linux reports ru_maxrss in kilobytes, hence the division.
        // _exit ends the child without running the exit handlers and buffer flushes that belong to
        // the parent.
        _exit(int(std::min<long>(250, (after.ru_maxrss - before.ru_maxrss) / 1024)));
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that was killed or crashed counts as 255, above every limit the tests compare with,
    // so it fails them instead of passing as low memory use.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 255;
}

// The signature and the header of a 1 x 1 picture, then a chunk header that lies.
QByteArray LyingChunk(const char* type, quint32 length) {
    // 33 bytes are the 8 of the signature and the 25 of the header chunk: 4 of length, 4 of type,
    // 13 of data and 4 of checksum.
    QByteArray png = TestPictures::PngHeaderOnly(1, 1, 2, 8).left(33);
    // PNG lengths are big-endian, so the highest byte goes first: 0x7ffffff0 is appended as 7f ff
    // ff f0.
    for (int shift = 24; shift >= 0; shift -= 8)
        png.append(char((length >> shift) & 0xFF));
    return png + QByteArray(type, 4) + "abc";
}

TEST(PngDecoder, ChunkLengthsBeyondTheFileAreRefusedBeforeAnythingIsAllocated) {
    // The first seven lengths are legal in PNG, whose maximum is 2 to the power 31 less 1, but run
    // past the end of the file. The last exceeds that maximum, so it has a different reason. The
    // types vary because each could be handled by code of its own.
    const struct {
        const char* Name;
        QByteArray Png;
        const char* Reason;
    } cases[] = {
        {"text_of_2_gb", LyingChunk("tEXt", 0x7ffffff0), "truncated"},
        {"compressed_text_of_2_gb", LyingChunk("zTXt", 0x7ffffff0), "truncated"},
        {"international_text_of_2_gb", LyingChunk("iTXt", 0x7ffffff0), "truncated"},
        {"colour_profile_of_2_gb", LyingChunk("iCCP", 0x7ffffff0), "truncated"},
        {"unknown_chunk_of_2_gb", LyingChunk("vpAg", 0x7ffffff0), "truncated"},
        {"palette_of_2_gb", LyingChunk("PLTE", 0x7ffffff0), "truncated"},
        {"image_data_of_2_gb", LyingChunk("IDAT", 0x7ffffff0), "truncated"},
        {"length_above_what_png_allows", LyingChunk("tEXt", 0xfffffff0), "damaged"},
    };
    for (const auto& c : cases) {
        // 33 bytes of signature and header, 4 of length, 4 of type and the 3 bytes of body. This
        // guards the builder: with another layout the refusals below could have some other cause.
        EXPECT_EQ(c.Png.size(), 44) << c.Name;
        try {
            TPngDecoder::Decode(c.Png, QStringLiteral("h.png"));
            ADD_FAILURE() << c.Name << " accepted";
        } catch (const EImageError& e) {
            EXPECT_TRUE(e.Message().contains(QLatin1String(c.Reason)))
                << c.Name << ": " << e.Message().toStdString();
        }
        // ReadSize must refuse these bytes as well, although the header before the false chunk is
        // complete and already holds the size.
        EXPECT_THROW(TPngDecoder::ReadSize(c.Png, QStringLiteral("h.png")), EImageError) << c.Name;
        // The chunks claim about 2 GB, so taking memory on the strength of the length would far
        // exceed 32 MB once touched.
        EXPECT_LT(PeakGrowthMb(c.Png), 32) << c.Name;
    }
}

TEST(PngDecoder, ChunksTheSuiteNeverUsesAreSkippedWithoutChangingThePicture) {
    const QByteArray png = TestPictures::PngBytes(21, 9, {});
    const QImage plain = TPngDecoder::Decode(png, QStringLiteral("a"));
    // Bodies that would not parse: skipped chunks are never looked at.
    for (const char* type : {"tEXt", "zTXt", "iTXt", "iCCP", "sPLT", "eXIf"}) {
        const QByteArray with =
            TestPictures::WithPngChunk(png, TestPictures::PngChunk(type, "\xff\x00garbage"));
        EXPECT_EQ(TPngDecoder::Decode(with, QStringLiteral("a")), plain) << type;
    }
    // A compressed text of 7.5 MB in 8 KB is never expanded.
    const QByteArray text = QByteArray("comment\0\0", 9) +
                            qCompress(QByteArray(7'500'000, 'a'), 9).mid(4); // zlib stream
    const QByteArray bomb = TestPictures::WithPngChunk(png, TestPictures::PngChunk("zTXt", text));
    ASSERT_LT(bomb.size(), 16'000);
    EXPECT_EQ(TPngDecoder::Decode(bomb, QStringLiteral("a")), plain);
    // Expanding the text would take about 7 MB, so a limit of 4 MB tells skipping from expanding.
    EXPECT_LT(PeakGrowthMb(bomb), 4);
}

TEST(PngDecoder, PicturesTheirImageDataCannotHoldAreRefusedBeforeTheirMemoryIsTaken) {
    // 100 megapixels within the limits, but 11 bytes of image data hold at most about 12 KB.
    try {
        // At three bytes a pixel this picture would need 300 MB. The message is checked because a
        // refusal for another reason, such as the size limits, would prove nothing about the data
        // check.
        TPngDecoder::Decode(TestPictures::PngHeaderOnly(20000, 5000, 2, 8), QStringLiteral("h"));
        FAIL() << "accepted";
    } catch (const EImageError& e) {
        EXPECT_TRUE(e.Message().contains(QLatin1String("too short"))) << e.Message().toStdString();
    }
    // The bound is deflate's largest ratio: data that could hold the picture is decoded.
    EXPECT_EQ(TPngDecoder::Decode(TestPictures::PngBytes(3000, 3000, {0, 1, false, false}),
                                  QStringLiteral("a"))
                  .size(),
              QSize(3000, 3000));
}

} // namespace
